/*
 * Runs a one-step lesson around the HUD's melee button. InitTeaching subscribes to the events, and
 * a matching command calls StartTeaching. Step01 waits for the HUD, changes the screen and leaves
 * a click action on the mask; the tap lands in OnClickMelee, which undoes those changes and
 * advances the sequence before it passes the press on to the button. gameUI carries the HUD from
 * the one to the other.
 */
#include "game/progression/MeleeAttackTeaching.h"

#include <memory>

#include "engine/ui/RectTransform.h"
#include "framework/core/GameDebug.h"
#include "framework/time/Async.h"
#include "framework/time/RunTimeAction.h"
#include "game/level/EventKey.h"
#include "game/level/PropsBase.h"
#include "game/level/PropsCreator.h"
#include "game/player/Player.h"
#include "game/progression/CombatTeachingTurn.h"
#include "game/progression/TeachingMaskUI.h"
#include "game/screens/GameUI.h"

namespace Game {
namespace {

// The prop of the first living spawner with that id, or null.
PropsBase* SpawnedProp(int32_t id) {
    for (PropsCreator* creator : PropsCreator::editorList())
        if (creator && creator->id == id) return creator->prop();
    return nullptr;
}

}  // namespace

void MeleeAttackTeaching::Register() {
    TeachingManager::RegisterKind(TeachingName::MeleeAttack, [](TeachingName n) { return std::make_unique<MeleeAttackTeaching>(n); });
}

void MeleeAttackTeaching::InitTeaching() {
    Teaching::InitTeaching();
    // A completed lesson subscribes to nothing, so a later command cannot start it.
    if (IsComplete()) return;
    // Read once here and kept current by the listener below, since the talent lesson can be
    // completed while this one is still waiting.
    giftTeachingComlete = TeachingManager::CompleteTeaching(TeachingName::GiftTeaching);
    Listen(EventKey::TeachEvent, [this](const std::string& arg) { GetEvent(arg); });
    TrackWindow(s_GameUI, &gameUIOpen);
    Listen(EventKey::GameTeachComplete, [this](TeachingName done) {
        if (done == TeachingName::GiftTeaching) giftTeachingComlete = true;
    });
}

void MeleeAttackTeaching::AppendSteps() {
    sequence().Add(std::make_shared<Module::RunTimeAction>([this] { Step01(); }));
}

void MeleeAttackTeaching::GetEvent(const std::string& arg) {
    // A command that comes before the talent lesson is complete is dropped, not remembered. The
    // state test keeps a repeated "5000" from starting a lesson that is already under way.
    if (arg == StartArg && giftTeachingComlete && teachState == TeachState::None) StartTeaching(true);
}

engine::Routine MeleeAttackTeaching::Step01() {
    // The window opens before its view has loaded: wait for both.
    co_await Module::Async::WaitUntil([this] { return gameUIOpen && GameUIView(); }, waitOwner());
    GameUI* hud = GameUIView();
    TeachingMaskUI* mask = TeachingMaskUI::Instance();
    // Checked before TakeLevelLocks, so leaving here takes no lock and opens no mask.
    if (!hud || !hud->meleeBtn.Get() || !mask) co_return;
    TakeLevelLocks();
    PropsBase* prop = SpawnedProp(FacedSpawnerId);
    Player* player = CurrentPlayer();
    if (!prop) {
        Module::GameDebug::LogErrorFormat("{0}: no prop spawner with id {1} in this level, no turn", memberName(), FacedSpawnerId);
    } else if (player) {
        TurnPlayerTowards(*player, prop->transform()->position());
    }
    Module::EventCenter::Dispatch(EventKey::GameTeachStart, teachingName());
    gameUI = hud;
    hud->meleeBtn->OnActive(true);
    mask->OpenMask();
    mask->AddClickAction([this] { OnClickMelee(); }, engine::RectTransform::Of(hud->meleeBtn->gameObject()));
    ShowHint(0, true);
    ShowPanel(true);
    AddTeachCanvas(hud->meleeBtn->gameObject());
}

void MeleeAttackTeaching::OnClickMelee() {
    if (TeachingMaskUI* mask = TeachingMaskUI::Instance()) {
        mask->CloseMask();
        mask->ClearAction();
    }
    GameUI* hud = gameUI.Get();
    // Taken into a local before the step is advanced, because OnDisarm empties gameUI and the
    // press below still needs the button.
    Module::UIBtnBase* melee = hud ? hud->meleeBtn.Get() : nullptr;
    if (melee) RemoveTeachCanvas(melee->gameObject());
    NextTeachingStep("Click MeleeAttackBtn");
    // Pressed only after NextTeachingStep, so whatever the press sets off finds this step already
    // finished. Down and up follow each other in one call, so the button is not left held.
    if (melee) {
        melee->BtnDown();
        melee->BtnUp();
    }
    ShowHint(0, false);
    ShowPanel(false);
}

}  // namespace Game
