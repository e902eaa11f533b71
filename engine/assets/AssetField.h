#pragma once
// Reading a stored field that names an asset: a bundle path ("Timeline/OpenApp.playable") or a
// full address ("Assets/Bundles/..."), or null for none. The asset loads at once; an address that
// loads nothing is reported against the tree being built and leaves the field empty. Any other
// kind of value is a field of the wrong kind (false).
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/Assets.h"
#include "engine/assets/ComponentRegistry.h"

namespace engine {

// The full address of a stored asset path.
inline std::string AssetAddress(std::string path) {
    return path.rfind("Assets/", 0) == 0 ? path : "Assets/Bundles/" + path;
}

template <class A>
bool ReadAssetField(std::shared_ptr<A>& slot, const Json& value, const FieldContext& context, std::string_view what) {
    if (value.is_null()) {
        slot.reset();
        return true;
    }
    if (!value.is_string()) return false;
    const std::string address = AssetAddress(value.get<std::string>());
    slot = Assets::Load<A>(address);
    if (!slot) context.Error("no " + std::string(what) + " at '" + address + "'");
    return true;
}

}  // namespace engine
