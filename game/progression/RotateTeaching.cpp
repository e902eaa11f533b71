/*
 * Runs a two-step lesson, looking and then moving, driven by drag callbacks on the HUD's two
 * sticks. Each step adds a callback, which at its end removes itself, undoes its screen changes
 * and calls NextTeachingStep. gameUI is set in the first step and used by everything after it.
 * m_dragKey holds one key at a time, so the look callback has to be removed before the move
 * callback is added.
 */
#include "game/progression/RotateTeaching.h"

#include <memory>

#include "framework/time/Async.h"
#include "framework/time/RunTimeAction.h"
#include "game/level/EventKey.h"
#include "game/player/PlayerStation.h"
#include "game/progression/TeachingMaskUI.h"
#include "game/screens/GameUI.h"
#include "game/screens/TopBtnsGroup.h"

namespace Game {

RotateTeaching::RotateTeaching(TeachingName name) : Teaching(name) {}

void RotateTeaching::Register() {
    TeachingManager::RegisterKind(TeachingName::MoveTeaching, [](TeachingName n) { return std::make_unique<RotateTeaching>(n); });
}

void RotateTeaching::InitTeaching() {
    Teaching::InitTeaching();
    if (IsComplete()) return;
    Listen(EventKey::EnterBattle, [this] { OnEnterBattle(); });
    TrackWindow(s_GameUI, &gameUIOpen);
}

void RotateTeaching::AppendSteps() {
    // The order is fixed: MoveTeach does not wait for the HUD itself but relies on the gameUI that
    // RotateTeach has set.
    sequence().Add(std::make_shared<Module::RunTimeAction>([this] { RotateTeach(); }));
    sequence().Add(std::make_shared<Module::RunTimeAction>([this] { MoveTeach(); }));
}

// Puts the lesson's state back to its start values, so that an old drag sum or flag cannot end a
// new run early. gameUIOpen is left alone, as it follows the window and not the lesson.
void RotateTeaching::OnDisarm() {
    gameUI = nullptr;
    rotateTemp = {};
    rotateComplete = false;
    moveComplete = false;
    m_dragKey = {};
}

void RotateTeaching::OnEnterBattle() {
    if (teachState == TeachState::None) StartTeaching(true);
}

engine::Routine RotateTeaching::RotateTeach() {
    // Holds for as long as the player is in the Story station, even when the HUD is ready.
    co_await Module::Async::WaitUntil([this] { return gameUIOpen && GameUIView() && !PlayerIn(PlayerStation::Story); }, waitOwner());
    GameUI* hud = GameUIView();
    TeachingMaskUI* mask = TeachingMaskUI::Instance();
    if (!hud || !hud->rightJoyStick.Get() || !mask) co_return;
    TakeLevelLocks();
    gameUI = hud;
    m_dragKey = hud->rightJoyStick->AddDrag([this](engine::Vector2 p, engine::Vector2 m, float t) { OnRotate(p, m, t); });
    mask->OpenMask();
    // Only the look of the mask changes: it is open but unseen. OnMove puts the dark value back.
    mask->SetAlpha(0);
    SetTeachParent(hud->rightJoyStick->transform(), mask->transform());
    ShowPanel(true);
    ShowHint(0, true);
}

void RotateTeaching::OnRotate(engine::Vector2, engine::Vector2 movement, float) {
    // The movements are added as vectors, so opposite drags cancel out: 60 right and 60 left give
    // 0, while 80 right and 70 up give a length of about 106 and end the step.
    rotateTemp = rotateTemp + movement;
    if (rotateTemp.magnitude() <= RotateDistance || rotateComplete) return;
    rotateComplete = true;
    if (GameUI* hud = gameUI.Get(); hud && hud->rightJoyStick.Get()) {
        // Must come before NextTeachingStep, since MoveTeach overwrites m_dragKey with the key of
        // the other stick.
        hud->rightJoyStick->RemoveDrag(m_dragKey);
        ReturnTeachParent(hud->rightJoyStick->transform());
    }
    NextTeachingStep("RotateTeaching");
    ShowHint(0, false);
}

void RotateTeaching::MoveTeach() {
    GameUI* hud = gameUI.Get();
    if (!hud || !hud->leftJoyStick.Get()) return;
    if (TopBtnsGroup* row = hud->topBtnsGroup.Get()) row->gameObject()->SetActive(false);
    m_dragKey = hud->leftJoyStick->AddDrag([this](engine::Vector2 p, engine::Vector2 m, float t) { OnMove(p, m, t); });
    engine::Transform* stick = hud->leftJoyStick->transform();
    SetMaskParent(stick, stick->parent());
    ShowHint(1, true);
}

void RotateTeaching::OnMove(engine::Vector2, engine::Vector2, float) {
    if (moveComplete) return;
    GameUI* hud = gameUI.Get();
    if (hud) {
        if (TopBtnsGroup* row = hud->topBtnsGroup.Get()) row->gameObject()->SetActive(true);
    }
    if (TeachingMaskUI* mask = TeachingMaskUI::Instance()) {
        mask->CloseMask();
        // MeleeAttackTeaching opens the same mask without setting an alpha, so the dark value has
        // to be restored here.
        mask->SetAlpha(TeachingMaskUI::DarkAlpha);
    }
    // Set before the step is advanced, so a further drag call during or after that cannot advance
    // the sequence twice.
    moveComplete = true;
    if (hud && hud->leftJoyStick.Get()) hud->leftJoyStick->RemoveDrag(m_dragKey);
    NextTeachingStep("MoveTeaching");
    ShowPanel(false);
    ShowHint(1, false);
    ReturnMaskParent();
}

}  // namespace Game
