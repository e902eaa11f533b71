/*
 * Runs the running lesson as a single coroutine that both changes the screen and puts it back.
 * GetEvent starts the lesson on its command; Step01 waits for the HUD, prepares player and screen,
 * then waits again until the player is in the Running station. No member keeps the HUD between the
 * two waits, so it is fetched anew after each.
 */
#include "game/progression/RunTeaching.h"

#include <memory>

#include "framework/time/Async.h"
#include "framework/time/RunTimeAction.h"
#include "game/level/EventKey.h"
#include "game/player/Player.h"
#include "game/progression/TeachingMaskUI.h"
#include "game/screens/GameUI.h"
#include "game/screens/TopBtnsGroup.h"

namespace Game {

RunTeaching::RunTeaching(TeachingName name) : Teaching(name) {}

void RunTeaching::Register() {
    TeachingManager::RegisterKind(TeachingName::RunTeaching, [](TeachingName n) { return std::make_unique<RunTeaching>(n); });
}

void RunTeaching::InitTeaching() {
    Teaching::InitTeaching();
    if (IsComplete()) return;
    Listen(EventKey::TeachEvent, [this](const std::string& arg) { GetEvent(arg); });
    TrackWindow(s_GameUI, &gameUIOpen);
}

void RunTeaching::AppendSteps() {
    sequence().Add(std::make_shared<Module::RunTimeAction>([this] { Step01(); }));
}

void RunTeaching::GetEvent(const std::string& arg) {
    // The state test makes a repeated command harmless while the lesson is under way.
    if (arg == StartArg && teachState == TeachState::None) StartTeaching(true);
}

engine::Routine RunTeaching::Step01() {
    co_await Module::Async::WaitUntil([this] { return gameUIOpen && GameUIView(); }, waitOwner());
    GameUI* hud = GameUIView();
    TeachingMaskUI* mask = TeachingMaskUI::Instance();
    Player* player = CurrentPlayer();
    // Everything the step needs is checked before the locks are taken and the mask is opened, so
    // leaving here has changed nothing.
    if (!hud || !hud->leftJoyStick.Get() || !mask || !player) co_return;
    TakeLevelLocks();
    mask->OpenMask();
    mask->SetAlpha(0);
    if (player->isSquat) player->StandOrSquat();
    player->ChangeStrength(player->playerAtt.strength);
    Module::EventCenter::Dispatch(EventKey::GameTeachStart, teachingName());
    if (TopBtnsGroup* row = hud->topBtnsGroup.Get()) row->gameObject()->SetActive(false);
    engine::Transform* stick = hud->leftJoyStick->transform();
    SetMaskParent(stick, stick->parent());
    ShowPanel(true);
    ShowHint(0, true);
    // The station ends the lesson, not the drag: moving the stick without reaching Running keeps
    // it waiting.
    co_await Module::Async::WaitUntil([] { return PlayerIn(PlayerStation::Running); }, waitOwner());
    // The HUD and the mask may have gone during the wait, so the pointers from before it are not
    // used again.
    if (GameUI* still = GameUIView()) {
        if (TopBtnsGroup* row = still->topBtnsGroup.Get()) row->gameObject()->SetActive(true);
    }
    if (TeachingMaskUI* current = TeachingMaskUI::Instance()) {
        current->CloseMask();
        current->SetAlpha(TeachingMaskUI::DarkAlpha);
    }
    ShowHint(0, false);
    ShowPanel(false);
    NextTeachingStep("running");
    ReturnMaskParent();
}

}  // namespace Game
