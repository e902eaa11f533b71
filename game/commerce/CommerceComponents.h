#pragma once
// The stored-tree bindings of the commerce windows ("AdsFail", "PayFailUI", "CDKeyPopUI").

namespace Game {

// Registers the three window views and their fields.
void RegisterCommerceComponents();

}  // namespace Game
