#pragma once
// Achievement: a long-running goal of one kind, made of chained stages (AchievementData rows
// whose field names the kind). A kind listens to one event source and keeps one counter; the
// counter, the current stage and the all-claimed mark are one AchievementSaveData row.
//
// Kinds are chosen by name: RegisterAchievementKinds() fills the registry at start-up, Init
// creates one object per kind found in the table.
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
#include "framework/data/tables/ProgressSaveTables.h"
#include "framework/time/AsyncLoadProcess.h"
#include "framework/ui/IRedPoint.h"
#include "game/progression/AchievementReward.h"

namespace Game {

class Achievement : public Module::IRedPoint, public Module::IRewardObject {
public:
    using SaveRow = std::shared_ptr<Module::AchievementSaveData>;
    using Factory = std::function<std::unique_ptr<Achievement>(const SaveRow&)>;

    // Builds the stages of kind `type` from the table and restores them from `saveData`.
    Achievement(std::string type, const SaveRow& saveData);
    ~Achievement() override = default;
    Achievement(const Achievement&) = delete;
    Achievement& operator=(const Achievement&) = delete;

    // Start-up step: creates the kinds, links their stages; finishes at once.
    static Module::AsyncLoadProcessPtr Init(Module::AsyncLoadProcessPtr process);
    // The object of a row's kind, or none (kind exists already, or no such class).
    static std::unique_ptr<Achievement> GetAchievement(const Module::AchievementData& dbData);
    // Registers the class of a kind name.
    static void RegisterKind(std::string name, Factory factory);
    // Every achievement in creation order.
    static std::vector<std::unique_ptr<Achievement>>& allAchievement();
    // Counts on every achievement whose kind is exactly `type`.
    static void TryAchieve(std::string_view type, int32_t count, const std::vector<std::any>& obj);
    // The stage with that id over all kinds, or none.
    static AchievementReward* FindReward(int32_t id);
    // The sum of reached stages over all kinds.
    static int32_t completeCount();
    // Raised when a kind's current stage is set (kind, stage).
    static Module::Delegate<Achievement*, AchievementReward*>& onChangeReward();
    // Forgets the achievements, the kinds and the listeners (tests).
    static void Reset();

    // The kind name (the class name without namespace, the rows' field).
    const std::string& type() const { return m_type; }
    std::vector<std::unique_ptr<AchievementReward>>& allReward() { return m_allReward; }
    // The current stage, or none.
    AchievementReward* currReward() const { return m_currReward; }
    // The counter.
    int32_t currentCount() const { return m_currentCount; }
    // Every stage is Rewarded.
    bool isComplete() const;
    // Number of reached stages.
    int32_t count() const;

    // Adds count when IsAchieve(obj); true when the current stage is reached afterwards.
    bool TryAddCount(int32_t count, const std::vector<std::any>& obj);
    // As TryAddCount, setting the counter.
    bool TrySetCount(int32_t count, const std::vector<std::any>& obj);
    // Adds to the counter and saves, with no test.
    void AddCompleteCount(int32_t add);
    // Links every stage to its predecessor.
    void InitPreReward();
    // Moves the current stage on along the chain.
    void NextReward();
    // Writes the save row (inserted the first time).
    void SaveToLocal();
    // Raises onSwitchRedPointStation.
    void RefreshRedPoint() { m_redPoint.Invoke(); }
    // Raised at every counter change.
    Module::Delegate<>& OnChangeCount() { return m_onChangeCount; }

    // --- IRedPoint ---
    bool redPointIsOn() const override;
    Module::Delegate<>& onSwitchRedPointStation() override { return m_redPoint; }
    // --- IRewardObject ---
    int32_t stationCode() override { return m_currReward ? 0 : 1; }
    float GetReward(float rewardCount, Module::RewardFlag flag) override;
    void GetIcon(std::string_view type, std::function<void(std::shared_ptr<engine::Sprite>)> callback) override;
    std::string GetText(std::string_view type) override;

    // --- the kind's operations ---
    virtual void Register() = 0;
    virtual void UnRegister() = 0;
    virtual bool IsAchieve(const std::vector<std::any>& obj) = 0;

private:
    bool Counted(const std::vector<std::any>& obj, int32_t value, bool set);
    void SetCurrent(AchievementReward* stage);
    void OnRewardChanged(AchievementReward* stage, Module::TaskStation state);

    std::string m_type;
    std::vector<std::unique_ptr<AchievementReward>> m_allReward;
    AchievementReward* m_currReward = nullptr;
    int32_t m_currentCount = 0;
    Module::Delegate<> m_redPoint;
    Module::Delegate<> m_onChangeCount;
};

// Fills the kind registry with the twenty kinds.
void RegisterAchievementKinds();

}  // namespace Game
