#pragma once
// What the launch of the application does before its first frame, shared by the runner and the
// tests: the stored-tree bindings of every layer, the engine's built-in resources, and the boot
// scene, whose object "GamePlay" carries the entry component (the engine creates it when the
// scene is built; its start routine does the rest).
#include <string_view>

#include "engine/assets/AsyncHandle.h"
#include "engine/assets/SceneRef.h"

namespace Game {

class GameBoot {
public:
    // The boot scene. It is not "UIScene": start-up loads that one in place of the boot scene
    // (the scene layer does not load the active scene again).
    static constexpr std::string_view BootScene = "Assets/Bundles/Scenes/Launch.scene";

    // Every component type a stored tree may name: the engine's UI toolkit, timeline player and
    // colliders, the window system, widgets, audio and screen services, and the game's own.
    static void RegisterComponents();
    // The render targets shipped with the executable ("RenderTexture/Bag", "RenderTexture/Video").
    static void RegisterResources();
    // Both registrations, the physics settings ("Config/Physics.asset": layer names, matrix,
    // gravity), then the boot scene's load (it is built at the asset phase of a later frame, as
    // any scene load).
    static engine::AsyncHandle<engine::SceneRef> Launch();
};

}  // namespace Game
