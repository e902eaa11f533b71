/*
 * Runs a lesson of two taps: a level event starts it, the first tap presses a HUD button, and the
 * second answers the message box that this press brings up. Each step is a coroutine that waits
 * for its screen, arms one tap and ends; the tap handler then calls NextTeachingStep, so the
 * sequence moves on with the player's tap and not with the coroutine's return. The first wait
 * polls the flag that TrackWindow was given.
 */
#include "game/progression/TipTeaching.h"

#include <memory>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/assets/Language.h"
#include "framework/time/Async.h"
#include "framework/time/RunTimeAction.h"
#include "framework/ui/CommonPopup.h"
#include "game/level/EventKey.h"
#include "game/progression/TeachingMaskUI.h"
#include "game/screens/GameUI.h"
#include "game/screens/TopBtnsGroup.h"

namespace Game {

TipTeaching::TipTeaching(TeachingName name) : ScreenTeaching(name) {}

void TipTeaching::Register() {
    TeachingManager::RegisterKind(TeachingName::TipTeaching, [](TeachingName n) { return std::make_unique<TipTeaching>(n); });
}

void TipTeaching::InitTeaching() {
    Teaching::InitTeaching();
    if (IsComplete()) return;
    Listen(EventKey::TeachEvent, [this](const std::string& arg) { GetEvent(arg); });
    TrackWindow(s_GameUI, &gameUIOpen);
}

void TipTeaching::AppendSteps() {
    sequence().Add(std::make_shared<Module::RunTimeAction>([this] { Step01(); }));
    sequence().Add(std::make_shared<Module::RunTimeAction>([this] { Step02(); }));
}

void TipTeaching::GetEvent(const std::string& arg) {
    // Any other argument is ignored, and so is a repeat of "5002" once the lesson has left None.
    if (arg == StartArg && teachState == TeachState::None) StartTeaching(true);
}

bool TipTeaching::QuestionShown() {
    const Module::CommonPopup* box = Module::CommonPopup::Instance();
    const engine::Text* content = box ? box->content.Get() : nullptr;
    // The shown text is compared with the key's text in the language in use, so an open box with
    // another question gives false, as does a missing box or content.
    return Module::CommonPopup::isPopup && content && content->text == Module::Language::GetContent(QuestionKey);
}

engine::Routine TipTeaching::Step01() {
    // Counted in real seconds because StartTeaching(true) pauses the level.
    co_await Module::Async::WaitforSecondsRealTime(StartDelay, waitOwner());
    co_await Module::Async::WaitUntil([this] { return gameUIOpen; }, waitOwner());
    GameUI* hud = GameUIView();
    TopBtnsGroup* top = hud ? hud->topBtnsGroup.Get() : nullptr;
    Module::UIBtnBase* tip = top ? top->tipBtn.Get() : nullptr;
    if (!tip) co_return MissingWidget("tipBtn");
    TakeLevelLocks();
    Module::EventCenter::Dispatch(EventKey::GameTeachStart, teachingName());
    tip->OnActive(true);
    if (Module::UIBtnBase* bag = top->bagBtn.Get()) bag->OnActive(true);
    top->RefeshGridPos();
    const engine::Ref<Module::UIBtnBase> button(tip);
    ArmTap(0, tip->gameObject(), [this, button] {
        // Drops this tap's action before step 2 adds its own, since actions accumulate; the mask
        // is not closed until the second tap.
        TeachingMaskUI::Instance()->ClearAction();
        Module::UIBtnBase* b = button.Get();
        if (b) RemoveTeachCanvas(b->gameObject());
        NextTeachingStep("Click TipBtn");  // step 2 waits for the question the click asks
        if (b) b->Click();
        ShowHint(0, false);
    });
}

engine::Routine TipTeaching::Step02() {
    co_await Module::Async::WaitUntil([] { return QuestionShown(); }, waitOwner());
    Module::CommonPopup* box = Module::CommonPopup::Instance();
    // Index 1 needs at least two entries: with a single button the option stays null and the step
    // ends in MissingWidget.
    engine::Button* option = box && box->buttons.size() > 1 ? box->buttons[1].button.Get() : nullptr;
    if (!option) co_return MissingWidget("the message box's second button");
    option->gameObject()->SetActive(true);
    const engine::Ref<engine::Button> button(option);
    ArmTap(1, option->gameObject(), [this, button] {
        TeachingMaskUI* mask = TeachingMaskUI::Instance();
        mask->CloseMask();
        mask->ClearAction();
        engine::Button* b = button.Get();
        if (b) RemoveTeachCanvas(b->gameObject());
        NextTeachingStep("Click PopBtn");  // complete before the option's own action
        if (b) b->onClick.Invoke();
        ShowPanel(false);
        ShowHint(1, false);
    });
}

}  // namespace Game
