#pragma once
// The headless image pipeline: cameras "render" once per frame (see Camera.h) and hand their
// frame to the image effects on their object; a blit records what it drew with which material,
// so tests can read which effect ran with which values.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Material.h"
#include "engine/core/Texture.h"

namespace engine {

// A component on a camera's object that post-processes the camera's image each rendered frame.
class IImageEffect {
public:
    virtual ~IImageEffect() = default;
    virtual void OnRenderImage(RenderTexture* source, RenderTexture* destination) = 0;
};

struct BlitRecord {
    int32_t frame = 0;
    std::string source;       // texture names ("" for none)
    std::string destination;
    std::string material;     // material name, "" for a plain copy
    // A copy of the material's values at the blit.
    std::shared_ptr<const Material> values;
};

class Graphics {
public:
    // Copies source to destination, through the material when given; recorded.
    static void Blit(const Texture* source, RenderTexture* destination, const Material* material = nullptr);
    // Every blit since the last Clear (at most the latest 4096).
    static const std::vector<BlitRecord>& blits();
    static void Clear();
};

}  // namespace engine
