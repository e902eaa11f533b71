// The HUD's quick-select panel in real runs of the first level: its slots, the fade-in once the
// refreshed slots reported, choosing a weapon, and the talent slots without gloves.
#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Toggle.h"
#include "game/player/GameWeaponManager.h"
#include "game/player/GiftSkill.h"
#include "game/player/Weapon.h"
#include "game/screens/GameUI.h"
#include "game/screens/GameUIGiftSlot.h"
#include "game/screens/GameUIWeaponSlot.h"
#include "game/screens/WeaponGiftSlot.h"
#include "HudRunWorld.h"

namespace Game::Testing {
namespace {

using QuickSelect = HudRunWorld;

// Drives the panel for choosing weapons and talents during a run. WeaponBtnDown opens it and holds
// the game; each slot is refreshed and reports through a callback, and the panel fades in when the
// reports are in. Choosing a slot closes the panel and releases the hold, which the tests read
// with Held("GameUI"). Panel asks the HUD anew on each call, so the run's HUD has to exist before
// it is used.
WeaponGiftSlot* Panel() { return HudRunWorld::Hud()->weaponGiftSlot.Get(); }

TEST_F(QuickSelect, HoldsASlotPerRigWeaponSlotAndFiveTechnologySlots) {
    GameWeaponManager* rig = GameWeaponManager::Current();
    ASSERT_TRUE(rig && Panel());
    // The number of weapon slots follows the rig and isn't fixed. Other code pairs both lists by
    // index, so the sizes must agree.
    EXPECT_EQ(Panel()->weaponSlots.size(), rig->weaponSolts.size());
    EXPECT_EQ(Panel()->giftSlots.size(), 5u);
    for (const auto& slot : Panel()->weaponSlots) EXPECT_TRUE(slot.Get() && slot->toggle.Get() && slot->bulletRoot.Get());
    for (const auto& slot : Panel()->giftSlots) EXPECT_TRUE(slot.Get() && slot->toggle.Get() && slot->giftIcon.Get());
    EXPECT_EQ(Panel()->gameUI.Get(), Hud());
}

TEST_F(QuickSelect, FadesInOnceTheSlotsReportedAndMarksTheCurrentWeapon) {
    Player* p = Hero();
    ASSERT_TRUE(p && p->currentWeapon.Get());
    Weapon* held = p->currentWeapon.Get();
    Hud()->WeaponBtnDown();
    // Waits for the full fade, because the toggles checked below are set while the slots refresh.
    ASSERT_TRUE(RunUntil([] { return Panel()->canvasGroup->alpha >= 1.0f; }, 60));
    EXPECT_EQ(p->currentWeapon.Get(), held);  // switching its toggle on drew nothing
    EXPECT_TRUE(Held("GameUI"));
    GameWeaponManager* rig = GameWeaponManager::Current();
    for (size_t i = 0; i < rig->weaponSolts.size(); ++i) {
        GameUIWeaponSlot* slot = Panel()->weaponSlots[i].Get();
        // A toggle is on only for the held weapon, and not even for that one when its type is
        // Empty; in that case no toggle is on.
        const bool current = rig->weaponSolts[i].weapon.Get() == held && held->weaponType != Module::WeaponType::Empty;
        EXPECT_EQ(slot->toggle->isOn(), current) << i;
        if (!rig->weaponSolts[i].weapon.Get()) {
            EXPECT_FALSE(slot->toggle->interactable()) << i;
            EXPECT_FALSE(slot->bulletRoot->activeSelf()) << i;
        }
    }
    Hud()->CloseWeaponSelect();
    // Closing has no fade: the alpha is 0 and the panel is off as soon as the call returns.
    EXPECT_FLOAT_EQ(Panel()->canvasGroup->alpha, 0.0f);
    EXPECT_FALSE(Panel()->gameObject()->activeSelf());
}

TEST_F(QuickSelect, WithNoSlotToRefreshItFadesInAtOnce) {
    WeaponGiftSlot* panel = Panel();
    // With both lists empty no slot will ever report. A panel that waited for a last report would
    // stay invisible for good.
    panel->weaponSlots.clear();
    panel->giftSlots.clear();
    panel->Show();
    Frames(15);  // 0.5 s: the fade ran without waiting for any slot
    EXPECT_FLOAT_EQ(panel->canvasGroup->alpha, 1.0f);
}

TEST_F(QuickSelect, AnEmptyFireBottleShowsTheEmptySlot) {
    GameWeaponManager* rig = GameWeaponManager::Current();
    Weapon* bottle = rig->FindWeapon(Module::WeaponType::FireBottle);
    // The rig may not have the bottle in use at this point, so the full weapon list is searched as
    // well.
    if (!bottle) {
        for (const auto& w : rig->weaponList)
            if (w.Get() && w->weaponType == Module::WeaponType::FireBottle) bottle = w.Get();
    }
    ASSERT_TRUE(bottle);
    bottle->bulletCount = 0;
    GameUIWeaponSlot* slot = Panel()->weaponSlots[0].Get();
    // A hand-made record is passed to slot 0, so the slot's own look is tested without changing
    // the rig's slots.
    WeaponSlot record{Module::WeaponType::FireBottle, engine::Ref<Weapon>(bottle)};
    int votes = 0;
    slot->Refresh(record, [&votes] { ++votes; });
    // The empty bottle still reports, and exactly once: a missing report would keep the panel from
    // fading in.
    EXPECT_EQ(votes, 1);
    EXPECT_FALSE(slot->toggle->interactable());
    EXPECT_FALSE(slot->bulletRoot->activeSelf());
}

TEST_F(QuickSelect, ChoosingAWeaponDrawsItAndResumesTheRun) {
    GameWeaponManager* rig = GameWeaponManager::Current();
    Player* p = Hero();
    Weapon* other = nullptr;
    for (const auto& w : rig->weaponList)
        if (w.Get() && w.Get() != p->currentWeapon.Get() && w->weaponType == Module::WeaponType::Rifle) other = w.Get();
    ASSERT_TRUE(other);
    rig->AddToSolt(other);
    // Adding to a slot doesn't by itself settle ownership here, and the check avoids a second
    // entry for a weapon that is already owned.
    if (!rig->Owns(other)) rig->ownWeapon.emplace_back(other);
    Hud()->WeaponBtnDown();
    size_t index = 0;
    while (index < rig->weaponSolts.size() && rig->weaponSolts[index].weapon.Get() != other) ++index;
    // If the weapon had no slot, index would have reached the end of the list; this stops the test
    // before it is used as an index.
    ASSERT_LT(index, Panel()->weaponSlots.size());
    // Switching the toggle on stands for the player's tap. The panel closes and the hold ends
    // within this call, while the drawing of the weapon takes further frames.
    Panel()->weaponSlots[index]->toggle->SetIsOn(true);
    EXPECT_FALSE(Held("GameUI"));
    EXPECT_FALSE(Panel()->gameObject()->activeSelf());
    RunUntil([p, other] { return p->currentWeapon.Get() == other; }, 120);
    EXPECT_EQ(p->currentWeapon.Get(), other);
}

TEST_F(QuickSelect, TalentSlotsWithoutGlovesMayAllBeOffAndOnlyClose) {
    // The precondition of the whole test: without gloves no talent can be the chosen one.
    ASSERT_FALSE(GameWeaponManager::Current()->meleeWeapon.Get());
    Hud()->WeaponBtnDown();
    // A toggle group normally keeps one toggle on. Here all are off, so the group has to allow
    // that.
    EXPECT_TRUE(Panel()->giftGroup->allowSwitchOff);
    for (const auto& slot : Panel()->giftSlots) {
        EXPECT_FALSE(slot->toggle->isOn());
        // A slot with no talent is treated like one whose talent isn't owned: it can't be pressed
        // and its icon is drawn at alpha 0.8.
        if (!slot->gift || slot->gift->station != GiftStation::Owned) {
            EXPECT_FALSE(slot->toggle->interactable());
            EXPECT_FLOAT_EQ(slot->giftIcon->color.a, 0.8f);
        }
    }
    // Called directly, because the toggles may be disabled. The choice only closes the panel and
    // lets the run go on.
    Panel()->OnSelectGift(0);
    EXPECT_FALSE(Held("GameUI"));
    EXPECT_FALSE(Panel()->gameObject()->activeSelf());
}

TEST_F(QuickSelect, AMissingTalentStillVotes) {
    int votes = 0;
    // The callback has to run within Refresh even for a null talent, since the panel counts on a
    // report from this slot too.
    Panel()->giftSlots[0]->Refresh(nullptr, [&votes] { ++votes; });
    EXPECT_EQ(votes, 1);
}

}  // namespace
}  // namespace Game::Testing
