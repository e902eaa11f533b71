#pragma once
// DailyTask: one of the day's tasks, drawn from DailyTaskData. A kind (chosen by the row's
// field, RegisterDailyTaskKinds()) counts one sort of game event; at the draw each task draws a
// difficulty (its target) and a reward choice. The list is saved as one DailyTaskSaveData row
// per task, in list order.
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/actor/IRewardObject.h"
#include "framework/core/Delegate.h"
#include "framework/data/tables/ConfigProgressTables.h"
#include "framework/data/tables/DailyTaskSaveData.h"
#include "framework/data/tables/SaveStations.h"
#include "framework/time/AsyncLoadProcess.h"
#include "framework/ui/IRedPoint.h"

namespace Game {

class IRewardBag;
class RewardContent;

// The drawn reward of a task.
struct DailyTaskReward {
    int32_t difficulte = 0;                       // the drawn difficulty index
    int32_t completeCount = 0;                    // the target count
    std::shared_ptr<RewardContent> rewardContent; // the reward with its base and final amount
    std::string rewardId;                         // the reward id as text
    std::string getDes;                           // the reward text's key

    // Grants count times the amount, opens the reward popup, reports the claim of row dbId.
    void GetReward(int32_t dbId, float count) const;
};

class DailyTask : public Module::IRedPoint, public Module::IRewardObject {
public:
    using TaskStation = Module::TaskStation;
    using Row = std::shared_ptr<Module::DailyTaskData>;
    using NewFactory = std::function<std::unique_ptr<DailyTask>(const Row&, int32_t)>;
    using RestoreFactory = std::function<std::unique_ptr<DailyTask>(const Row&, const Module::DailyTaskSaveData&)>;
    static constexpr int32_t defaultTaskCount = 3;

    // A new task of the row: draws difficulty and reward.
    DailyTask(std::string kind, Row dbData, int32_t index);
    // A restored task, quietly taking the saved values.
    DailyTask(std::string kind, Row dbData, const Module::DailyTaskSaveData& saveData);
    ~DailyTask() override = default;
    DailyTask(const DailyTask&) = delete;
    DailyTask& operator=(const DailyTask&) = delete;

    // Start-up step: restores the day's list or draws a new one; finishes at once.
    static Module::AsyncLoadProcessPtr Init(Module::AsyncLoadProcessPtr process);
    // Draws a new list (type 1 normal, 2 with the redraw offer off, 0 bought).
    static void RefreshNewTask(int32_t count, int32_t type);
    // A new task of the row's kind; none (logged) without one.
    static std::unique_ptr<DailyTask> GetTask(const Row& data, int32_t index);
    // A restored task; none (logged) without its row or kind.
    static std::unique_ptr<DailyTask> GetTask(const Module::DailyTaskSaveData& saveData);
    // Counts on every current task whose kind is exactly `type`.
    static void TryAchieve(std::string_view type, int32_t count, const std::vector<std::any>& obj);
    // Writes the list: one row per task, in order, in one transaction.
    static void Save();
    // Registers the classes of a kind name.
    static void RegisterKind(std::string name, NewFactory make, RestoreFactory restore);
    // The current tasks.
    static std::vector<std::unique_ptr<DailyTask>>& dailyTask();
    // Raised on every state set (task, state).
    static Module::Delegate<DailyTask*, TaskStation>& OnDailyTaskStation();
    // Raised after each draw with the new list.
    static Module::Delegate<const std::vector<std::unique_ptr<DailyTask>>&>& onRefreshDailyTask();
    // Raised after the start-up restored the list.
    static Module::Delegate<const std::vector<std::unique_ptr<DailyTask>>&>& onRestoreDailyTask();
    // The type of the last draw (-1 before any).
    static int32_t& lastDrawType();
    // The redraw offer (common value 33003), looked up once.
    static std::shared_ptr<IRewardBag> refreshDailyTaskBag();
    // The double-reward offer (common value 33002), looked up once.
    static std::shared_ptr<IRewardBag> doubleRewardBag();
    // The draw type of a start-up or new-day draw: 2 when the redraw offer is switched off.
    static int32_t DrawType();
    // The in-play new-day handler: draws when the day mark says the day is new.
    static void OnNewDay();
    // Forgets the list, kinds, offers and listeners (tests).
    static void Reset();

    const std::string& kind() const { return m_kind; }
    const Module::DailyTaskData& dbData() const { return *m_dbData; }
    const DailyTaskReward& taskReward() const { return m_taskReward; }
    int32_t currentCount() const { return m_currentCount; }
    int32_t index() const { return m_index; }
    TaskStation station() const { return m_station; }
    // Stores the state, notifies, saves; the forward changes move the dot.
    void SetStation(TaskStation value);
    // The count reached the target.
    virtual bool isComplete() const { return m_currentCount >= m_taskReward.completeCount; }
    // A doubled claim waits for its offer.
    bool pending() const { return m_pending; }
    // Counts when not complete and IsAchieve; true when complete now.
    bool TryAddCount(int32_t count, const std::vector<std::any>& obj);
    // Adds to the count and saves.
    virtual void AddCompleteCount(int32_t add);
    // UnComplete becomes CompleteUnReward.
    virtual void Complete();
    // The record of the save row.
    Module::DailyTaskRecord Record() const;
    // Raised on every state set of this task.
    Module::Delegate<TaskStation>& onStationChagned() { return m_onStation; }

    // --- IRedPoint ---
    bool redPointIsOn() const override { return m_station == TaskStation::CompleteUnReward && !m_pending; }
    Module::Delegate<>& onSwitchRedPointStation() override { return m_redPoint; }
    // --- IRewardObject ---
    int32_t stationCode() override { return 0; }
    // Claims: 1 plain, above 1 doubled through the offer; 0 when not claimable.
    float GetReward(float rewardCount, Module::RewardFlag flag) override;
    void GetIcon(std::string_view type, std::function<void(std::shared_ptr<engine::Sprite>)> callback) override;
    std::string GetText(std::string_view type) override;

    // --- the kind's operations ---
    virtual void RegisterEvent() {}
    virtual void UnRegisterEvent() {}
    virtual bool IsAchieve(const std::vector<std::any>& obj) = 0;

private:
    void Pay(float count);
    static void Draw(int32_t count, int32_t type, std::vector<std::unique_ptr<DailyTask>>& out);

    std::string m_kind;
    Row m_dbData;
    DailyTaskReward m_taskReward;
    int32_t m_currentCount = 0;
    int32_t m_index = 0;
    TaskStation m_station = TaskStation::UnComplete;
    bool m_pending = false;
    bool m_drawn = true;  // a new task's row gave a usable difficulty and reward
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
    Module::Delegate<TaskStation> m_onStation;
    Module::Delegate<> m_redPoint;
};

// Fills the kind registry with the eleven kinds.
void RegisterDailyTaskKinds();

}  // namespace Game
