#pragma once
// The lessons that walk through the HUD and the in-level screens, on the real game: booted with
// only the lessons under test still open (every other one has its completion row before the
// registry starts) and with an analytics rule per open lesson's completion report. Offers the
// taps, the hint reads and the completion rows the walk-throughs check.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/native/NativeSide.h"
#include "engine/ui/UIDriver.h"
#include "framework/data/DataMgr.h"
#include "framework/data/tables/ProgressSaveTables.h"
#include "framework/native/Analytics.h"
#include "framework/ui/UICommpont.h"
#include "framework/ui/UIController.h"
#include "game/player/WeaponEntity.h"
#include "game/player/WeaponManager.h"
#include "framework/ui/UIBtnBase.h"
#include "game/progression/TeachingRunWorld.h"
#include "game/shell/GamePlay.h"

namespace Game::Testing {

class ScreenLessonWorld : public TeachingRunWorld {
public:
    static constexpr const char* Windows = "UIRoot/Canvas/Windows/";
    // The analytics report of a completion.
    static constexpr int32_t CompleteTeach = 21;

    void TearDown() override {
        Module::Analytics::SetTextLoader(nullptr);
        TeachingRunWorld::TearDown();
    }

    // Boots with the registered lessons; only `open` ones are not complete, and each has a rule
    // sending CompletionEvent for its completion in the first level. `beforeRegistry` runs right
    // before the registry's start-up step.
    void BootWith(std::initializer_list<TeachingName> open, std::function<void()> beforeRegistry = {}) {
        const std::set<TeachingName> keep(open);
        Module::Analytics::SetTextLoader([keep](const std::string& path, std::function<void(std::optional<std::string>)> done) {
            Module::Analytics::LoadBundleText(path, [keep, done](std::optional<std::string> text) {
                const std::string list = "\"info\": [";
                const size_t at = text ? text->find(list) : std::string::npos;
                if (at != std::string::npos) {
                    std::string rules;
                    for (TeachingName name : keep)
                        rules += "{\"eventID\": \"" + CompletionEvent(name) + "\", \"type\": " + std::to_string(CompleteTeach) +
                                 ", \"MissionID\": 17001, \"targetID\": \"" + ToString(name) + "\", \"maxSendCount\": -1},";
                    text->insert(at + list.size(), rules);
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
        Start({});
    }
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
    // The player obtains the weapon as a reward grants it.
    static void Grant(int32_t weaponId) { WeaponManager::GetEntity(weaponId)->GetReward(1, 0, {}, Module::RewardFlag::None); }

    // The component T on the HUD's object at `path` (below the view), or null.
    template <class T>
    static T* Part(const char* path) {
        engine::Transform* t = Hud() ? Hud()->transform()->Find(path) : nullptr;
        return t ? t->gameObject()->GetComponent<T>() : nullptr;
    }
    // Shown: the button and every parent active.
    static bool Shown(const engine::Ref<Module::UIBtnBase>& btn) { return btn.Get() && btn->gameObject()->activeInHierarchy(); }
    static bool MaskShown() { return Mask() && Mask()->gameObject()->activeInHierarchy(); }
    // The mask closed and back at the place it had at creation.
    static bool MaskAtItsPlace() {
        const TeachingMaskUI* mask = Mask();
        return mask && !mask->gameObject()->activeSelf() && mask->transform()->parent() == mask->maskParent() &&
               mask->transform()->GetSiblingIndex() == mask->maskChildIndex();
    }
    // The hint children shown, by index ("" when the panel itself is hidden).
    static std::string HintsShown(TeachingName name) {
        engine::Transform* panel = Lesson(name).labelPre();
        if (!panel || !panel->gameObject()->activeInHierarchy()) return "";
        std::string shown;
        for (int32_t i = 0; i < panel->childCount(); ++i)
            if (HintShown(name, i)) shown += std::to_string(i);
        return shown;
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
    // The completion rows of the lesson as "name|station".
    static std::vector<std::string> Rows(TeachingName name) {
        std::vector<std::string> rows;
        for (const auto& row : Module::DataMgr::Instance().GetSqlService<Module::TeachingSaveData>().tableList())
            if (row->teachingName.value_or("") == ToString(name)) rows.push_back(ToString(name) + "|" + std::to_string(row->station));
        return rows;
    }
};

}  // namespace Game::Testing
