/*
 * Runs a one-step lesson that starts from an event: OnAddAssMonster keeps the button and starts
 * the sequence, Step01 waits out the turn and arms the mask, and OnClickAss takes the display down
 * and ends the lesson. The three share the button through assBtn and look it up again at each use,
 * because it can disappear between them.
 */
#include "game/progression/AssTeaching.h"

#include <memory>

#include "engine/ui/RectTransform.h"
#include "framework/time/Async.h"
#include "framework/time/RunTimeAction.h"
#include "game/level/EventKey.h"
#include "game/monsters/Monster.h"
#include "game/player/AssExcuteBtnNode.h"
#include "game/player/Player.h"
#include "game/progression/CombatTeachingTurn.h"
#include "game/progression/TeachingMaskUI.h"

namespace Game {
namespace {

// The tappable part of the button, else the button itself.
engine::SceneObject* Tappable(AssExcuteBtn& btn) {
    Module::UIBtnBase* part = btn.btnBase.Get();
    return part ? part->gameObject() : btn.gameObject();
}

}  // namespace

void AssTeaching::Register() {
    TeachingManager::RegisterKind(TeachingName::AssTeaching, [](TeachingName n) { return std::make_unique<AssTeaching>(n); });
}

void AssTeaching::InitTeaching() {
    Teaching::InitTeaching();
    // A completed lesson does not subscribe, so later buttons cannot start it again.
    if (IsComplete()) return;
    Listen(EventKey::AddAssExMonster, [this](Monster* m, bool isAss, AssExcuteBtn* btn) { OnAddAssMonster(m, isAss, btn); });
}

void AssTeaching::AppendSteps() {
    sequence().Add(std::make_shared<Module::RunTimeAction>([this] { Step01(); }));
}

void AssTeaching::OnAddAssMonster(Monster*, bool isAss, AssExcuteBtn* btn) {
    // Once the lesson has left None, further buttons are ignored and assBtn keeps naming the one
    // it began with.
    if (!isAss || !btn || teachState != TeachState::None) return;
    assBtn = engine::Ref<AssExcuteBtn>(btn);
    StartTeaching(true);
}

engine::Routine AssTeaching::Step01() {
    teachState = TeachState::Teaching;
    teachingIndex = 1;
    TakeLevelLocks();
    Module::EventCenter::Dispatch(EventKey::GameTeachStart, teachingName());
    TeachingMaskUI* mask = TeachingMaskUI::Instance();
    if (mask) mask->OpenMask();
    AssExcuteBtn* btn = assBtn.Get();
    const Monster* monster = btn ? btn->monster.Get() : nullptr;
    if (Player* player = CurrentPlayer(); player && monster) {
        const engine::Vector3 at = monster->transform()->position();
        // The player's own height replaces the monster's, which keeps the turn level: a monster at
        // (4, 3, 5) and a player at height 1 give the point (4, 1, 5).
        TurnPlayerTowards(*player, {at.x, player->transform()->position().y, at.z});
    }
    co_await Module::Async::WaitforSecondsRealTime(TeachingTurnSeconds, waitOwner());
    // Pointers taken before the wait may be stale after it, so the button and the mask are both
    // fetched again.
    btn = assBtn.Get();
    mask = TeachingMaskUI::Instance();
    if (!btn || !mask) co_return;
    mask->AddClickAction([this] { OnClickAss(); }, engine::RectTransform::Of(Tappable(*btn)));
    ShowPanel(true);
    ShowHint(0, true);
    AddTeachCanvas(btn->gameObject());
}

void AssTeaching::OnClickAss() {
    if (TeachingMaskUI* mask = TeachingMaskUI::Instance()) {
        mask->ClearAction();
        mask->CloseMask();
    }
    AssExcuteBtn* btn = assBtn.Get();
    if (btn) RemoveTeachCanvas(btn->gameObject());
    ShowPanel(false);
    ShowHint(0, false);
    NextTeachingStep("Click AssBtn");
    // The lesson is closed before the kill runs. The local pointer is used here because assBtn is
    // cleared by OnDisarm when the lesson is disarmed.
    if (btn) btn->OnClick();
    assBtn = nullptr;
}

}  // namespace Game
