#pragma once
// WeaponModelShow: a weapon's display model dressed in the weapon's equipped skin. At its first
// frame it finds the catalogue entity of `weaponID` (none: logged, materials left as they are),
// dresses `modelRenders` and follows "ChangeWeaponSkin" of that entity until destroyed.
#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/render/Renderer.h"
#include "framework/core/Delegate.h"
#include "game/player/WeaponEntity.h"

namespace Game {

class WeaponModelShow final : public engine::Behaviour {
public:
    int32_t weaponID = 0;
    std::vector<engine::Ref<engine::Renderer>> modelRenders;
    WeaponEntity* entity = nullptr;

    // Every renderer of modelRenders takes the entity's equipped skin material.
    void RefeshRender();
    // "ChangeWeaponSkin": dresses again when it names this model's entity.
    void OnChangeSkin(WeaponEntity* changed);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Module::Subscription skinListener_;
};

}  // namespace Game
