#pragma once
// One playable level: its configuration row, the player's progress row, its state, and the
// level graph loaded for a run. The list of every mission is built once at start-up.
//
// Progress: a completed mission unlocks every mission naming it (Unlocked, a red dot on the
// level select); granting a mission as a reward makes it playable (Running); the first win is
// NewComplete, later wins Complete. The progress row keeps the best time: it is written on a
// win only with a better time (or none yet), so a slower later win is Complete in memory only.
// A mission is a red-dot source, a reward object, an icon object and a text object.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/actor/IRewardObject.h"
#include "framework/core/Delegate.h"
#include "framework/core/EnumNames.h"
#include "framework/data/tables/ConfigWorldTables.h"
#include "framework/time/AsyncLoadProcess.h"
#include "framework/ui/IRedPoint.h"
#include "game/level/EnterNodeType.h"
#include "game/level/MissionGraph.h"
#include "game/level/NodeStation.h"

namespace Game {

class IRewardBag;

// A mission's state; stored as its number in the progress row.
enum class CommonStation : int32_t { Locked = 0, Unlocked = 1, Running = 2, NewComplete = 3, Complete = 4 };
// The kind of level run a mission is.
enum class GameMode : int32_t { Main = 0, Speed = 1 };
// A mission's difficulty.
enum class GameDifficulte : int32_t { Normal = 0, Hard = 1, Nightmare = 2 };

// Member names of GameMode.
constexpr auto EnumMembers(GameMode) {
    using M = Module::EnumMember<GameMode>;
    return std::array{M{GameMode::Main, "Main"}, M{GameMode::Speed, "Speed"}};
}

class Mission final : public Module::IRedPoint, public Module::IRewardObject {
public:
    // The address of a mission's level graph; {0} is its table ID.
    static constexpr const char* EditorAddress = "Assets/Bundles/LevelEditor/{0}.asset";
    // Kind names of GetText.
    static constexpr std::string_view Title = "Title";
    static constexpr std::string_view Des = "Des";
    static constexpr std::string_view unlockDes = "unlockDes";
    // The one-shot global trigger left when a harder mission is unlocked by a win; its payload is
    // the mission (Mission*).
    static constexpr const char* MissionCompleteTrigger = "MissionComplete";

    // dbData = row, difficulte from the row, state from the progress row (Locked without one).
    explicit Mission(std::shared_ptr<Module::MissionData> row);

    // Every mission, in the order of the configuration table.
    static std::vector<std::unique_ptr<Mission>>& missionList();
    // Start-up step: one mission per configuration row; a Locked first mission becomes Running.
    // The process is returned untouched.
    static Module::AsyncLoadProcessPtr Init(Module::AsyncLoadProcessPtr process);
    // The first mission in list order with no mission to unlock it; null when none.
    static Mission* FirstMission();
    // The mission with the table ID; null when none.
    static Mission* Find(int32_t id);
    // Forgets every mission (tests; a new process).
    static void Reset() { missionList().clear(); }

    const Module::MissionData& dbData() const { return *m_dbData; }
    int32_t id() const { return m_dbData->ID; }
    GameMode gameMode() const { return static_cast<GameMode>(m_dbData->mode); }
    GameDifficulte difficulte() const { return m_difficulte; }
    CommonStation station() const { return m_station; }
    // Sets the state and raises onSwitchRedPointStation.
    void station(CommonStation value);
    bool isComplete() const { return m_station == CommonStation::NewComplete || m_station == CommonStation::Complete; }
    // The row's des text in the current language.
    std::string des() const;
    // The best completion time in seconds (the progress row's crossTime; 0 without a row).
    float time() const;
    // The same as time().
    float crossTime() const { return time(); }
    // The offer that unlocks the level (the row's unlockIap), looked up once on first use; null
    // when there is none.
    std::shared_ptr<IRewardBag> unlockIap();

    // State Running, stored: the progress row is inserted with station 2, or updated to 2.
    void RunningMission();
    // A Locked mission becomes Unlocked; its progress row is replaced by one with station 1 and
    // best time 0 (inserted when there is none). With trigger, a mission that is not Normal
    // leaves the one-shot "MissionComplete" with itself for the main menu. Otherwise nothing.
    void Unlocked(bool trigger);
    // Records a win of `time` seconds. From Running: NewComplete, every mission naming this one
    // Unlocked(true) in list order, then "CompleteMission" with this mission. From NewComplete or
    // Complete: Complete, nothing unlocked or sent. The row is inserted when missing and written
    // only with a better time or when its time is 0. Locked or Unlocked: nothing.
    void Complete(float time);
    // Does nothing.
    void EnterMission(const std::function<void()>& callback) { (void)callback; }

    // IRedPoint: on while Unlocked.
    bool redPointIsOn() const override { return m_station == CommonStation::Unlocked; }
    // Raised after every change of state.
    Module::Delegate<>& onSwitchRedPointStation() override { return m_onSwitchRedPointStation; }
    // IRewardObject: always 0.
    int32_t stationCode() override { return 0; }
    // Granting a Locked or Unlocked mission makes it Running (RunningMission); a mission already
    // running or completed stays as it is. Returns 1.
    float GetReward(float rewardCount, Module::RewardFlag flag) override;
    // IconObject: the row's icon through the icon loader (cached); the kind is ignored.
    void GetIcon(std::string_view type, std::function<void(std::shared_ptr<engine::Sprite>)> callback) override;
    // ITextObject: "Title", "Des", "unlockDes" (case-sensitive) give the row's texts in the
    // current language; any other kind the empty text.
    std::string GetText(std::string_view type) override;

    // Reads this mission's level graph freshly for a run, links it and sets its states for the
    // entry type, makes its node roots (MissionGraph::LoadEditor), keeps it as editorData and
    // calls back with it; a graph that is missing or does
    // not load is logged and the callback gets null.
    void LoadEditor(EnterNodeType type, const std::function<void(MissionGraph*)>& callback);
    // The level graph of the current run; null outside one.
    MissionGraph* editorData() const { return m_editorData.get(); }
    // Drops the run's level graph.
    void ReleaseEditor() { m_editorData.reset(); }
    // The state of the task node with the id in the loaded graph; Locked without graph or node.
    NodeStation GetNodeStation(int32_t id) const;

private:
    // Writes the progress row of a win: inserted when missing, else only with a better time or
    // when its time is 0.
    void WriteWin(CommonStation reached, float time);

    Module::Delegate<> m_onSwitchRedPointStation;
    std::shared_ptr<IRewardBag> m_unlockIap;
    bool m_unlockIapLooked = false;
    std::shared_ptr<Module::MissionData> m_dbData;
    GameDifficulte m_difficulte = GameDifficulte::Normal;
    CommonStation m_station = CommonStation::Locked;
    std::unique_ptr<MissionGraph> m_editorData;
};

}  // namespace Game
