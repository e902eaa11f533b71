#include "game/player/WeaponComponents.h"

#include <optional>
#include <string>

#include "engine/assets/AssetField.h"
#include "engine/assets/ComponentRegistry.h"
#include "framework/core/EnumNames.h"
#include "game/player/GameWeaponManager.h"
#include "game/player/Weapon.h"
#include "game/player/WeaponAnimEvent.h"
#include "game/player/WeaponManager.h"

namespace Game {
namespace {

using engine::Json;

// Reads an enumeration by member name or number.
template <class E>
bool ReadEnum(const Json& v, E& out) {
    if (v.is_number_integer()) {
        out = static_cast<E>(v.get<int32_t>());
        return true;
    }
    if (!v.is_string()) return false;
    const std::optional<E> named = Module::EnumFromName<E>(v.get<std::string>());
    if (named) out = *named;
    return named.has_value();
}

// The fields every weapon kind stores.
template <class W>
engine::ComponentType<W> WeaponFields(engine::ComponentType<W> type) {
    type.Field("weaponID", &W::weaponID)
        .Setter("weaponArgs", [](W& w, const Json& v, const engine::FieldContext& c) { return engine::ReadAssetField(w.weaponArgs, v, c, "weapon tuning"); })
        .Setter("weaponType", [](W& w, const Json& v, const engine::FieldContext&) { return ReadEnum(v, w.weaponType); })
        .Setter("bulletType", [](W& w, const Json& v, const engine::FieldContext&) { return ReadEnum(v, w.bulletType); })
        .Field("cameraPoint", &W::cameraPoint)
        .Field("firePoint", &W::firePoint)
        .Field("animator", &W::animator)
        .Field("weaponRenderers", &W::weaponRenderers);
    return type;
}

bool ReadSlots(GameWeaponManager& rig, const Json& v) {
    if (!v.is_array()) return false;
    rig.weaponSolts.clear();
    for (const Json& slot : v) {
        WeaponSlot s;
        if (!slot.is_object() || !ReadEnum(slot.value("type", Json(1)), s.type)) return false;
        rig.weaponSolts.push_back(s);
    }
    return true;
}

}  // namespace

void RegisterWeaponComponents() {
    using engine::ComponentRegistry;
    WeaponFields(ComponentRegistry::Register<Weapon>("Weapon"));
    ComponentRegistry::Register<GameWeaponManager>("GameWeaponManager")
        .Field("weaponList", &GameWeaponManager::weaponList)
        .Setter("weaponSolts", [](GameWeaponManager& g, const Json& v, const engine::FieldContext&) { return ReadSlots(g, v); })
        .Field("defualtWeapon", &GameWeaponManager::defualtWeapon);
    ComponentRegistry::Register<WeaponAnimEvent>("WeaponAnimEvent").Field("weapon", &WeaponAnimEvent::weapon);
    WeaponManager::RegisterKinds();
}

}  // namespace Game
