#pragma once
// Start-up registration of the monster skill kinds (their designer fields, for the skill-asset
// format) and of the two skill components (SkillRange, SweepAttack); from
// RegisterMonsterComponents.

namespace Game {

void RegisterMonsterSkills();

}  // namespace Game
