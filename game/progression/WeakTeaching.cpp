/*
 * Watches the placed player's states and, on the first weak one, runs a lesson of a single step
 * that points at the strength bar. Control passes from the placement event to a subscription on
 * that player, from there to the step that lifts the bar, and finally to the tap handler that
 * undoes the lift and completes the lesson. The lifted object is remembered between the last two.
 */
#include "game/progression/WeakTeaching.h"

#include <memory>

#include "engine/ui/Slider.h"
#include "framework/time/RunTimeAction.h"
#include "game/level/EventKey.h"
#include "game/player/Player.h"
#include "game/progression/TeachingMaskUI.h"
#include "game/screens/GameUI.h"
#include "game/screens/GameUIPlayerState.h"

namespace Game {

void WeakTeaching::Register() {
    TeachingManager::RegisterKind(TeachingName::StrengthTeaching, [](TeachingName n) { return std::make_unique<WeakTeaching>(n); });
}

void WeakTeaching::InitTeaching() {
    Teaching::InitTeaching();
    if (IsComplete()) return;
    Listen(EventKey::OnPlayerComplete, [this] { OnEnterBattle(); });
}

void WeakTeaching::AppendSteps() {
    sequence().Add(std::make_shared<Module::RunTimeAction>([this] { Step01(); }));
}

void WeakTeaching::OnEnterBattle() {
    Player* player = CurrentPlayer();
    // Assigning the member drops the previous player's subscription; with no current player an
    // empty one takes its place.
    m_station = player ? player->onAddStation.Subscribe([this](PlayerStation s) { OnAddStation(s); }) : Module::Subscription{};
}

void WeakTeaching::OnAddStation(PlayerStation station) {
    if (station == PlayerStation::Weak && teachState == TeachState::None) StartTeaching(true);
}

engine::SceneObject* WeakTeaching::SliderRect() const {
    GameUI* hud = GameUIView();
    GameUIPlayerState* state = hud ? hud->playerStateUI.Get() : nullptr;
    engine::Slider* slider = state ? state->strengthSlider.Get() : nullptr;
    // Takes the slider's parent so that the whole frame is lifted, and gives null if any link from
    // the HUD down is missing.
    engine::Transform* frame = slider ? slider->transform()->parent() : nullptr;
    return frame ? frame->gameObject() : nullptr;
}

void WeakTeaching::Step01() {
    TeachingMaskUI* mask = TeachingMaskUI::Instance();
    engine::SceneObject* bar = SliderRect();
    // Checked before the level locks are taken, so a missing mask or bar leaves none held.
    if (!mask || !bar) return;
    TakeLevelLocks();
    Module::EventCenter::Dispatch(EventKey::GameTeachStart, teachingName());
    mask->OpenMask();
    mask->AddClickAction([this] { OnClickSlider(); }, nullptr);
    ShowPanel(true);
    ShowHint(0, true);
    m_lifted = engine::Ref<engine::SceneObject>(bar);
    AddTeachCanvas(bar);
}

void WeakTeaching::OnClickSlider() {
    if (TeachingMaskUI* mask = TeachingMaskUI::Instance()) {
        mask->CloseMask();
        mask->ClearAction();
    }
    // Uses the remembered object, not a new SliderRect() lookup, so the canvas comes off the
    // object it was put on.
    if (engine::SceneObject* bar = m_lifted.Get()) RemoveTeachCanvas(bar);
    m_lifted = nullptr;
    NextTeachingStep("Click SliderRect");
    ShowPanel(false);
    ShowHint(0, false);
}

}  // namespace Game
