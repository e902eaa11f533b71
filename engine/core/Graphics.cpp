/*
 * Records blits in a process-wide list instead of copying pixels; the destination is only marked
 * drawn.
 */
#include "engine/core/Graphics.h"

#include "engine/core/Time.h"

namespace engine {
namespace {

constexpr size_t kKeptBlits = 4096;

std::vector<BlitRecord>& Blits() {
    static std::vector<BlitRecord> blits;
    return blits;
}

}  // namespace

void Graphics::Blit(const Texture* source, RenderTexture* destination, const Material* material) {
    auto& blits = Blits();
    // At 4096 records the older 2048 go at once, so the latest blits stay available.
    if (blits.size() >= kKeptBlits) blits.erase(blits.begin(), blits.begin() + kKeptBlits / 2);
    BlitRecord r;
    r.frame = Time::frameCount();
    r.source = source ? source->name() : std::string();
    r.destination = destination ? destination->name() : std::string();
    if (material) {
        r.material = material->name();
        // Copies the material, so values set on it later don't alter this record.
        r.values = std::make_shared<const Material>(*material);
    }
    if (destination) destination->MarkDrawn();
    blits.push_back(std::move(r));
}

const std::vector<BlitRecord>& Graphics::blits() { return Blits(); }
void Graphics::Clear() { Blits().clear(); }

}  // namespace engine
