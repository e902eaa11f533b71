#pragma once
// Start-up registration of the progression: the achievement and daily task kinds by name.

namespace Game {

// Registers the progression's kinds.
void RegisterProgressionComponents();

}  // namespace Game
