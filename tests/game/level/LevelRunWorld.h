#pragma once
// A booted game (the real start-up over the repository's content) that enters level runs from
// their missions, with recording battle systems where a test asks for them.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/ui/UICommpont.h"
#include "framework/ui/UIController.h"
#include "game/level/BattleController.h"
#include "game/level/Mission.h"
#include "game/level/NodeBase.h"
#include "game/shell/BootWorld.h"

namespace Game::Testing {

// Writes the phases it sees into a shared journal, as "Phase" or "Phase detail".
class JournalSystem : public BattleSystem {
public:
    explicit JournalSystem(std::vector<std::string>* journal) : m_journal(journal) {}

    void BattlePrepare(EnterNodeType type) override { Note("BattlePrepare " + Module::EnumToString(type)); }
    void StartBattle(EnterNodeType type) override { Note("StartBattle " + Module::EnumToString(type)); }
    void OnRestart(EnterNodeType type) override { Note("OnRestart " + Module::EnumToString(type)); }
    void OnNodeExit(NodeBase* node) override { Note("OnNodeExit " + node->name()); }
    void OnNodeEnter(NodeBase* node, EnterNodeType type) override {
        Note("OnNodeEnter " + node->name() + " " + Module::EnumToString(type));
    }
    void OnStartFight(NodeBase* node) override { Note("OnStartFight " + node->name()); }
    void OnTaskResult(bool result) override { Note(result ? "OnTaskResult win" : "OnTaskResult fail"); }
    void OnContinue() override { Note("OnContinue"); }
    void OnPause() override { Note("OnPause"); }
    void ExitBattle(OutGameStation station) override { Note("ExitBattle " + Module::EnumToString(station)); }
    void Save() override { Note("Save"); }

private:
    void Note(std::string what) {
        if (m_journal) m_journal->push_back(std::move(what));
    }
    std::vector<std::string>* m_journal;
};

class LevelRunWorld : public BootWorld {
public:
    void TearDown() override {
        if (BattleController::HasInstance()) BattleController::Instance().Dispose();
        BootWorld::TearDown();
    }

    // Boots to the opening screen and lets its open settle.
    void Booted() {
        Boot();
        ASSERT_TRUE(RunUntil([this] { return Opened("OpenAppUI"); }));
        ASSERT_TRUE(RunUntil([] { return !Module::UICommpont::isFreezed() && !Module::UIController::Instance().isBusy; }));
    }

    // The slot that journals (the timeline system's place; the journal takes it over).
    static constexpr size_t kJournalSlot = 9;

    // Enters the mission's run with a journalling system in kJournalSlot and runs frames until
    // the fight has started; false when it did not.
    bool Enter(int32_t missionId, EnterNodeType type) {
        BattleController& run = BattleController::Instance();
        run.SetSystemMaker([this](size_t slot, std::string_view) -> std::unique_ptr<BattleSystem> {
            if (slot != kJournalSlot) return nullptr;
            return std::make_unique<JournalSystem>(&journal);
        });
        run.EnterBattle(Mission::Find(missionId), type);
        return RunUntil([&run] { return run.ctrlProcedure() && run.ctrlProcedure()->isStartFight; });
    }

    // Leaves the run and runs frames until "UIScene" has loaded and the procedure is gone.
    bool Leave(OutGameStation station) {
        BattleController& run = BattleController::Instance();
        if (!run.ExitBattle(station)) return false;
        return RunUntil([&run] { return !run.ctrlProcedure(); });
    }

    BattleProcedure* procedure() const { return BattleController::Instance().ctrlProcedure(); }

    std::vector<std::string> journal;
};

}  // namespace Game::Testing
