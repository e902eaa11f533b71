#pragma once
// The two shared render targets of the UI, from the engine's built-in resources: the model
// preview's ("RenderTexture/Bag", shown in raw images) and the video preview's
// ("RenderTexture/Video"). Loaded on first use and kept; looked up again while none was found.
#include <memory>

#include "engine/core/Texture.h"

namespace Module {

class RenderTexture {
public:
    RenderTexture() = delete;

    static constexpr const char* kCommonPath = "RenderTexture/Bag";
    static constexpr const char* kVideoPath = "RenderTexture/Video";

    // Null (logged) while the resource is missing.
    static std::shared_ptr<engine::RenderTexture> commonTexture();
    static std::shared_ptr<engine::RenderTexture> videoTexture();
    // Forgets both (tests).
    static void Reset();
};

}  // namespace Module
