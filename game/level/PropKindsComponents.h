#pragma once
// The stored component types of the prop kinds (pick-ups, locked objects, plates, boxes,
// triggers, doors, traps, puzzles) and of their companions.
namespace Game {

void RegisterPropKindsComponents();

}  // namespace Game
