// The HUD in real runs of the first level: its binding, the state table, the fading group, the
// run zone, the quick-select pause and the leave question.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransformUtility.h"
#include "framework/ui/CommonPopup.h"
#include "game/player/Weapon.h"
#include "game/screens/GameUI.h"
#include "game/screens/WeaponGiftSlot.h"
#include "game/shell/GamePlay.h"
#include "HudRunWorld.h"

namespace Game::Testing {
namespace {

using S = PlayerStation;
using GameUIRun = HudRunWorld;

// Exercises the HUD of a running level by calling its handlers directly or by sending pointer
// events, then reads which controls are shown. The handlers for added and removed states change
// the controls without setting the state on the hero, and Refresh works out the buttons from the
// weapon in hand. Expectations therefore depend on the weapon the hero starts with. Pauses are
// held under a key, so tests ask for the key to see who is holding the battle. Fades and popups
// need frames to run before they are checked.
TEST_F(GameUIRun, OpensBoundAndHandsTheWeaponButtonToTheEntry) {
    GameUI* hud = Hud();
    EXPECT_TRUE(hud->leftJoyStick.Get() && hud->rightJoyStick.Get() && hud->pot.Get() && hud->runRt.Get());
    EXPECT_TRUE(hud->weaponGiftSlot.Get() && hud->strengthCircle.Get() && hud->gameCtrlGroup.Get());
    EXPECT_FLOAT_EQ(hud->radius, 110.0f);  // half the knob's width
    EXPECT_EQ(hud->uiName(), "GameUI");
    ASSERT_TRUE(GamePlay::Instance());
    EXPECT_EQ(GamePlay::Instance()->hudWeaponBtn.Get(), static_cast<engine::Button*>(hud->weaponBtn.Get()));
}

TEST_F(GameUIRun, TheStateTableHidesAndShowsTheControls) {
    GameUI* hud = Hud();
    Player* p = Hero();
    ASSERT_TRUE(p && p->currentWeapon.Get());
    // The level decides what the hero starts with, so the expectations on the weapon controls are
    // derived from it.
    const bool empty = p->currentWeapon->weaponType == Module::WeaponType::Empty;

    hud->OnPlayerAddStation(S::Story);
    EXPECT_FALSE(hud->gameCtrlGroup->activeSelf());
    hud->OnPlayerRemoveStation(S::Story);
    EXPECT_TRUE(hud->gameCtrlGroup->activeSelf());

    hud->OnPlayerAddStation(S::MeleeAttack);
    for (auto* btn : {&hud->weaponBtn, &hud->reloadBtn, &hud->aimBtn, &hud->attackBtn, &hud->attackBtn1}) EXPECT_FALSE(Shown(*btn));
    hud->OnPlayerRemoveStation(S::MeleeAttack);
    // Only the fire buttons come back (and only with something in hand).
    EXPECT_EQ(Shown(hud->attackBtn), !empty);
    EXPECT_EQ(Shown(hud->attackBtn1), !empty);
    // Ending the melee attack does not bring these two back, not even with a weapon in hand.
    EXPECT_FALSE(Shown(hud->weaponBtn));
    EXPECT_FALSE(Shown(hud->reloadBtn));

    hud->OnPlayerAddStation(S::Weak);
    // The ring is switched through its parent object, so that is where visibility is read.
    EXPECT_TRUE(hud->strengthCircle->gameObject()->parent()->activeSelf());
    EXPECT_EQ(hud->strengthCircle->color, hud->cWeakColor);
    hud->OnPlayerAddStation(S::Aim);  // aiming hides the ring ...
    EXPECT_FALSE(hud->strengthCircle->gameObject()->parent()->activeSelf());
    EXPECT_EQ(hud->runRt->transform()->localScale(), engine::Vector3::zero());
    // Removing the aim state looks at the hero's own flags to decide about the ring. The handler
    // call above did not set the flag, so it is set here.
    p->station(p->station() | S::Weak);
    hud->OnPlayerRemoveStation(S::Aim);  // ... and leaving it shows the ring again while weak
    EXPECT_TRUE(hud->strengthCircle->gameObject()->parent()->activeSelf());
    hud->OnPlayerRemoveStation(S::Weak);
    EXPECT_FALSE(hud->strengthCircle->gameObject()->parent()->activeSelf());
    EXPECT_EQ(hud->strengthCircle->color, hud->cNormalColor);

    hud->OnPlayerAddStation(S::Running);
    EXPECT_EQ(hud->runRt->transform()->localScale(), GameUI::RunningZoneScale);
    hud->OnPlayerRemoveStation(S::Running);
    EXPECT_EQ(hud->runRt->transform()->localScale(), engine::Vector3::one());

    hud->OnPlayerAddStation(S::WeaponChanging);
    EXPECT_FALSE(Shown(hud->weaponBtn));
    // Rebuilds the controls from the weapon alone: the fire buttons need something in hand, and
    // reloading also needs it not to be a bottle.
    hud->Refresh({});
    EXPECT_EQ(Shown(hud->attackBtn), !empty);
    EXPECT_EQ(Shown(hud->reloadBtn), !empty && p->currentWeapon->weaponType != Module::WeaponType::FireBottle);
}

TEST_F(GameUIRun, EmptyHandsHideTheWeaponControlsAndABottleShowsOne) {
    GameUI* hud = Hud();
    Player* p = Hero();
    Weapon* weapon = p->currentWeapon.Get();
    ASSERT_TRUE(weapon);
    // The type is changed on the hero's real weapon, so it is kept here and put back at the end.
    const Module::WeaponType kept = weapon->weaponType;
    weapon->weaponType = Module::WeaponType::Empty;
    hud->Refresh({});
    for (auto* btn : {&hud->weaponBtn, &hud->reloadBtn, &hud->aimBtn, &hud->attackBtn, &hud->attackBtn1}) EXPECT_FALSE(Shown(*btn));
    // The end of a melee attack normally shows the fire buttons; with empty hands it must not.
    hud->OnPlayerAddStation(S::MeleeAttack);
    hud->OnPlayerRemoveStation(S::MeleeAttack);
    EXPECT_FALSE(Shown(hud->attackBtn));

    weapon->weaponType = Module::WeaponType::FireBottle;
    weapon->bulletCount = 0;
    hud->Refresh({});
    // A bottle shows 1 although bulletCount is 0, so the label does not come from the magazine for
    // this type.
    EXPECT_EQ(hud->bulletCount->text, "1");
    EXPECT_FALSE(Shown(hud->reloadBtn));
    EXPECT_TRUE(Shown(hud->attackBtn));
    // The icon request answers (with or without a picture) and the weapon button shows.
    ASSERT_TRUE(RunUntil([hud] { return Shown(hud->weaponBtn); }, 30));
    weapon->weaponType = kept;
}

TEST_F(GameUIRun, HoldingTheMoveStickFadesTheGroupAndReleasingRestoresIt) {
    GameUI* hud = Hud();
    const engine::Vector2 centre = engine::RectTransformUtility::CenterOnScreen(hud->leftJoyStick->gameObject()->GetComponent<engine::RectTransform>());
    // Down, move and up must carry the same pointer id, here 7, to count as one touch.
    engine::EventSystem::PointerDown(7, centre);
    engine::EventSystem::PointerMove(7, centre + engine::Vector2{40, 0});
    // 12 frames at 30 to the second are 0.4 s; the 6 after the first checks make 0.6 s and cross
    // the 0.5 s limit.
    Frames(12);  // 0.4 s: not yet
    EXPECT_FALSE(hud->moveHide);
    EXPECT_FLOAT_EQ(hud->hideGroup->alpha, 1.0f);
    Frames(6);  // past 0.5 s: the fade starts
    EXPECT_TRUE(hud->moveHide);
    EXPECT_LT(hud->hideGroup->alpha, 1.0f);
    engine::EventSystem::PointerUp(7, centre + engine::Vector2{40, 0});
    Frames(1);
    EXPECT_FALSE(hud->moveHide);
    // One frame after the release the group is fully opaque, so the alpha is set back and not
    // faded in.
    EXPECT_FLOAT_EQ(hud->hideGroup->alpha, 1.0f);
    Frames(10);  // the killed fade does not come back
    EXPECT_FLOAT_EQ(hud->hideGroup->alpha, 1.0f);
    EXPECT_FALSE(hud->isRun);
    EXPECT_FALSE(hud->runRoot->activeSelf());
}

TEST_F(GameUIRun, TheRunZoneStartsAndStopsRunningAndAZeroZoneHoldsNoPoint) {
    GameUI* hud = Hud();
    Player* p = Hero();
    // The zone may be flattened by the hero's state, and a zone scaled to zero holds no point, so
    // the test starts from full size.
    hud->runRt->transform()->SetLocalScale(engine::Vector3::one());
    const engine::Vector2 inside = engine::RectTransformUtility::CenterOnScreen(hud->runRt.Get());
    const engine::Vector2 outside = inside + engine::Vector2{0, -400};
    if (p->NotRun()) GTEST_SKIP() << "the player cannot run at the level's start";
    hud->RoleMove(inside, {}, 0.1f);
    EXPECT_TRUE(hud->isRun);
    EXPECT_TRUE(p->isRun);
    hud->RoleMove(outside, {}, 0.2f);
    EXPECT_FALSE(hud->isRun);
    // Entering again starts a new run, so leaving the zone does not block running for the rest of
    // the touch.
    hud->RoleMove(inside, {}, 0.3f);
    EXPECT_TRUE(hud->isRun);
    hud->OnPlayerAddStation(S::Reloading);  // the zone flattens ...
    hud->RoleMove(inside, {}, 0.4f);        // ... so the next frame stops the run
    EXPECT_FALSE(hud->isRun);
}

TEST_F(GameUIRun, QuickSelectPausesUnderTheHudsNameUntilItCloses) {
    GameUI* hud = Hud();
    hud->WeaponBtnDown();
    // The pause is held under the HUD's own uiName, and closing the selection has to release that
    // same key.
    EXPECT_TRUE(Held("GameUI"));
    EXPECT_TRUE(hud->weaponGiftSlot->gameObject()->activeSelf());
    EXPECT_FALSE(hud->weaponTip->gameObject()->activeSelf());
    hud->CloseWeaponSelect();
    EXPECT_FALSE(Held("GameUI"));
    EXPECT_FALSE(hud->weaponGiftSlot->gameObject()->activeSelf());
}

TEST_F(GameUIRun, TheBackKeyTwiceAsksThenResumesTheRun) {
    GameUI* hud = Hud();
    hud->OnExit({});
    EXPECT_TRUE(Module::CommonPopup::isPopup);
    EXPECT_TRUE(Held(GameUI::ExitPauseKey));
    // The same call closes the question when it is already open, and it has to release the pause
    // taken by the first one.
    hud->OnExit({});
    EXPECT_FALSE(Module::CommonPopup::isPopup);
    EXPECT_FALSE(AnyPause());
    // Lets the closing finish before checking that control is back and that no leave has begun.
    Frames(3);
    EXPECT_TRUE(BattleController::Instance().ctrlProcedure());
    EXPECT_FALSE(BattleController::Instance().isLeaving());
}

TEST_F(GameUIRun, TheLeaveButtonSavesAndLeaves) {
    Hud()->OnExit({});
    ASSERT_TRUE(Module::CommonPopup::isPopup);
    // Button 0 of the question is the one that leaves, in contrast to closing it, which resumes
    // the run.
    Press(0);
    EXPECT_TRUE(BattleController::Instance().isLeaving());
}

}  // namespace
}  // namespace Game::Testing

namespace Game::Testing {
namespace {

TEST_F(GameUIRun, ThePrefabsBindWithoutAnError) {
    // Capturing starts before the first prefab is created, so errors logged while binding are
    // collected.
    engine::LogCapture log;
    for (const char* prefab : {"GameUI", "UIInteractionNode", "HpDownEffect", "EnergyDownEffect", "HurtEffect", "HurtScratch"}) {
        engine::SceneObject* o = engine::Assets::Instantiate(std::string("Assets/Bundles/UI/GameUI/") + prefab + ".prefab", nullptr);
        EXPECT_TRUE(o) << prefab;
        if (o) engine::Destroy(o);
    }
    // Work that the prefabs put off to a later frame can still log an error, so two frames pass
    // before the log is read.
    Frames(2);
    // The message is built only when the check fails, that is with at least one error in the list,
    // so front() has an element then.
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

}  // namespace
}  // namespace Game::Testing

namespace Game::Testing {
namespace {

TEST_F(GameUIRun, WhatTheHudShowsChangingIsReported) {
    std::vector<std::string> lines;
    // The subscription lasts as long as this object. The list is declared before it and so is
    // destroyed after it, which keeps the captured reference valid.
    Module::Subscription s = GameUI::onShown().Subscribe([&lines](const std::string& l) { lines.push_back(l); });
    GameUI* hud = Hud();
    hud->WeaponBtnDown();
    hud->CloseWeaponSelect();
    // Stops the test here if too little was reported, because front() needs an element.
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines.front(), "quick-select open");
    // Searched for anywhere in the list, as other reports may come between the opening and the
    // closing or after them.
    EXPECT_NE(std::find(lines.begin(), lines.end(), "quick-select closed"), lines.end());
}

}  // namespace
}  // namespace Game::Testing
