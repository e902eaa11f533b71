#pragma once
// Registers the in-level HUD's component types with the engine's registry (type names as the
// classes; fields as their members).
namespace Game {

void RegisterHudComponents();

}  // namespace Game
