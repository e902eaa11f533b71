/*
 * Puts the material of a weapon's equipped skin on a set of renderers, once at Start and again
 * when a skin change names the same entity. The entity found at Start serves as both the source of
 * the material and the filter for events.
 */
#include "game/screens/WeaponModelShow.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "framework/core/StringFormat.h"
#include "framework/events/EventCenter.h"
#include "game/level/EventKey.h"
#include "game/player/SkinEntity.h"
#include "game/player/WeaponManager.h"

namespace Game {

void WeaponModelShow::Start() {
    const auto& entities = WeaponManager::weaponAllEntitys();
    const auto it = entities.find(weaponID);
    entity = it == entities.end() ? nullptr : it->second;
    // Returning here also skips the subscription, so a model without an entity never reacts to
    // skin changes.
    if (!entity) {
        engine::Log::Error(Module::StringFormat::Format("武器展示皮肤初始化错误:{0}", gameObject()->name()));
        return;
    }
    RefeshRender();
    skinListener_ = Module::EventCenter::Subscribe(EventKey::ChangeWeaponSkin, [this](WeaponEntity* changed) { OnChangeSkin(changed); });
}

void WeaponModelShow::RefeshRender() {
    if (!entity || !entity->equipSkin) return;
    for (const engine::Ref<engine::Renderer>& ref : modelRenders)
        if (engine::Renderer* renderer = ref.Get()) renderer->SetSharedMaterial(entity->equipSkin->skinMat);
}

void WeaponModelShow::OnChangeSkin(WeaponEntity* changed) {
    if (changed && changed == entity) RefeshRender();
}

// The handler captures a raw `this`, so the subscription must end with the object.
void WeaponModelShow::OnDestroy() { skinListener_.Reset(); }

}  // namespace Game
