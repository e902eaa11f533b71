/*
 * Teaches aiming and then attacking in two steps that share one mask and one remembered HUD. The
 * first step waits for the HUD, takes the level locks and opens the mask; the second only gives
 * the mask a new target, so it relies on the first having run. Each tap handler takes its button
 * down from above the mask, advances the sequence and then triggers the button itself.
 */
#include "game/progression/WeaponFireTeaching.h"

#include <memory>

#include "engine/ui/RectTransform.h"
#include "framework/time/Async.h"
#include "framework/time/RunTimeAction.h"
#include "game/level/EventKey.h"
#include "game/progression/TeachingMaskUI.h"
#include "game/screens/GameUI.h"
#include "game/screens/TopBtnsGroup.h"

namespace Game {

void WeaponFireTeaching::Register() {
    TeachingManager::RegisterKind(TeachingName::WeaponFire, [](TeachingName n) { return std::make_unique<WeaponFireTeaching>(n); });
}

void WeaponFireTeaching::InitTeaching() {
    Teaching::InitTeaching();
    if (IsComplete()) return;
    Listen(EventKey::OnGetWeapon, [this](int32_t id) { OnGetWeapon(id); });
    TrackWindow(s_GameUI, &gameUIOpen);
}

void WeaponFireTeaching::AppendSteps() {
    sequence().Add(std::make_shared<Module::RunTimeAction>([this] { Step01(); }));
    sequence().Add(std::make_shared<Module::RunTimeAction>([this] { Step02(); }));
}

void WeaponFireTeaching::OnGetWeapon(int32_t weaponID) {
    // The pistol's id is the one that counts, and getting it again after the lesson has started
    // changes nothing. The false leaves the level running.
    if (weaponID == PistolId && teachState == TeachState::None) StartTeaching(false);
}

engine::Routine WeaponFireTeaching::Step01() {
    // The window opens before its view has loaded: wait for both.
    co_await Module::Async::WaitUntil([this] { return gameUIOpen && GameUIView() && !PlayerIn(PlayerStation::Story); }, waitOwner());
    GameUI* hud = GameUIView();
    TeachingMaskUI* mask = TeachingMaskUI::Instance();
    if (!hud || !hud->aimBtn.Get() || !mask) co_return;
    TakeLevelLocks();
    Module::EventCenter::Dispatch(EventKey::GameTeachStart, teachingName());
    gameUI = hud;
    hud->aimBtn->OnActive(true);
    if (TopBtnsGroup* top = hud->topBtnsGroup.Get()) {
        if (top->storeBtn) top->storeBtn->OnActive(true);
        if (top->taskBtn) top->taskBtn->OnActive(true);
        // Placed after both buttons are shown, so that the grid is laid out with them.
        top->RefeshGridPos();
    }
    mask->OpenMask();
    mask->AddClickAction([this] { OnClickAim(); }, engine::RectTransform::Of(hud->aimBtn->gameObject()));
    ShowPanel(true);
    ShowHint(0, true);
    AddTeachCanvas(hud->aimBtn->gameObject());
}

void WeaponFireTeaching::OnClickAim() {
    // The mask stays open for the attack step. Its action must go before NextTeachingStep: cleared
    // later, it could take the next step's action with it.
    if (TeachingMaskUI* mask = TeachingMaskUI::Instance()) mask->ClearAction();
    GameUI* hud = gameUI.Get();
    Module::UIBtnBase* aim = hud ? hud->aimBtn.Get() : nullptr;
    if (aim) RemoveTeachCanvas(aim->gameObject());
    NextTeachingStep("Click AimBtn");
    if (aim) aim->Click();
    ShowHint(0, false);
}

void WeaponFireTeaching::Step02() {
    // No wait is needed, as step 1 stored the HUD; if it has been destroyed since, attack is null
    // and nothing is armed.
    GameUI* hud = gameUI.Get();
    TeachingMaskUI* mask = TeachingMaskUI::Instance();
    Module::UIBtnBase* attack = hud ? hud->attackBtn.Get() : nullptr;
    if (!attack || !mask) return;
    attack->OnActive(true);
    mask->AddClickAction([this] { OnClickAttack(); }, engine::RectTransform::Of(attack->gameObject()));
    ShowHint(1, true);
    AddTeachCanvas(attack->gameObject());
}

void WeaponFireTeaching::OnClickAttack() {
    if (TeachingMaskUI* mask = TeachingMaskUI::Instance()) {
        mask->CloseMask();
        mask->ClearAction();
    }
    GameUI* hud = gameUI.Get();
    Module::UIBtnBase* attack = hud ? hud->attackBtn.Get() : nullptr;
    if (attack) RemoveTeachCanvas(attack->gameObject());
    NextTeachingStep("Click AttackBtn");
    // The attack button gets a press, where the aim button got a full click.
    if (attack) attack->BtnDown();
    ShowPanel(false);
    ShowHint(1, false);
}

}  // namespace Game
