/*
 * Tells the engine how to build the weapon objects from stored JSON. RegisterWeaponComponents
 * names each component type and binds its keys to members; WeaponFields adds the keys shared by
 * the weapon kinds, and each kind chains its own after them. Plain members are bound with Field,
 * while enumerations, tuning assets and lists that need converting go through a Setter, whose
 * reader returns false when the JSON has the wrong shape. State hooks go to a separate registry,
 * and the entity kinds are registered last.
 */
#include "game/player/WeaponComponents.h"

#include <optional>
#include <string>
#include <vector>

#include "engine/assets/AssetField.h"
#include "engine/animation/StateMachineBehaviourRegistry.h"
#include "engine/assets/ComponentRegistry.h"
#include "framework/core/EnumNames.h"
#include "game/player/FireBottleThrow.h"
#include "game/player/GameWeaponManager.h"
#include "game/player/GiftCtrl.h"
#include "game/player/ShellCase.h"
#include "game/player/Weapon.h"
#include "game/player/WeaponAnimEvent.h"
#include "game/player/WeaponBow.h"
#include "game/player/WeaponBowBullet.h"
#include "game/player/WeaponEmpty.h"
#include "game/player/WeaponFireBottle.h"
#include "game/player/WeaponGloves.h"
#include "game/player/WeaponHandgun.h"
#include "game/player/WeaponManager.h"
#include "game/player/WeaponRifle.h"
#include "game/player/WeaponShotgun.h"
#include "game/player/WeaponStateHooks.h"

namespace Game {
namespace {

using engine::Json;

// Reads an enumeration by member name or number.
template <class E>
bool ReadEnum(const Json& v, E& out) {
    // An integer is cast straight to the enumeration, while a text has to match a member name. An
    // unknown name returns false and leaves out as it was; a fraction such as 1.5 is neither form
    // and is refused below.
    if (v.is_number_integer()) {
        out = static_cast<E>(v.get<int32_t>());
        return true;
    }
    if (!v.is_string()) return false;
    const std::optional<E> named = Module::EnumFromName<E>(v.get<std::string>());
    if (named) out = *named;
    return named.has_value();
}

// The attribute names the upgrade screen shows, with their positions.
bool ReadUpFileds(const Json& v, std::vector<WeaponUpFiled>& out) {
    if (!v.is_array()) return false;
    // Emptied first, so reading again replaces the list and does not add to it.
    out.clear();
    for (const Json& name : v) {
        if (!name.is_string()) return false;
        WeaponUpFiled& filed = out.emplace_back();
        filed.filed = name.get<std::string>();
        // Has to follow the name's assignment, because the position is worked out from it.
        filed.ChangFiled();
    }
    return true;
}

// The fields every weapon kind stores.
template <class W>
engine::ComponentType<W> WeaponFields(engine::ComponentType<W> type) {
    // Templated on the concrete kind so that the returned ComponentType<W> still accepts that
    // kind's own members; with a plain Weapon type the callers could not chain fields such as
    // attackCount. The setters take W& for the same reason.
    return type.Field("weaponID", &W::weaponID)
        .Setter("weaponArgs", [](W& w, const Json& v, const engine::FieldContext& c) { return engine::ReadAssetField(w.weaponArgs, v, c, "weapon tuning"); })
        .Setter("weaponType", [](W& w, const Json& v, const engine::FieldContext&) { return ReadEnum(v, w.weaponType); })
        .Setter("bulletType", [](W& w, const Json& v, const engine::FieldContext&) { return ReadEnum(v, w.bulletType); })
        .Field("cameraPoint", &W::cameraPoint)
        .Field("firePoint", &W::firePoint)
        .Field("fireEffect", &W::fireEffect)
        .Field("animator", &W::animator)
        .Field("weaponRenderers", &W::weaponRenderers)
        .Setter("weaponUpFileds", [](W& w, const Json& v, const engine::FieldContext&) { return ReadUpFileds(v, w.weaponUpFileds); });
}

bool ReadSlots(GameWeaponManager& rig, const Json& v) {
    if (!v.is_array()) return false;
    rig.weaponSolts.clear();
    for (const Json& slot : v) {
        WeaponSlot s;
        // The object test comes first because value() on a JSON item of another kind throws. A
        // slot without "type" falls back to the number 1, so [{}] gives one slot whose type has
        // the value 1.
        if (!slot.is_object() || !ReadEnum(slot.value("type", Json(1)), s.type)) return false;
        rig.weaponSolts.push_back(s);
    }
    return true;
}

// The gloves' effect groups: [{"giftName": kind name or id, "playShow": bool, "effects": [refs]}].
bool ReadSkillEffects(WeaponGloves& gloves, const Json& v, const engine::FieldContext& c) {
    if (!v.is_array()) return false;
    // Groups are collected aside and moved into the gloves only after the whole list has been
    // read, so a bad item halfway leaves the earlier skillEffects untouched.
    std::vector<GloveSkillEffect> groups;
    for (const Json& item : v) {
        if (!item.is_object()) return false;
        GloveSkillEffect group;
        // Each key is optional: a missing one keeps the default of GloveSkillEffect, and only a
        // present key with an unreadable value fails the list.
        if (item.contains("giftName") && !ReadEnum(item["giftName"], group.giftName)) return false;
        if (item.contains("playShow") && !engine::FieldReader<bool>::Read(item["playShow"], c, group.playShow)) return false;
        if (item.contains("effects") && !engine::FieldReader<std::vector<engine::Ref<engine::SceneObject>>>::Read(item["effects"], c, group.effects))
            return false;
        groups.push_back(std::move(group));
    }
    gloves.skillEffects = std::move(groups);
    return true;
}

// The gloves' emission pictures by name (pictures are identity objects: a name and a size).
bool ReadEmissionPictures(GameWeaponManager& rig, const Json& v) {
    if (!v.is_array()) return false;
    // Built aside like the effect groups, so a non-text entry leaves the rig's current pictures in
    // place.
    std::vector<std::shared_ptr<engine::Texture>> pictures;
    for (const Json& name : v) {
        if (!name.is_string()) return false;
        // Only the name comes from the file. The size is fixed at 256 by 256 for each picture, and
        // a new texture object is made per entry, so a name listed twice gives two separate
        // objects.
        pictures.push_back(std::make_shared<engine::Texture>(name.get<std::string>(), 256, 256));
    }
    rig.gloveEmission = std::move(pictures);
    return true;
}

}  // namespace

// The strings given here are the stored format: a component or key renamed on this side no longer
// matches trees already saved under the old name. The odd spellings, such as "weaponSolts" and
// "modelAnimtor", are therefore part of that format too.
void RegisterWeaponComponents() {
    using engine::ComponentRegistry;
    // The base class is registered as a component in its own right, with the shared fields alone.
    WeaponFields(ComponentRegistry::Register<Weapon>("Weapon"));
    WeaponFields(ComponentRegistry::Register<WeaponEmpty>("WeaponEmpty"));
    WeaponFields(ComponentRegistry::Register<WeaponGloves>("WeaponGloves"))
        .Setter("skillEffects", [](WeaponGloves& g, const Json& v, const engine::FieldContext& c) { return ReadSkillEffects(g, v, c); })
        .Field("modelEmission", &WeaponGloves::modelEmission);
    // Has no stored fields, but still needs its name registered for a tree to hold one.
    ComponentRegistry::Register<GloveModelEmission>("GloveModelEmission");
    // The rifle adds no stored field to the shared ones, so its tuning comes from weaponArgs and
    // the catalogue id.
    WeaponFields(ComponentRegistry::Register<WeaponRifle>("WeaponRifle"));
    WeaponFields(ComponentRegistry::Register<WeaponHandgun>("WeaponHandgun"))
        .Field("modelAnimtor", &WeaponHandgun::modelAnimtor)
        .Field("emptyClip", &WeaponHandgun::emptyClip)
        .Field("shellCasePath", &WeaponHandgun::shellCasePath)
        .Field("shellCasePos", &WeaponHandgun::shellCasePos)
        .Field("force", &WeaponHandgun::force)
        .Field("fireLight", &WeaponHandgun::fireLight);
    WeaponFields(ComponentRegistry::Register<WeaponShotgun>("WeaponShotgun")).Field("attackCount", &WeaponShotgun::attackCount);
    WeaponFields(ComponentRegistry::Register<WeaponBow>("WeaponBow"))
        .Field("modelAnima", &WeaponBow::modelAnima)
        .Field("emptyClip", &WeaponBow::emptyClip)
        .Field("arrowModel", &WeaponBow::arrowModel)
        .Field("arrowPrefabPath", &WeaponBow::arrowPrefabPath);
    WeaponFields(ComponentRegistry::Register<WeaponFireBottle>("WeaponFireBottle"))
        .Field("damageTime", &WeaponFireBottle::damageTime)
        .Field("throwPoint", &WeaponFireBottle::throwPoint)
        .Field("throwModelPath", &WeaponFireBottle::throwModelPath);
    // The pooled objects that weapons spawn are not weapons themselves, so they skip WeaponFields
    // and list just their own keys.
    ComponentRegistry::Register<ShellCase>("ShellCase").Field("rb", &ShellCase::rb).Field("returnTime", &ShellCase::returnTime);
    ComponentRegistry::Register<WeaponBowBullet>("WeaponBowBullet").Field("lifeTime", &WeaponBowBullet::lifeTime);
    ComponentRegistry::Register<FireBottleThrow>("FireBottleThrow")
        .Field("model", &FireBottleThrow::model)
        .Field("effect", &FireBottleThrow::effect)
        .Field("Power", &FireBottleThrow::Power)
        .Field("Gravity", &FireBottleThrow::Gravity)
        .Field("ddd", &FireBottleThrow::ddd)
        .Field("maxLifeTime", &FireBottleThrow::maxLifeTime);
    ComponentRegistry::Register<GameWeaponManager>("GameWeaponManager")
        .Field("weaponList", &GameWeaponManager::weaponList)
        .Setter("weaponSolts", [](GameWeaponManager& g, const Json& v, const engine::FieldContext&) { return ReadSlots(g, v); })
        .Field("defualtWeapon", &GameWeaponManager::defualtWeapon)
        .Setter("gloveEmission", [](GameWeaponManager& g, const Json& v, const engine::FieldContext&) { return ReadEmissionPictures(g, v); });
    // This reference is what ties an animator object's clip events to its weapon; left unset,
    // OnAnimationEvent returns false and Attack or Reload clips do nothing.
    ComponentRegistry::Register<WeaponAnimEvent>("WeaponAnimEvent").Field("weapon", &WeaponAnimEvent::weapon);
    // These two are animator state behaviours, not components on an object, so they are looked up
    // by name in their own registry.
    engine::StateMachineBehaviourRegistry::Register<WeaponReloadExit>("WeaponReloadExit");
    engine::StateMachineBehaviourRegistry::Register<WeaponReloadAnimStateExit>("WeaponReloadAnimStateExit");
    WeaponManager::RegisterKinds();
    GiftCtrl::RegisterKinds();
}

}  // namespace Game
