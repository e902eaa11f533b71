/*
 * Fills weapon and gift slots from the player's current rig and fades the panel in when they have
 * all reported back. Show activates the object and calls Refresh, which hands every slot a vote
 * callback; the last vote starts the fade. A toggle switched on by the player leads to a weapon or
 * gift change and then asks the HUD to close the selection. The `refreshing` flag keeps toggle
 * changes made during Refresh from counting as choices.
 */
#include "game/screens/WeaponGiftSlot.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "engine/tween/Tweens.h"
#include "framework/audio/AudioPlay.h"
#include "framework/core/Voter.h"
#include "game/player/GameWeaponManager.h"
#include "game/player/Gift.h"
#include "game/player/GiftCtrl.h"
#include "game/player/GiftSkill.h"
#include "game/player/Player.h"
#include "game/player/WeaponGloves.h"
#include "game/screens/GameUI.h"
#include "game/screens/GameUIGiftSlot.h"
#include "game/screens/GameUIWeaponSlot.h"

namespace Game {
namespace {

// Null without a rig, and also when the melee weapon is of another type.
WeaponGloves* Gloves() {
    GameWeaponManager* rig = GameWeaponManager::Current();
    return rig ? dynamic_cast<WeaponGloves*>(rig->meleeWeapon.Get()) : nullptr;
}

}  // namespace

void WeaponGiftSlot::Awake() {
    for (size_t i = 0; i < weaponSlots.size(); ++i) {
        GameUIWeaponSlot* slot = weaponSlots[i].Get();
        if (!slot || !slot->toggle.Get()) continue;
        slot->toggle->onValueChanged.AddListener([this, i](bool on) {
            // Only the toggle going on is a choice; the one going off is ignored.
            if (on) OnSelectWeapon(i);
        });
    }
    for (size_t i = 0; i < giftSlots.size(); ++i) {
        GameUIGiftSlot* slot = giftSlots[i].Get();
        if (!slot || !slot->toggle.Get()) continue;
        slot->toggle->onValueChanged.AddListener([this, i](bool on) {
            if (on) OnSelectGift(i);
        });
    }
}

void WeaponGiftSlot::OnEnable() {
    engine::ToggleGroup* group = giftGroup.Get();
    if (!group) return;
    GiftCtrl* ctrl = GiftCtrl::Current();
    // With gloves and at least one skill gift, one toggle has to stay on. In every other case the
    // group may have none selected.
    group->allowSwitchOff = !Gloves() || !ctrl || ctrl->skillGift.empty();
}

void WeaponGiftSlot::OnDisable() { m_fade.Kill(false); }

void WeaponGiftSlot::Show() {
    gameObject()->SetActive(true);
    Refresh();
}

void WeaponGiftSlot::Close() {
    // Zero alpha makes the next Show fade in from transparent, since the tween starts from the
    // group's current alpha.
    if (engine::CanvasGroup* group = canvasGroup.Get()) group->alpha = 0;
    gameObject()->SetActive(false);
}

void WeaponGiftSlot::Refresh() {
    refreshing = true;
    GameWeaponManager* rig = GameWeaponManager::Current();
    // The Technology gifts are collected once and kept. Without a GiftCtrl the flag stays false,
    // so the next Refresh tries again.
    if (!giftsTaken) {
        if (GiftCtrl* ctrl = GiftCtrl::Current()) {
            giftsTaken = true;
            for (const auto& g : ctrl->gift)
                if (g && g->branchType() == GiftBranchType::Technology) gifts.push_back(g);
        }
    }
    // Every slot that gets refreshed votes once; the fade waits for exactly those.
    const size_t weaponCount = rig ? std::min(rig->weaponSolts.size(), weaponSlots.size()) : 0;
    const size_t giftCount = std::min(gifts.size(), giftSlots.size());
    // Votes may arrive after this call returns, so the panel is held by Ref and looked up again
    // when the fade starts.
    auto fadeIn = [self = engine::Ref<WeaponGiftSlot>(this)] {
        WeaponGiftSlot* panel = self.Get();
        engine::CanvasGroup* group = panel ? panel->canvasGroup.Get() : nullptr;
        if (!group) return;
        panel->m_fade = engine::Tweens::To([group] { return group->alpha; }, [group](float a) { group->alpha = a; }, 1.0f, FadeSeconds)
                            .SetIgnoreTimeScale(true)
                            .SetTarget(panel->gameObject());
    };
    // The total has to match the calls made below: 3 rig weapons for 4 slots and 2 gifts for 5
    // slots give 5 votes. A slot that is null votes at once, or the fade would never start. The
    // copies of `vote` keep the voter alive.
    auto voter = std::make_shared<Module::Voter>(static_cast<int32_t>(weaponCount + giftCount), fadeIn);
    auto vote = [voter] { voter->Add(); };
    for (size_t i = 0; i < weaponCount; ++i)
        if (GameUIWeaponSlot* slot = weaponSlots[i].Get()) slot->Refresh(rig->weaponSolts[i], vote);
        else vote();
    for (size_t i = 0; i < giftCount; ++i)
        if (GameUIGiftSlot* slot = giftSlots[i].Get()) slot->Refresh(gifts[i], vote);
        else vote();
    refreshing = false;
}

// Choosing a slot without a weapon changes nothing but still closes the panel.
void WeaponGiftSlot::OnSelectWeapon(size_t index) {
    if (refreshing) return;
    GameUIWeaponSlot* slot = index < weaponSlots.size() ? weaponSlots[index].Get() : nullptr;
    if (Weapon* w = slot ? slot->weapon.Get() : nullptr) {
        Module::AudioPlay::PlayOneShot(ChangeSound, static_cast<Module::Audio*>(nullptr));
        if (Player* p = Player::player()) p->ChangeWeapon(w);
    }
    if (GameUI* hud = gameUI.Get()) hud->CloseWeaponSelect();
}

void WeaponGiftSlot::OnSelectGift(size_t index) {
    if (refreshing) return;
    GameUIGiftSlot* slot = index < giftSlots.size() ? giftSlots[index].Get() : nullptr;
    // Gifts are switched on the gloves, so with another melee weapon the choice only closes the
    // panel.
    if (WeaponGloves* gloves = Gloves(); gloves && slot && slot->gift) gloves->ChangeActiveGift(slot->gift);
    if (GameUI* hud = gameUI.Get()) hud->CloseWeaponSelect();
}

}  // namespace Game
