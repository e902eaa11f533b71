#pragma once
// Lessons on the real game: the kinds registered before the start-up (so that step 17 creates
// them), then the first level with its HUD, driven by taps and drags; what the lessons announce
// is journalled.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "framework/data/DataMgr.h"
#include "framework/data/tables/ProgressSaveTables.h"
#include "framework/events/EventCenter.h"
#include "framework/ui/UIController.h"
#include "game/level/EventKey.h"
#include "game/player/PlayerRunWorld.h"
#include "game/progression/Teaching.h"
#include "game/progression/TeachingManager.h"
#include "game/progression/TeachingMaskUI.h"
#include "game/screens/GameUI.h"

namespace Game::Testing {

class TeachingRunWorld : public LevelRunWorld {
public:
    void TearDown() override {
        subscriptionsOfLessons.clear();
        TeachingManager::Reset();
        LevelRunWorld::TearDown();
    }
    // Registers the kinds (each a kind's Register), journals the announcements and boots.
    void Start(std::initializer_list<void (*)()> kinds) {
        for (auto kind : kinds) kind();
        subscriptionsOfLessons.push_back(Module::EventCenter::Subscribe(
            EventKey::GameTeachStart, [this](TeachingName n) { heard.push_back("start " + ToString(n)); }));
        subscriptionsOfLessons.push_back(Module::EventCenter::Subscribe(
            EventKey::GameTeachComplete, [this](TeachingName n) { heard.push_back("complete " + ToString(n)); }));
        Booted();
    }
    // Enters the first level with every system and runs until the HUD is open and settled and
    // the fight has started, or a lesson holds the level before that.
    bool RunFirstLevel() {
        BattleController& run = BattleController::Instance();
        run.SetSystemMaker(nullptr);
        run.EnterBattle(Mission::Find(17001), EnterNodeType::Restart);
        const bool ready = RunUntil([&run] {
            const bool started = run.ctrlProcedure() && run.ctrlProcedure()->isStartFight;
            const bool held = !TeachingManager::backKeyHolders().empty();
            return Hud() != nullptr && !Module::UIController::Instance().isBusy && (started || held);
        });
        Frames(2);
        return ready;
    }
    static GameUI* Hud() { return Teaching::GameUIView(); }
    static TeachingMaskUI* Mask() { return TeachingMaskUI::Instance(); }
    static Teaching& Lesson(TeachingName name) { return *TeachingManager::Get(name); }
    // The hint child shown (its panel and itself active).
    static bool HintShown(TeachingName name, int32_t child) {
        engine::Transform* panel = Lesson(name).labelPre();
        return panel && child < panel->childCount() && panel->GetChild(child)->gameObject()->activeInHierarchy();
    }
    static bool PanelShown(TeachingName name) {
        engine::Transform* panel = Lesson(name).labelPre();
        return panel && panel->gameObject()->activeSelf();
    }
    static bool Held(const std::string& key) {
        if (!BattleController::HasInstance()) return false;
        const auto* keys = BattleController::Instance().pauseList();
        return keys && std::find(keys->begin(), keys->end(), key) != keys->end();
    }
    static bool BackKey() { return Module::UIController::Instance().canPhysiceback(); }
    // The completion rows as "name|station".
    static std::vector<std::string> SavedRows() {
        std::vector<std::string> rows;
        auto& saves = Module::DataMgr::Instance().GetSqlService<Module::TeachingSaveData>();
        for (const auto& row : saves.WhereList()) rows.push_back(row->teachingName.value_or("") + "|" + std::to_string(row->station));
        return rows;
    }

    std::vector<std::string> heard;
    std::vector<Module::Subscription> subscriptionsOfLessons;
};

}  // namespace Game::Testing
