#pragma once
// A scene loaded through the asset system. It reads as no scene once the scene is unloaded.
// A scene loaded without activation is read but not yet built: Activate() builds it.
#include <memory>
#include <string>

#include "engine/core/World.h"

namespace engine {

class SceneAsset;

class SceneRef {
public:
    SceneRef() = default;

    // The loaded scene, or null (never loaded, not activated yet, or unloaded since).
    Scene* Get() const;
    bool IsValid() const { return Get() != nullptr; }
    explicit operator bool() const { return IsValid(); }
    // The scene's name (its file name without the suffix); empty for an empty reference.
    const std::string& name() const;
    bool isActivated() const { return state_ && state_->activated; }
    // Builds the scene in the current world when it was loaded without activation; true when it
    // is built (now or before).
    bool Activate() const;

    friend bool operator==(const SceneRef& a, const SceneRef& b) { return a.state_ == b.state_; }

private:
    friend class Assets;
    struct State {
        std::string name;
        std::shared_ptr<const SceneAsset> asset;
        LoadSceneMode mode = LoadSceneMode::Single;
        int32_t handle = 0;
        bool activated = false;
    };
    explicit SceneRef(std::shared_ptr<State> state) : state_(std::move(state)) {}
    std::shared_ptr<State> state_;
};

}  // namespace engine
