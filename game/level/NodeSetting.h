#pragma once
// What a task node sets up when it is entered: the scenes streamed in and out, its music and
// its fog.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/math/Color.h"
#include "framework/core/EnumNames.h"

namespace Game {

// The level's streamed scenes, addressed by member name.
enum class SceneName : int32_t {
    TopOfPyramid = 0,
    MiddleOfPyramid = 1,
    DownOfPyramid = 2,
    TrapArea = 3,
    PharaohTomb = 4,
};

// Member names of SceneName.
constexpr auto EnumMembers(SceneName) {
    using M = Module::EnumMember<SceneName>;
    using S = SceneName;
    return std::array{M{S::TopOfPyramid, "TopOfPyramid"}, M{S::MiddleOfPyramid, "MiddleOfPyramid"},
                      M{S::DownOfPyramid, "DownOfPyramid"}, M{S::TrapArea, "TrapArea"},
                      M{S::PharaohTomb, "PharaohTomb"}};
}

// How fog thickens with distance.
enum class FogMode : int32_t { Linear = 1, Exponential = 2, ExponentialSquared = 3 };

// Member names of FogMode.
constexpr auto EnumMembers(FogMode) {
    using M = Module::EnumMember<FogMode>;
    return std::array{M{FogMode::Linear, "Linear"}, M{FogMode::Exponential, "Exponential"},
                      M{FogMode::ExponentialSquared, "ExponentialSquared"}};
}

// One scene of a node's load or unload list.
struct SceneSetting {
    bool runtimeLoad = false;
    SceneName sceneName = SceneName::TopOfPyramid;
};

// A node's fog.
struct fogSetting {
    bool fog = false;
    engine::Color fogColor;
    FogMode fogMode = FogMode::Linear;
    float Start = 0.0f;    // linear mode
    float End = 300.0f;    // linear mode
    float density = 0.01f;  // the other modes
};

struct NodeSetting {
    std::vector<SceneSetting> loadScene;
    std::vector<SceneSetting> unloadScene;
    std::string bgm;  // music clip name, empty for none
    fogSetting frog;

    // Reads {"loadScene": [{"runtimeLoad": true, "sceneName": "TopOfPyramid"}], "unloadScene": [],
    // "bgm": "...", "frog": {"fog": true, "fogColor": [r, g, b, a], "fogMode": "Linear", "Start": 0,
    // "End": 80, "density": 0.01}}.
    bool Read(const engine::Json& object, std::string& error);
};

}  // namespace Game
