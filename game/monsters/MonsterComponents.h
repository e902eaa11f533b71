#pragma once
// Start-up registration of the monsters' stored-tree components (the seven kinds, the idle
// companion, the monster sight point) and of their behaviour-tree tasks.

namespace Game {

void RegisterMonsterComponents();

}  // namespace Game
