#pragma once
// Start-up registration of the ranged skill kinds (their designer fields, for the skill-asset
// format), from RegisterMonsterComponents.

namespace Game {

void RegisterRangedSkills();

}  // namespace Game
