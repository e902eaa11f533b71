#pragma once
// Start-up registration of the monsters' projectile components (their authored fields), from
// RegisterMonsterComponents.

namespace Game {

void RegisterProjectileComponents();

}  // namespace Game
