#pragma once
// The forward renderer's settings asset: its ordered list of renderer features, each switched on
// or off by the game (the stealth view turns entries on and off). Headless, nothing is drawn;
// the switches are state that code and tests read.
//
// File form ("*.renderer"):
//   {"rendererFeatures": [{"name": "Outline", "isActive": true}, {"name": "StealthView", "isActive": false}]}
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"

namespace engine {

struct RendererFeature {
    std::string name;
    bool isActive = true;
};

class RendererData final : public Asset {
public:
    explicit RendererData(std::string address) : Asset(std::move(address)) {}

    std::vector<RendererFeature> rendererFeatures;

    static std::shared_ptr<RendererData> Read(std::string address, std::string_view bytes, std::string& error);
};

}  // namespace engine
