/*
 * Hands a chain step's tag to the run controller, asking HasInstance first so that Instance is
 * used only when one exists.
 */
#include "game/level/ChainReport.h"

#include "framework/core/GameDebug.h"
#include "game/level/BattleController.h"

namespace Game {

void ReportChainStep(const std::string& tag) {
    if (!BattleController::HasInstance()) {
        Module::GameDebug::LogErrorFormat("no run to report \"{0}\" to", tag);
        return;
    }
    BattleController::Instance().NextFinishAction(tag);
}

}  // namespace Game
