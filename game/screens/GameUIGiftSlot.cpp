/*
 * Fills a slot in two stages: opacity and toggle at once, then the sprite when the loader calls
 * back. A null talent or an unowned skill ends early but still runs done, so a caller counting on
 * it is not left waiting.
 */
#include "game/screens/GameUIGiftSlot.h"

#include <utility>

#include "framework/assets/SpriteLoader.h"
#include "framework/core/GameDebug.h"
#include "game/player/GameWeaponManager.h"
#include "game/player/Gift.h"
#include "game/player/GiftSkill.h"
#include "game/player/WeaponGloves.h"

namespace Game {

void GameUIGiftSlot::OnDisable() {
    if (engine::Toggle* t = toggle.Get()) t->SetIsOn(false);
}

void GameUIGiftSlot::Refresh(const std::shared_ptr<Gift>& talent, std::function<void()> done) {
    if (!talent) {
        if (done) done();
        Module::GameDebug::LogError("技能选择更新错误,指定Gift为Null");
        return;
    }
    // The first non-null talent binds for good; later calls redraw that skill whatever they pass.
    // A talent that is not a GiftSkill leaves gift null, and the slot then shows as unowned.
    if (!m_bound) {
        m_bound = true;
        gift = std::dynamic_pointer_cast<GiftSkill>(talent);
    }
    const bool owned = gift && gift->station == GiftStation::Owned;
    if (engine::Image* icon = giftIcon.Get()) icon->color.a = owned ? 1.0f : 0.8f;
    GameWeaponManager* rig = GameWeaponManager::Current();
    auto* gloves = rig ? dynamic_cast<WeaponGloves*>(rig->meleeWeapon.Get()) : nullptr;
    if (engine::Toggle* t = toggle.Get()) {
        t->SetInteractable(owned);
        t->SetIsOn(gloves && gift && gloves->activeGife == gift);
    }
    if (!owned || !gift->dbData) {
        if (done) done();
        return;
    }
    Module::SpriteLoader::LoadIcon(gift->dbData->icon, [self = engine::Ref<GameUIGiftSlot>(this), done = std::move(done)](std::shared_ptr<engine::Sprite> sprite) {
        if (GameUIGiftSlot* s = self.Get())
            if (engine::Image* icon = s->giftIcon.Get()) icon->sprite = std::move(sprite);
        if (done) done();
    });
}

}  // namespace Game
