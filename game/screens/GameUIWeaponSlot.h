#pragma once
// One weapon slot of the quick-select panel: the weapon's icon and its magazine and bag counts,
// or the empty-slot picture when the slot holds nothing usable.
#include <functional>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace Game {

class Weapon;
struct WeaponSlot;

class GameUIWeaponSlot : public engine::Behaviour {
public:
    engine::Ref<engine::Toggle> toggle;
    engine::Ref<engine::Image> weaponIcon;
    engine::Ref<engine::SceneObject> bulletRoot;
    engine::Ref<engine::Text> bulletCount;
    engine::Ref<engine::Text> bulletBagCount;
    engine::Ref<Weapon> weapon;
    std::shared_ptr<engine::Sprite> norSprite;

    // Fills the slot from the player's slot; done runs once it is filled (after the icon arrived).
    void Refresh(const WeaponSlot& slot, std::function<void()> done);

protected:
    void Awake() override;
    void OnDisable() override;
};

}  // namespace Game
