#pragma once
// How a battle system ends its loading-chain step by default: the step's tag goes to the running
// run controller (BattleController::NextFinishAction). Without a run controller it is logged.
#include <string>

namespace Game {

// Ends the running chain step of the running run when `tag` is its tag.
void ReportChainStep(const std::string& tag);

}  // namespace Game
