#pragma once
// Stored-tree registration of the weapons, the rig and the clip-event receiver, and the weapon
// and ammunition entity classes.

namespace Game {

// Registers the weapon components and entity classes (after the player's).
void RegisterWeaponComponents();

}  // namespace Game
