#pragma once
// The stored-tree bindings of the game's own components: the entry component "GamePlay" (with
// "dontDestroy", "_config" and "renderData") and the game's screens. Call once at start-up after
// the engine's and the framework's registrations (the runner and the test fixtures do).
namespace Game {

void RegisterGameComponents();

}  // namespace Game
