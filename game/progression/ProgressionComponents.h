#pragma once
// Start-up registration of the progression: the achievement and daily task kinds by name, and
// the stored component types of the collection showcase and the relic window.

namespace Game {

// Registers the progression's kinds and components.
void RegisterProgressionComponents();

}  // namespace Game
