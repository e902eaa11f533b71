#include "game/GameComponents.h"

#include <memory>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/assets/ComponentRegistry.h"
#include "framework/core/Config.h"
#include "game/commerce/GateScreenComponents.h"
#include "game/level/GamePlay.h"

namespace Game {
namespace {

// An asset field: an address below "Assets/Bundles/" (or a full one), or null for none. An
// address that loads nothing is reported and leaves the field empty.
template <class A>
bool ReadAsset(std::shared_ptr<A>& slot, const engine::Json& value, const engine::FieldContext& context) {
    if (value.is_null()) {
        slot.reset();
        return true;
    }
    if (!value.is_string()) return false;
    std::string address = value.get<std::string>();
    if (address.rfind("Assets/", 0) != 0) address = "Assets/Bundles/" + address;
    slot = engine::Assets::Load<A>(address);
    if (!slot) context.Error("nothing to load at '" + address + "'");
    return true;
}

}  // namespace

void RegisterGameComponents() {
    engine::ComponentRegistry::Register<GamePlay>("GamePlay")
        .Field("dontDestroy", &GamePlay::dontDestroy)
        .Setter("_config", [](GamePlay& g, const engine::Json& v, const engine::FieldContext& c) {
            return ReadAsset(g._config, v, c);
        })
        .Setter("renderData", [](GamePlay& g, const engine::Json& v, const engine::FieldContext& c) {
            return ReadAsset(g.renderData, v, c);
        });
    RegisterGateScreenComponents();
}

}  // namespace Game
