/*
 * Leads the player through three screens, from the HUD to the hub and on to the upgrade screen, to
 * upgrade the handgun. The start needs three things together: the fire lesson complete, the
 * handgun owned and enough cash; a cash change or the handgun's arrival triggers the test. After
 * that each step waits for its window's flag, set through TrackWindow, and arms the button that
 * leads on. The final tap performs the upgrade and completes the lesson.
 */
#include "game/progression/WeaponUpgradeTeaching.h"

#include <memory>

#include "engine/ui/Toggle.h"
#include "framework/time/Async.h"
#include "framework/time/RunTimeAction.h"
#include "game/commerce/MoneyInfo.h"
#include "game/level/EventKey.h"
#include "game/player/PlayerStation.h"
#include "game/player/WeaponEntity.h"
#include "game/player/WeaponManager.h"
#include "game/progression/TeachingMaskUI.h"
#include "game/screens/SaveAndGiftUI.h"
#include "game/screens/WeaponUpgradeUI.h"

namespace Game {

WeaponUpgradeTeaching::WeaponUpgradeTeaching(TeachingName name) : ScreenTeaching(name) {}

void WeaponUpgradeTeaching::Register() {
    TeachingManager::RegisterKind(TeachingName::WeaponUpgrade, [](TeachingName n) { return std::make_unique<WeaponUpgradeTeaching>(n); });
}

void WeaponUpgradeTeaching::InitTeaching() {
    Teaching::InitTeaching();
    if (IsComplete()) return;
    Listen(EventKey::OnGetWeapon, [this](int32_t id) { OnGetWeapon(id); });
    Listen(EventKey::GameTeachComplete, [this](TeachingName n) { OnTeachongComplete(n); });
    TrackWindow(s_GameUI, &gameUIOpen);
    TrackWindow(s_Save, &saveUIOpen);
    TrackWindow(s_UpgeadeUI, &upgradeUIOpen);
    m_moneyChanged = MoneyInfo::onMoneyChanged().Subscribe([this](MoneyType type, int32_t i) { OnMoneyChange(type, i); });
    // Here the flag stands for the fire lesson. It is read once for a completion that came
    // earlier; the GameTeachComplete listener sets it for a later one.
    if (TeachingManager::CompleteTeaching(TeachingName::WeaponFire)) giftTeachingComlete = true;
}

void WeaponUpgradeTeaching::AppendSteps() {
    sequence().Add(std::make_shared<Module::RunTimeAction>([this] { Step01(); }));
    sequence().Add(std::make_shared<Module::RunTimeAction>([this] { Step02(); }));
    sequence().Add(std::make_shared<Module::RunTimeAction>([this] { Step03(); }));
}

engine::Toggle* WeaponUpgradeTeaching::HandgunTab(WeaponUpgradeUI& screen) {
    // Prefers the tab configured for handguns, wherever it stands in the list. Without a live one
    // it falls back to the fixed position Tab, and to null when the list is too short for that.
    for (const WeaponUpgradeUI::ToggleConfig& config : screen.toggleConfigs)
        if (config.weaponType == Module::WeaponType::HandGun && config.toggle) return config.toggle.Get();
    return screen.toggleConfigs.size() > Tab ? screen.toggleConfigs[Tab].toggle.Get() : nullptr;
}

bool WeaponUpgradeTeaching::EnoughCash() {
    const MoneyInfo* cash = MoneyInfo::GetMoneyEntity(MoneyType::Cash);
    // Exactly CashNeeded is enough; a missing cash entry counts as too little.
    return cash && cash->count() >= CashNeeded;
}

bool WeaponUpgradeTeaching::HandgunOwned() {
    const WeaponEntity* handgun = WeaponManager::GetEntity(HandgunId);
    return handgun && handgun->isGet();
}

void WeaponUpgradeTeaching::OnTeachongComplete(TeachingName name) {
    // Only records the prerequisite: the lesson itself starts at the next cash change or when the
    // handgun is got.
    if (name == TeachingName::WeaponFire) giftTeachingComlete = true;
}

// The passed number is not used, since EnoughCash reads the current total. Cash changes during the
// lesson cannot restart it, because teachState is no longer None.
void WeaponUpgradeTeaching::OnMoneyChange(MoneyType type, int32_t) {
    if (type == MoneyType::Cash && EnoughCash() && HandgunOwned() && teachState == TeachState::None && giftTeachingComlete)
        StartTeaching(true);
}

void WeaponUpgradeTeaching::OnGetWeapon(int32_t weaponID) {
    // Ownership is not looked up here, as the event's id already says that the handgun was got.
    if (weaponID == HandgunId && teachState == TeachState::None && EnoughCash() && giftTeachingComlete) StartTeaching(true);
}

engine::Routine WeaponUpgradeTeaching::Step01() {
    co_await Module::Async::WaitforSecondsRealTime(StartDelay, waitOwner());
    // The HUD being open is not enough: the hint also waits until the player is in neither a story
    // scene nor the death state.
    co_await Module::Async::WaitUntil(
        [this] { return gameUIOpen && !PlayerIn(PlayerStation::Story) && !PlayerIn(PlayerStation::Death); }, waitOwner());
    ArmHudUpgradeButton();
}

engine::Routine WeaponUpgradeTeaching::Step02() {
    co_await Module::Async::WaitUntil([this] { return saveUIOpen; }, waitOwner());
    TeachingManager::HoldBackKey(teachingName());
    SaveAndGiftUI* hub = View<SaveAndGiftUI>(s_Save);
    Module::UIBtnBase* weapon = hub ? hub->weaponBtn.Get() : nullptr;
    // Made interactable before it is armed, so that the button can respond when the player is sent
    // to it.
    if (weapon) weapon->SetInteractable(true);
    ArmClick(1, weapon, "Click weaponBtn");
}

engine::Routine WeaponUpgradeTeaching::Step03() {
    co_await Module::Async::WaitUntil([this] { return upgradeUIOpen; }, waitOwner());
    WeaponUpgradeUI* screen = View<WeaponUpgradeUI>(s_UpgeadeUI);
    engine::Toggle* tab = screen ? HandgunTab(*screen) : nullptr;
    Module::UIBtnBase* upgrade = screen ? screen->upgradeBtn.Get() : nullptr;
    if (!tab || !upgrade) co_return MissingWidget("the handgun's tab or upgradeBtn");
    // Must come before the tap is armed: the upgrade button acts on the weapon shown, so another
    // tab would upgrade another weapon.
    tab->SetIsOn(true);  // the screen shows the handgun
    const engine::Ref<Module::UIBtnBase> button(upgrade);
    ArmTap(2, upgrade->gameObject(), [this, button] {
        TeachingMaskUI* mask = TeachingMaskUI::Instance();
        mask->CloseMask();
        mask->ClearAction();
        Module::UIBtnBase* b = button.Get();
        // If the button has been destroyed by now, the upgrade is skipped but the lesson still
        // completes.
        if (b) {
            b->Click();  // the screen upgrades the shown weapon by its own rules and price
            RemoveTeachCanvas(b->gameObject());
        }
        ShowPanel(false);
        ShowHint(2, false);
        // Comes last, so the upgrade has been requested and the hint hidden before the lesson
        // counts as complete.
        NextTeachingStep("Click pistol");
    });
}

}  // namespace Game
