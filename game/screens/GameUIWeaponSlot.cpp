/*
 * Shows one weapon slot and reports back when it is filled. Awake keeps the icon's first sprite as
 * the empty picture, so it must run before Refresh replaces it. Refresh then takes either the
 * empty path, which finishes at once, or the weapon path, which finishes when the icon arrives.
 */
#include "game/screens/GameUIWeaponSlot.h"

#include <string>
#include <utility>

#include "framework/assets/SpriteLoader.h"
#include "game/player/BulletEntity.h"
#include "game/player/GameWeaponManager.h"
#include "game/player/Player.h"
#include "game/player/Weapon.h"
#include "game/player/WeaponEntity.h"

namespace Game {

void GameUIWeaponSlot::Awake() {
    if (engine::Image* icon = weaponIcon.Get()) norSprite = icon->sprite;
}

void GameUIWeaponSlot::OnDisable() {
    // Refresh only ever switches the toggle on, for the current weapon; switching it off happens
    // here.
    if (engine::Toggle* t = toggle.Get()) t->SetIsOn(false);
}

void GameUIWeaponSlot::Refresh(const WeaponSlot& slot, std::function<void()> done) {
    Weapon* w = slot.weapon.Get();
    // Only a FireBottle becomes unusable at 0; other weapons stay selectable with an empty
    // magazine.
    const bool usable = w && !(w->weaponType == Module::WeaponType::FireBottle && w->bulletCount == 0);
    engine::Toggle* t = toggle.Get();
    if (!usable) {
        if (t) t->SetInteractable(false);
        if (engine::SceneObject* root = bulletRoot.Get()) root->SetActive(false);
        if (norSprite)
            if (engine::Image* icon = weaponIcon.Get()) icon->sprite = norSprite;
        if (done) done();
        return;
    }
    if (t) t->SetInteractable(true);
    weapon = engine::Ref<Weapon>(w);
    Player* p = Player::player();
    if (t && p && p->currentWeapon.Get() == w) t->SetIsOn(true);
    if (engine::Text* text = bulletCount.Get()) text->text = std::to_string(w->bulletCount);
    if (engine::Text* text = bulletBagCount.Get()) {
        BulletEntity* bullet = w->bullet();
        text->text = bullet ? std::to_string(bullet->bagCount()) : "1";
    }
    if (engine::SceneObject* root = bulletRoot.Get()) root->SetActive(true);
    // The slot may be gone when the icon arrives, so it is held by Ref; done runs even then.
    auto arrived = [self = engine::Ref<GameUIWeaponSlot>(this), done = std::move(done)](std::shared_ptr<engine::Sprite> sprite) {
        if (GameUIWeaponSlot* s = self.Get())
            if (engine::Image* icon = s->weaponIcon.Get()) icon->sprite = std::move(sprite);
        if (done) done();
    };
    if (w->entity && w->entity->weaponData) {
        Module::SpriteLoader::LoadIcon(w->entity->weaponData->icon, std::move(arrived));
    } else {
        // Without icon data the picture is cleared and done runs immediately.
        arrived(nullptr);
    }
}

}  // namespace Game
