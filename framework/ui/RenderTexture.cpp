/*
 * Serves two shared textures, each from its own slot that is filled by the first successful
 * request.
 */
#include "framework/ui/RenderTexture.h"

#include <string>

#include "engine/core/Resources.h"
#include "framework/core/GameDebug.h"

namespace Module {

namespace {
struct Held {
    std::shared_ptr<engine::RenderTexture> common;
    std::shared_ptr<engine::RenderTexture> video;
};
Held& H() {
    static Held held;
    return held;
}

const std::shared_ptr<engine::RenderTexture>& LoadOnce(std::shared_ptr<engine::RenderTexture>& slot, const char* path) {
    // Only a filled slot ends the lookup: after a failed load each later call tries, and logs,
    // again.
    if (!slot) {
        slot = engine::Resources::Load<engine::RenderTexture>(path);
        if (!slot) GameDebug::LogError(std::string("No render target at ") + path);
    }
    return slot;
}
}  // namespace

std::shared_ptr<engine::RenderTexture> RenderTexture::commonTexture() { return LoadOnce(H().common, kCommonPath); }
std::shared_ptr<engine::RenderTexture> RenderTexture::videoTexture() { return LoadOnce(H().video, kVideoPath); }

// Drops just these references; a caller still holding a texture keeps it alive.
void RenderTexture::Reset() { H() = {}; }

}  // namespace Module
