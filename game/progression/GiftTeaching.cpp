/*
 * Queues the lesson as five actions and starts it when the gloves are already owned or are picked
 * up. The first three steps are routines that wait on flags kept by TrackWindow; the last two run
 * straight through, because the talent screen is open by then. A step arms a tap on one widget,
 * and the tap handlers written here clean up their highlight and hint before calling
 * NextTeachingStep. The back key is held from the second step until the last tap is armed.
 */
#include "game/progression/GiftTeaching.h"

#include <memory>

#include "engine/ui/Toggle.h"
#include "framework/time/Async.h"
#include "framework/time/RunTimeAction.h"
#include "game/level/EventKey.h"
#include "game/player/PlayerStation.h"
#include "game/player/WeaponEntity.h"
#include "game/player/WeaponManager.h"
#include "game/progression/TeachingMaskUI.h"
#include "game/screens/GiftUI.h"
#include "game/screens/SaveAndGiftUI.h"

namespace Game {
namespace {

// The fourth branch's configuration, or null when the layout has fewer branches.
GiftUI::GiftUIConfig* FourthBranch(GiftUI* screen) {
    // Needs more than 3 entries, so four or more. The result points into the screen's own
    // container, so each step fetches it afresh rather than keeping it.
    return screen && screen->giftUIConfigs.size() > GiftTeaching::Branch ? &screen->giftUIConfigs[GiftTeaching::Branch] : nullptr;
}

}  // namespace

GiftTeaching::GiftTeaching(TeachingName name) : ScreenTeaching(name) {}

void GiftTeaching::Register() {
    TeachingManager::RegisterKind(TeachingName::GiftTeaching, [](TeachingName n) { return std::make_unique<GiftTeaching>(n); });
}

void GiftTeaching::InitTeaching() {
    Teaching::InitTeaching();
    // A completed lesson sets up no listener and no window tracking.
    if (IsComplete()) return;
    Listen(EventKey::OnGetWeapon, [this](int32_t id) { OnGetWeapon(id); });
    TrackWindow(s_GameUI, &gameUIOpen);
    TrackWindow(s_Save, &saveUIOpen);
    TrackWindow(s_GiftUI, &giftUIOpen);
    // Gloves owned before this point raise no new pickup event, so ownership is also checked once
    // here.
    const WeaponEntity* gloves = WeaponManager::GetEntity(GlovesId);
    if (gloves && gloves->isGet()) StartTeaching(true);
}

// The order of these calls is the order of the lesson; each later step counts on the window opened
// by an earlier one.
void GiftTeaching::AppendSteps() {
    sequence().Add(std::make_shared<Module::RunTimeAction>([this] { Step01(); }));
    sequence().Add(std::make_shared<Module::RunTimeAction>([this] { Step02(); }));
    sequence().Add(std::make_shared<Module::RunTimeAction>([this] { Step03(); }));
    sequence().Add(std::make_shared<Module::RunTimeAction>([this] { Step04(); }));
    sequence().Add(std::make_shared<Module::RunTimeAction>([this] { Step05(); }));
}

void GiftTeaching::OnGetWeapon(int32_t weaponID) {
    // The state test keeps a repeated pickup event from restarting a lesson that has already
    // begun.
    if (weaponID == GlovesId && teachState == TeachState::None) StartTeaching(true);
}

engine::Routine GiftTeaching::Step01() {
    // An open HUD is not enough: during a story the player could not follow the lesson, so both
    // conditions must hold at the same moment.
    co_await Module::Async::WaitUntil([this] { return gameUIOpen && !PlayerIn(PlayerStation::Story); }, waitOwner());
    ArmHudUpgradeButton();
}

engine::Routine GiftTeaching::Step02() {
    co_await Module::Async::WaitUntil([this] { return saveUIOpen; }, waitOwner());
    // Held only once the hub is open, so that back cannot close the windows the next steps depend
    // on. Step05 releases it.
    TeachingManager::HoldBackKey(teachingName());
    SaveAndGiftUI* hub = View<SaveAndGiftUI>(s_Save);
    ArmClick(1, hub ? hub->giftBtn.Get() : nullptr, "Click giftBtn");
}

engine::Routine GiftTeaching::Step03() {
    co_await Module::Async::WaitUntil([this] { return giftUIOpen; }, waitOwner());
    GiftUI::GiftUIConfig* branch = FourthBranch(View<GiftUI>(s_GiftUI));
    engine::Toggle* tab = branch ? branch->toggle.Get() : nullptr;
    if (!tab) co_return MissingWidget("giftUIConfigs[3].toggle");
    // The tap comes at some later time, when the screen may be gone, so the handler keeps a Ref
    // and resolves it again instead of holding the raw pointer.
    const engine::Ref<engine::Toggle> toggle(tab);
    ArmTap(2, tab->gameObject(), [this, toggle] {
        TeachingMaskUI::Instance()->ClearAction();
        if (engine::Toggle* t = toggle.Get()) {
            RemoveTeachCanvas(t->gameObject());
            t->SetIsOn(true);  // the screen shows the branch and selects its next talent
        }
        ShowHint(2, false);
        NextTeachingStep("Click kejiToggle");
    });
}

void GiftTeaching::Step04() {
    GiftUI::GiftUIConfig* branch = FourthBranch(View<GiftUI>(s_GiftUI));
    // front() on an empty list is undefined, hence the check for items first; an empty branch is
    // reported as a missing widget.
    GiteUIItem* cell = branch && !branch->items.empty() ? branch->items.front().Get() : nullptr;
    if (!cell) return MissingWidget("giftUIConfigs[3].items[0]");
    const engine::Ref<GiteUIItem> item(cell);
    // Only moves on: the talent to learn is the one the branch selected.
    ArmTap(3, cell->gameObject(), [this, item] {
        TeachingMaskUI::Instance()->ClearAction();
        if (GiteUIItem* i = item.Get()) RemoveTeachCanvas(i->gameObject());
        ShowHint(3, false);
        NextTeachingStep("Click gift");
    });
}

void GiftTeaching::Step05() {
    GiftUI* screen = View<GiftUI>(s_GiftUI);
    Module::UIBtnBase* study = screen ? screen->studyBtn.Get() : nullptr;
    if (!study) return MissingWidget("studyBtn");
    const engine::Ref<Module::UIBtnBase> button(study);
    ArmTap(4, study->gameObject(), [this, button] {
        TeachingMaskUI* mask = TeachingMaskUI::Instance();
        mask->CloseMask();
        mask->ClearAction();
        if (Module::UIBtnBase* b = button.Get()) {
            RemoveTeachCanvas(b->gameObject());
            // Fires the button's own click listeners, so studying takes the same path as an
            // ordinary press. If the button is gone, nothing is studied but the lesson still moves
            // on.
            b->click.Invoke();  // the screen's study action
        }
        ShowPanel(false);
        ShowHint(4, false);
        NextTeachingStep("Click studyBtn");
    });
    // Runs as soon as the tap is armed, not when it happens, so back works again while the tap is
    // still awaited.
    TeachingManager::ReleaseBackKey(teachingName());
}

}  // namespace Game
