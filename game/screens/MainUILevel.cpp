/*
 * Fills the level panel's items from their missions and handles their buttons. Build runs once
 * from Awake, wires the listeners and stores each item's mission, which the later handlers rely
 * on. The shared index holds the selected item: SeleceLevel moves it, enabling and disabling reset
 * it to 0, and EnterLevel starts whatever it points to. Unlocking goes through the mission's offer
 * and reports back later, when the item is updated in place.
 */
#include "game/screens/MainUILevel.h"

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "framework/assets/Language.h"
#include "framework/core/ExtendUtil.h"
#include "framework/data/LocalSave.h"
#include "framework/ui/CommonPopup.h"
#include "game/commerce/IapBag.h"
#include "game/commerce/IapResult.h"
#include "game/level/BattleController.h"
#include "game/level/Mission.h"

namespace Game {
namespace {

std::string Text(std::string_view key) { return Module::Language::GetContent(key); }

void ShowButton(const engine::Ref<Module::UIBtnBase>& button, bool shown) {
    if (Module::UIBtnBase* b = button.Get()) b->OnActive(shown);
}

void Enter(Mission* mission) {
    if (mission) BattleController::Instance().EnterBattle(mission, EnterNodeType::Restart);
}

}  // namespace

void MainUILevel::Awake() { Build(); }

void MainUILevel::Build() {
    // A second pass would add every listener again, and one tap would then run its handler twice.
    if (built_) return;
    built_ = true;
    const engine::Ref<MainUILevel> self(this);
    for (size_t n = 0; n < levelItems.size(); ++n) {
        const int32_t i = static_cast<int32_t>(n);
        LevelItem& item = levelItems[n];
        // Builds a click handler for one item: the item number and the member function are
        // captured by value, and the panel is looked up at click time so that a late click on a
        // destroyed panel is ignored.
        auto on = [self, i](void (MainUILevel::*handler)(int32_t)) {
            return [self, i, handler] {
                if (MainUILevel* level = self.Get()) (level->*handler)(i);
            };
        };
        if (Module::UIBtnBase* b = item.btn.Get()) b->AddListener(on(&MainUILevel::SeleceLevel));
        if (Module::UIBtnBase* b = item.startBtn.Get()) b->AddListener(on(&MainUILevel::EnterLevel));
        if (Module::UIBtnBase* b = item.rankBtn.Get()) b->AddListener([] {});
        if (Module::UIBtnBase* b = item.unlockBtn.Get()) b->AddListener(on(&MainUILevel::UnlockLevel));
        if (Module::UIBtnBase* b = item.lockTipBtn.Get()) b->AddListener(on(&MainUILevel::OnLockTipBtn));
        item.mission = Mission::Find(item.missionID);
        Mission* mission = item.mission;
        if (!mission) {
            // A layout item naming no known mission: nothing to show or start.
            engine::Log::Info("MainUILevel: item " + std::to_string(i) + " names no mission (" + std::to_string(item.missionID) + "); hidden");
            // The item keeps its place in the list, so the numbers of later items do not shift.
            // Its mission stays null, which Selected, EnterLevel and UnlockLevel all tolerate.
            if (Module::UIBtnBase* b = item.btn.Get()) b->gameObject()->SetActive(false);
            continue;
        }
        if (engine::Text* des = item.des.Get()) des->text = mission->des();
        const CommonStation station = mission->station();
        // The time label's parent is toggled rather than the label, so the whole time box
        // disappears until the mission is complete. The text below may already be set while the
        // box is hidden.
        if (engine::Text* time = item.time.Get())
            if (engine::Transform* panel = time->transform()->parent()) panel->gameObject()->SetActive(mission->isComplete());
        if (station != CommonStation::Locked) {
            if (engine::Text* time = item.time.Get()) time->text = Module::ExtendUtil::ToTimeShow(mission->time(), Text("1612"));
            for (const auto& icon : item.lockIcons)
                if (engine::SceneObject* o = icon.Get()) o->SetActive(false);
            if (engine::Image* image = item.levelIcon.Get()) image->color.a = 1;
            // An Unlocked mission shows the unlock button and not the start button: Unlocked means
            // that the offer can be taken, and start appears only for stations ordered after it.
            ShowButton(item.unlockBtn, station == CommonStation::Unlocked);
        }
        ShowButton(item.startBtn, station > CommonStation::Unlocked);
    }
}

void MainUILevel::OnEnable() {
    index = 0;
    if (!levelItems.empty())
        if (engine::SceneObject* o = levelItems[0].selectObj.Get()) o->SetActive(true);
}

// Clearing the mark here matters because OnEnable marks item 0 without looking at the others;
// otherwise two items could look selected on the next visit.
void MainUILevel::OnDisable() {
    if (index >= 0 && index < static_cast<int32_t>(levelItems.size()))
        if (engine::SceneObject* o = levelItems[static_cast<size_t>(index)].selectObj.Get()) o->SetActive(false);
    index = 0;
}

void MainUILevel::SeleceLevel(int32_t i) {
    if (i < 0 || i >= static_cast<int32_t>(levelItems.size())) return;
    // The old mark is cleared before the new one is set. With index 0, a tap on item 2 turns 0 off
    // and 2 on; a tap on item 0 turns it off and on again, so it stays marked.
    if (index >= 0 && index < static_cast<int32_t>(levelItems.size()))
        if (engine::SceneObject* o = levelItems[static_cast<size_t>(index)].selectObj.Get()) o->SetActive(false);
    index = i;
    if (engine::SceneObject* o = levelItems[static_cast<size_t>(i)].selectObj.Get()) o->SetActive(true);
}

Mission* MainUILevel::Selected() const {
    if (index < 0 || index >= static_cast<int32_t>(levelItems.size())) return nullptr;
    return levelItems[static_cast<size_t>(index)].mission;
}

// The argument is ignored: the selected item decides the level, whichever item's start button was
// pressed. With a save present the player is asked first.
void MainUILevel::EnterLevel(int32_t i) {
    (void)i;
    Mission* mission = Selected();
    if (!mission) return;
    if (!Module::LocalSave::hasSave()) {
        Enter(mission);
        return;
    }
    std::vector<Module::PupupOption> options;
    options.emplace_back(
        [mission] {
            // The old save is deleted only after the player agrees, and before the new battle is
            // entered; cancelling leaves it untouched.
            Module::LocalSave::DeleteFile();
            Enter(mission);
        },
        Text("702"));
    options.push_back(Module::PupupOption::Cancel(nullptr, Text("703")));
    Module::CommonPopup::Popup(Text("701"), Text("716"), nullptr, std::move(options));
}

void MainUILevel::OnLockTipBtn(int32_t i) {
    if (i < 0 || i >= static_cast<int32_t>(levelItems.size())) return;
    const Mission* mission = Mission::Find(levelItems[static_cast<size_t>(i)].missionID);
    if (!mission) return;
    if (mission->station() == CommonStation::Unlocked) {
        UnlockLevel(i);
    } else if (mission->station() == CommonStation::Locked) {
        // The tip's language key is 724 plus the item number, so item 0 reads "724" and item 2
        // reads "726". Reordering the items therefore changes which tip each one shows.
        Module::CommonPopup::Popup(Text("701"), Text(std::to_string(LockTipFirstKey + i)), nullptr,
                                   {Module::PupupOption(nullptr, Text("702"))});
    }
}

void MainUILevel::UnlockLevel(int32_t i) {
    if (i < 0 || i >= static_cast<int32_t>(levelItems.size())) return;
    LevelItem& item = levelItems[static_cast<size_t>(i)];
    if (item.unlocking || !item.mission) return;
    // The cast gives null both for a mission without an offer and for an offer of another type;
    // either way the attempt ends with a log line.
    auto bag = std::dynamic_pointer_cast<IapBag>(item.mission->unlockIap());
    if (!bag) {
        engine::Log::Info("MainUILevel: mission " + std::to_string(item.missionID) + " has no unlock offer");
        return;
    }
    // Set before the request so that a second tap cannot start the offer twice, and so that a
    // callback arriving at once can clear it properly.
    item.unlocking = true;
    const engine::Ref<MainUILevel> self(this);
    bag->GetReward(
        [self, i](const IapResultPtr& result) {
            MainUILevel* level = self.Get();
            if (!level || i >= static_cast<int32_t>(level->levelItems.size())) return;
            // The item is fetched again by number because a reference kept from before the request
            // would dangle if the list had been resized. Any result ends the running state, but
            // only Success changes the look.
            LevelItem& it = level->levelItems[static_cast<size_t>(i)];
            it.unlocking = false;
            if (result && result->result == IapResultMessage::Success) level->ShowUnlocked(it);
        },
        IapRewardFlag{});
}

// Changes only what is displayed; the mission's own station is not touched here.
void MainUILevel::ShowUnlocked(LevelItem& item) {
    for (const auto& icon : item.lockIcons)
        if (engine::SceneObject* o = icon.Get()) o->SetActive(false);
    if (engine::Image* image = item.levelIcon.Get()) image->color.a = 1;
    ShowButton(item.startBtn, true);
    ShowButton(item.unlockBtn, false);
}

void MainUILevel::GMRefreshUnlocked() {
    for (const auto& mission : Mission::missionList()) {
        if (mission->station() != CommonStation::Unlocked) continue;
        for (LevelItem& item : levelItems) {
            // Matching is by missionID, so several items naming the same mission are all updated.
            if (item.missionID != mission->id()) continue;
            if (engine::Image* image = item.levelIcon.Get()) image->color.a = 1;
            ShowButton(item.startBtn, true);
            ShowButton(item.unlockBtn, false);
        }
    }
}

}  // namespace Game
