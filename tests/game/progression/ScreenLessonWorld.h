#pragma once
// A real game for the lessons that walk through the HUD and the in-level screens: booted with
// only the lessons under test still open (every other one has its completion row before the
// registry starts), then the first level with every system and the HUD. It journals the lesson
// events and offers the taps, the hint reads and the completion rows the walk-throughs check.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <initializer_list>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/native/NativeSide.h"
#include "engine/ui/UIDriver.h"
#include "framework/data/DataMgr.h"
#include "framework/data/tables/ProgressSaveTables.h"
#include "framework/events/EventCenter.h"
#include "framework/native/Analytics.h"
#include "framework/ui/UICommpont.h"
#include "framework/ui/UIController.h"
#include "game/level/EventKey.h"
#include "game/player/WeaponEntity.h"
#include "game/player/WeaponManager.h"
#include "game/progression/Teaching.h"
#include "game/progression/TeachingManager.h"
#include "game/progression/TeachingMaskUI.h"
#include "game/screens/HudRunWorld.h"

namespace Game::Testing {

class ScreenLessonWorld : public HudRunWorld {
public:
    static constexpr const char* Windows = "UIRoot/Canvas/Windows/";

    // Boots later, in the test (the lessons and the save are set up before the registry runs).
    void SetUp() override { LevelRunWorld::SetUp(); }
    void TearDown() override {
        lessonEvents.clear();
        TeachingManager::Reset();
        Module::Analytics::SetTextLoader(nullptr);
        HudRunWorld::TearDown();
    }

    // The analytics event every shipped rule file gains for a completed lesson's report
    // (CompleteTeach with the lesson's name in the first level): "teach_<name>".
    static constexpr int32_t CompleteTeach = 21;
    static std::string CompletionEvent(TeachingName name) { return "teach_" + ToString(name); }
    // The event went out once on every back end whose rules were loaded.
    static ::testing::AssertionResult SentOnce(const std::string& event) {
        size_t sent = 0;
        for (const auto& call : engine::NativeSide::Calls())
            if (call.method == "OnEvent" && !call.args.empty() && call.args.front() == event) ++sent;
        const size_t backEnds = Module::Analytics::plantForms().size();
        if (backEnds > 0 && sent == backEnds) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << event << " sent " << sent << " times for " << backEnds << " back ends";
    }

    // Boots to the opening screen with only `open` lessons not complete; `beforeRegistry` runs
    // right before the registry's start-up step.
    void BootWith(std::initializer_list<TeachingName> open, std::function<void()> beforeRegistry = {}) {
        const std::set<TeachingName> keep(open);
        Module::Analytics::SetTextLoader([keep](const std::string& path, std::function<void(std::optional<std::string>)> done) {
            Module::Analytics::LoadBundleText(path, [keep, done](std::optional<std::string> text) {
                const size_t list = text ? text->find("\"info\": [") : std::string::npos;
                if (list != std::string::npos) {
                    std::string rules;
                    for (TeachingName name : keep)
                        rules += "{\"eventID\": \"" + CompletionEvent(name) + "\", \"type\": " + std::to_string(CompleteTeach) +
                                 ", \"MissionID\": 17001, \"targetID\": \"" + ToString(name) + "\", \"maxSendCount\": -1},";
                    text->insert(list + 9, rules);
                }
                done(std::move(text));
            });
        });
        subscriptions.push_back(GamePlay::onStartUpProgress().Subscribe([keep, beforeRegistry](const Module::StartUpProgress& p) {
            if (p.done || p.name != "TeachingManager.Init") return;
            for (int32_t value = 0; value <= 10; ++value) {
                const auto name = static_cast<TeachingName>(value);
                if (keep.contains(name)) continue;
                auto row = std::make_shared<Module::TeachingSaveData>();
                row->teachingName = ToString(name);
                row->station = 1;
                Module::DataMgr::Instance().GetSqlService<Module::TeachingSaveData>().Insert(row);
            }
            if (beforeRegistry) beforeRegistry();
        }));
        subscriptions.push_back(Module::EventCenter::Subscribe(EventKey::GameTeachStart, [this](TeachingName n) {
            lessonEvents.push_back("start " + ToString(n));
        }));
        subscriptions.push_back(Module::EventCenter::Subscribe(EventKey::GameTeachComplete, [this](TeachingName n) {
            lessonEvents.push_back("complete " + ToString(n));
        }));
        Booted();
    }
    // The first level with its HUD open and settled.
    bool InLevel() {
        if (!Run(EnterNodeType::Restart)) return false;
        if (!RunUntil([] { return Hud() != nullptr && !Module::UIController::Instance().isBusy; })) return false;
        Frames(2);
        return true;
    }
    // Frames until nothing is queued, running or frozen in the window manager.
    bool Idle() {
        return RunUntil([] {
            Module::UIController& ui = Module::UIController::Instance();
            return !ui.isBusy && ui.readyOpenWindow().empty() && ui.readyCloseWin().empty() && !Module::UICommpont::isFreezed();
        });
    }
    // A finger on the object at the path, then a frame.
    void Tap(const std::string& path) {
        ASSERT_TRUE(engine::UIDriver::Tap(path)) << path;
        Frames(1);
    }
    static std::string Win(const std::string& path) { return std::string(Windows) + path; }
    // The view of the open window, or null.
    template <class T>
    static T* View(const std::string& win) {
        const Module::UIObjectPtr record = Module::UIController::Instance().Get(win);
        return record ? dynamic_cast<T*>(record->viewBase()) : nullptr;
    }
    // Frames until the lesson shows exactly `hints` (see HintsShown).
    bool Shows(TeachingName name, const std::string& hints, int limit = 600) {
        return RunUntil([name, hints] { return HintsShown(name) == hints; }, limit);
    }
    // Real seconds from now until the lesson shows its first hint (negative when it never does).
    float SecondsToFirstHint(TeachingName name) {
        const double from = engine::Time::realtimeSinceStartupAsDouble();
        if (!Shows(name, "0")) return -1;
        return static_cast<float>(engine::Time::realtimeSinceStartupAsDouble() - from);
    }

    // The player obtains the weapon as a reward grants it.
    static void Grant(int32_t weaponId) { WeaponManager::GetEntity(weaponId)->GetReward(1, 0, {}, Module::RewardFlag::None); }
    static Teaching& Lesson(TeachingName name) { return *TeachingManager::Get(name); }
    static bool BackKey() { return Module::UIController::Instance().canPhysiceback(); }
    static bool MaskShown() {
        const TeachingMaskUI* mask = TeachingMaskUI::Instance();
        return mask && mask->gameObject()->activeInHierarchy();
    }
    // The hint children shown, by index ("" when the panel itself is hidden).
    static std::string HintsShown(TeachingName name) {
        const engine::Transform* panel = Lesson(name).labelPre();
        if (!panel || !panel->gameObject()->activeInHierarchy()) return "";
        std::string shown;
        for (int32_t i = 0; i < panel->childCount(); ++i)
            if (panel->GetChild(i)->gameObject()->activeSelf()) shown += std::to_string(i);
        return shown;
    }
    // The completion rows as "name|station".
    static std::vector<std::string> Rows(TeachingName name) {
        std::vector<std::string> rows;
        for (const auto& row : Module::DataMgr::Instance().GetSqlService<Module::TeachingSaveData>().tableList())
            if (row->teachingName.value_or("") == ToString(name)) rows.push_back(ToString(name) + "|" + std::to_string(row->station));
        return rows;
    }

    std::vector<std::string> lessonEvents;
};

}  // namespace Game::Testing
