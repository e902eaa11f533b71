/*
 * Runs a one-step lesson: InitTeaching subscribes to the start command, GetEvent starts the
 * sequence, and Step01 waits for the HUD and arms the tap that leads to OnClickCrouch. A lesson
 * already complete subscribes to nothing.
 */
#include "game/progression/CrouchTeaching.h"

#include <memory>

#include "framework/time/Async.h"
#include "framework/time/RunTimeAction.h"
#include "game/level/EventKey.h"
#include "game/progression/TeachingMaskUI.h"
#include "game/screens/GameUI.h"

namespace Game {

CrouchTeaching::CrouchTeaching(TeachingName name) : Teaching(name) {}

void CrouchTeaching::Register() {
    TeachingManager::RegisterKind(TeachingName::CrouchTeaching, [](TeachingName n) { return std::make_unique<CrouchTeaching>(n); });
}

void CrouchTeaching::InitTeaching() {
    Teaching::InitTeaching();
    if (IsComplete()) return;
    Listen(EventKey::TeachEvent, [this](const std::string& arg) { GetEvent(arg); });
    TrackWindow(s_GameUI, &gameUIOpen);
}

void CrouchTeaching::AppendSteps() {
    sequence().Add(std::make_shared<Module::RunTimeAction>([this] { Step01(); }));
}

void CrouchTeaching::GetEvent(const std::string& arg) {
    // The state test keeps a repeated command from starting the lesson twice.
    if (arg == StartArg && teachState == TeachState::None) StartTeaching(true);
}

engine::Routine CrouchTeaching::Step01() {
    co_await Module::Async::WaitUntil([this] { return gameUIOpen && GameUIView(); }, waitOwner());
    GameUI* hud = GameUIView();
    // These checks come before the locks and the start event, so leaving here has neither locked
    // the level nor announced a lesson.
    if (!hud || !hud->crouchBtn.Get() || !TeachingMaskUI::Instance()) co_return;
    TakeLevelLocks();
    Module::EventCenter::Dispatch(EventKey::GameTeachStart, teachingName());
    gameUI = hud;
    hud->crouchBtn->OnActive(true);
    ArmTap(hud->crouchBtn->gameObject(), 0, [this] { OnClickCrouch(); });
}

void CrouchTeaching::OnClickCrouch() {
    if (TeachingMaskUI* mask = TeachingMaskUI::Instance()) {
        mask->CloseMask();
        mask->ClearAction();
    }
    GameUI* hud = gameUI.Get();
    Module::UIBtnBase* button = hud ? hud->crouchBtn.Get() : nullptr;
    if (button) RemoveTeachCanvas(button->gameObject());
    ShowPanel(false);
    ShowHint(0, false);
    NextTeachingStep("Click CrouchBtn");
    // The press comes last, once the mask is closed, the button is back on its own canvas and the
    // step has advanced.
    if (button) button->Click();
}

}  // namespace Game
