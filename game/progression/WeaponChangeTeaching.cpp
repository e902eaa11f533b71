/*
 * Gathers several events into one start test, then runs a single step that has the player tap the
 * weapon button. The handlers decide nothing beyond the prerequisite flag; the test itself reads
 * the level, the weapons and the talents afresh, so it does not matter which event comes last.
 * Once started, the step waits for the HUD, and its tap handler completes the lesson before
 * passing the click on.
 */
#include "game/progression/WeaponChangeTeaching.h"

#include <memory>

#include "engine/ui/RectTransform.h"
#include "framework/time/Async.h"
#include "framework/time/RunTimeAction.h"
#include "game/level/BattleController.h"
#include "game/level/EventKey.h"
#include "game/player/GameWeaponManager.h"
#include "game/player/GiftCtrl.h"
#include "game/progression/TeachingMaskUI.h"
#include "game/screens/GameUI.h"

namespace Game {

void WeaponChangeTeaching::Register() {
    TeachingManager::RegisterKind(TeachingName::WeaponChange, [](TeachingName n) { return std::make_unique<WeaponChangeTeaching>(n); });
}

void WeaponChangeTeaching::InitTeaching() {
    Teaching::InitTeaching();
    if (IsComplete()) return;
    // Covers an upgrade lesson completed before this point; a later completion is caught by the
    // GameTeachComplete listener below.
    giftTeachingComlete = TeachingManager::CompleteTeaching(TeachingName::WeaponUpgrade);
    // The level's player takes the weapon in its own handler of the same event: count it a frame later.
    Listen(EventKey::OnGetWeapon, [this](int32_t) { TryStartAfterFrame(); });
    Listen(EventKey::OnStudyGift, [this](Gift*) { TryStart(); });
    TrackWindow(s_GameUI, &gameUIOpen);
    Listen(EventKey::GameTeachComplete, [this](TeachingName done) {
        // The flag is set before the try, which would otherwise fail on it. Another lesson's
        // completion leads to a try as well, but leaves the flag as it was.
        if (done == TeachingName::WeaponUpgrade) giftTeachingComlete = true;
        TryStart();
    });
    Listen(EventKey::OnPlayerComplete, [this] {
        if (giftTeachingComlete) TryStart();
    });
}

void WeaponChangeTeaching::AppendSteps() {
    sequence().Add(std::make_shared<Module::RunTimeAction>([this] { Step01(); }));
}

void WeaponChangeTeaching::TryStart() {
    // Makes surplus calls harmless: once the lesson has left None, further events end here.
    if (teachState != TeachState::None || !giftTeachingComlete) return;
    if (!BattleController::HasInstance() || BattleController::Instance().gameStation() != GameStation::Battle) return;
    const GameWeaponManager* weapons = GameWeaponManager::Current();
    const GiftCtrl* gifts = GiftCtrl::Current();
    // Either count is enough: 3 weapons and no skill talent start the lesson, as do 1 weapon and 2
    // talents, while 2 weapons and 1 talent do not. A missing manager counts as not enough.
    const bool manyWeapons = weapons && weapons->ownWeapon.size() > 2;
    const bool manySkills = gifts && gifts->skillGift.size() > 1;
    if (manyWeapons || manySkills) StartTeaching(true);
}

engine::Routine WeaponChangeTeaching::TryStartAfterFrame() {
    co_await Module::Async::WaitForEndOfFrame(waitOwner());
    TryStart();
}

engine::Routine WeaponChangeTeaching::Step01() {
    // The window opens before its view has loaded: wait for both.
    co_await Module::Async::WaitUntil([this] { return gameUIOpen && GameUIView(); }, waitOwner());
    GameUI* hud = GameUIView();
    TeachingMaskUI* mask = TeachingMaskUI::Instance();
    if (!hud || !hud->weaponBtn.Get() || !mask) co_return;
    TakeLevelLocks();
    Module::EventCenter::Dispatch(EventKey::GameTeachStart, teachingName());
    gameUI = hud;
    hud->weaponBtn->OnActive(true);
    mask->OpenMask();
    mask->AddClickAction([this] { OnClickWeapon(); }, engine::RectTransform::Of(hud->weaponBtn->gameObject()));
    ShowPanel(true);
    ShowHint(0, true);
    AddTeachCanvas(hud->weaponBtn->gameObject());
}

void WeaponChangeTeaching::OnClickWeapon() {
    if (TeachingMaskUI* mask = TeachingMaskUI::Instance()) {
        mask->CloseMask();
        mask->ClearAction();
    }
    GameUI* hud = gameUI.Get();
    // Read before NextTeachingStep, so the click below does not depend on gameUI, which OnDisarm
    // empties.
    Module::UIBtnBase* weapon = hud ? hud->weaponBtn.Get() : nullptr;
    if (weapon) RemoveTeachCanvas(weapon->gameObject());
    NextTeachingStep("Click weaponBTn");
    if (weapon) weapon->Click();
    ShowPanel(false);
    ShowHint(0, false);
}

}  // namespace Game
