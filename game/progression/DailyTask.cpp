/*
 * Draws a list of daily tasks from table rows, counts progress towards their targets, pays their
 * rewards and writes the list back to the save table as it changes. Kinds must be registered
 * before Init, since both GetTask overloads find a task's factory by its row's field. Init then
 * restores the saved list or draws a new one, and TryAchieve feeds progress in. A task goes from
 * UnComplete to CompleteUnReward to Rewarded, with SetStation announcing and saving each step. The
 * task list, the waiting list, the kinds and the offers are shared statics that Reset empties.
 */
#include "game/progression/DailyTask.h"

#include <map>

#include "framework/assets/Language.h"
#include "framework/assets/SpriteLoader.h"
#include "framework/core/GameDebug.h"
#include "framework/core/RandomHelper.h"
#include "framework/core/StringFormat.h"
#include "framework/data/DataMgr.h"
#include "framework/native/AnalyticsEvent.h"
#include "framework/time/TimeHelper.h"
#include "game/commerce/Commercialize.h"
#include "game/commerce/IapBag.h"
#include "game/commerce/IapResult.h"
#include "game/commerce/RewardBag.h"
#include "game/commerce/RewardContent.h"
#include "game/progression/ProgressText.h"
#include "game/screens/RewardUI.h"

namespace Game {
namespace {

using Module::TaskStation;

// The two ways a kind builds its task: make draws target and reward from a table row, restore
// takes them from a save.
struct KindFactories {
    DailyTask::NewFactory make;
    DailyTask::RestoreFactory restore;
};

std::map<std::string, KindFactories, std::less<>>& Kinds() {
    static std::map<std::string, KindFactories, std::less<>> kinds;
    return kinds;
}

// The looked flags are separate from the pointers so that an offer found to be missing is
// remembered too and not looked up on each call.
struct Offers {
    bool refreshLooked = false, doubleLooked = false;
    std::shared_ptr<IRewardBag> refresh, doubled;
};
Offers& CachedOffers() {
    static Offers offers;
    return offers;
}

// Replaced tasks whose doubled claim still waits for its offer: they are paid when it answers.
std::vector<std::unique_ptr<DailyTask>>& Waiting() {
    static std::vector<std::unique_ptr<DailyTask>> list;
    return list;
}

Module::SqlService<Module::DailyTaskSaveData>& Saves() {
    return Module::DataMgr::Instance().GetSqlService<Module::DailyTaskSaveData>();
}
const std::vector<std::shared_ptr<Module::DailyTaskData>>& Rows() {
    return Module::DataMgr::Instance().GetSqlService<Module::DailyTaskData>().tableList();
}

// The list is split at underscores, so "3_1" gives the weights 3 and 1.
std::vector<float> Weights(std::string_view list) {
    std::vector<float> out;
    for (const std::string& part : SplitList(list, '_')) out.push_back(ParseFloat(part));
    return out;
}

// A weighted pick that never fails on positive weights: a draw landing on the sum takes the last
// positive weight. -1 only when no weight is positive.
int32_t Pick(const std::vector<float>& weights) {
    // For weights 2, 3, 0 the last positive index is 1, so a failed draw returns 1 and not the
    // weightless entry at 2.
    int32_t last = -1;
    for (size_t i = 0; i < weights.size(); ++i) {
        if (weights[i] > 0) last = static_cast<int32_t>(i);
    }
    if (last < 0) return -1;
    const int32_t drawn = Module::RandomHelper::RandomWeight(weights);
    return drawn < 0 ? last : drawn;
}

std::shared_ptr<IRewardBag> LookUp(int32_t commonId) {
    const std::string id = Module::DataMgr::CommonData(commonId);
    if (id.empty()) return nullptr;
    return Commercialize::GetRewardBag(ParseInt(id));
}

}  // namespace

std::vector<std::unique_ptr<DailyTask>>& DailyTask::dailyTask() {
    static std::vector<std::unique_ptr<DailyTask>> list;
    return list;
}

Module::Delegate<DailyTask*, TaskStation>& DailyTask::OnDailyTaskStation() {
    static Module::Delegate<DailyTask*, TaskStation> event;
    return event;
}

Module::Delegate<const std::vector<std::unique_ptr<DailyTask>>&>& DailyTask::onRefreshDailyTask() {
    static Module::Delegate<const std::vector<std::unique_ptr<DailyTask>>&> event;
    return event;
}

Module::Delegate<const std::vector<std::unique_ptr<DailyTask>>&>& DailyTask::onRestoreDailyTask() {
    static Module::Delegate<const std::vector<std::unique_ptr<DailyTask>>&> event;
    return event;
}

// Holds the type of the latest draw, or -1 while none has been made since the start or the last
// Reset; restoring a save leaves it alone.
int32_t& DailyTask::lastDrawType() {
    static int32_t type = -1;
    return type;
}

std::shared_ptr<IRewardBag> DailyTask::refreshDailyTaskBag() {
    Offers& offers = CachedOffers();
    if (!offers.refreshLooked) {
        offers.refreshLooked = true;
        offers.refresh = LookUp(33003);
    }
    return offers.refresh;
}

std::shared_ptr<IRewardBag> DailyTask::doubleRewardBag() {
    Offers& offers = CachedOffers();
    if (!offers.doubleLooked) {
        offers.doubleLooked = true;
        offers.doubled = LookUp(33002);
    }
    return offers.doubled;
}

void DailyTask::RegisterKind(std::string name, NewFactory make, RestoreFactory restore) {
    Kinds()[std::move(name)] = {std::move(make), std::move(restore)};
}

// After this the kinds must be registered again before Init can build any task, and the offers are
// looked up afresh.
void DailyTask::Reset() {
    for (auto& task : dailyTask()) task->UnRegisterEvent();
    dailyTask().clear();
    // An offer may still answer for a waiting task; its flag is lowered before the task is
    // destroyed so that the callback does nothing.
    for (auto& task : Waiting()) *task->m_alive = false;
    Waiting().clear();
    Kinds().clear();
    CachedOffers() = {};
    OnDailyTaskStation().Clear();
    onRefreshDailyTask().Clear();
    onRestoreDailyTask().Clear();
    lastDrawType() = -1;
}

// Type 2 leaves out the must-show rows and applies only when the refresh offer exists as an IapBag
// in the Invalid state; a missing offer gives type 1.
int32_t DailyTask::DrawType() {
    auto bag = std::dynamic_pointer_cast<IapBag>(refreshDailyTaskBag());
    return bag && bag->iapState() == IapState::Invalid ? 2 : 1;
}

Module::AsyncLoadProcessPtr DailyTask::Init(Module::AsyncLoadProcessPtr process) {
    process->Reset();
    const bool newDay = Module::TimeHelper::IsNewDay("DailyTask");
    // An empty save table, as on a first run, is treated like a new day.
    if (newDay || Saves().tableList().empty()) {
        RefreshNewTask(defaultTaskCount, DrawType());
    } else {
        for (const auto& row : Saves().tableList()) {
            // A saved row whose table row or kind no longer exists yields null and is left out of
            // the list.
            if (auto task = GetTask(*row)) {
                task->RegisterEvent();
                dailyTask().push_back(std::move(task));
            }
        }
        auto& restored = onRestoreDailyTask();
        if (!restored.Empty()) restored.Invoke(dailyTask());
    }
    // Removing the handler before adding it keeps a single subscription when Init runs more than
    // once.
    Module::TimeHelper::onNewDay().Remove(&DailyTask::OnNewDay);
    Module::TimeHelper::onNewDay().Add(&DailyTask::OnNewDay);
    process->SetComplete();
    return process;
}

void DailyTask::OnNewDay() {
    if (Module::TimeHelper::IsNewDay("DailyTask")) RefreshNewTask(defaultTaskCount, DrawType());
}

// Type 0 draws from all rows, type 2 from those not marked must-show, and type 1 takes every
// must-show row and fills up to count from the rest; another type draws nothing. Only type 1 reads
// count, the other two use defaultTaskCount. A row that GetTask rejects is skipped but still uses
// up its index, so the indices may have gaps.
void DailyTask::Draw(int32_t count, int32_t type, std::vector<std::unique_ptr<DailyTask>>& out) {
    const auto& rows = Rows();
    auto add = [&](const Row& row, int32_t index) {
        if (auto task = GetTask(row, index)) out.push_back(std::move(task));
    };
    if (type == 0 || type == 2) {
        std::vector<Row> pool;
        for (const Row& row : rows) {
            if (type == 0 || row->autoMustShow != 1) pool.push_back(row);
        }
        // The number is capped by the pool, so picked[k] stays in range when the table is short.
        const int32_t n = std::min<int32_t>(defaultTaskCount, static_cast<int32_t>(pool.size()));
        const std::vector<Row> picked = Module::RandomHelper::Random(pool, n);
        for (int32_t k = 0; k < n; ++k) add(picked[k], k);
    } else if (type == 1) {
        int32_t m = 0;
        for (const Row& row : rows) {
            if (row->autoMustShow == 1) add(row, m++);
        }
        // With count 5 and two must-show rows, three are missing: eight other rows give a draw of
        // three, three or fewer are all taken. Must-show rows beyond count are all kept, as
        // missing is then zero or less.
        const int32_t missing = count - m;
        if (missing > 0) {
            std::vector<float> weights;
            int32_t others = 0;
            for (const Row& row : rows) {
                // Must-show rows get weight 0 instead of being left out, so that a drawn index can
                // be used on rows directly.
                weights.push_back(row->autoMustShow == 1 ? 0.0f : 1.0f);
                others += row->autoMustShow == 1 ? 0 : 1;
            }
            // Only rows that are not must-show may fill the list; too few rows: all of them.
            if (missing >= others) {
                int32_t k = 0;
                for (const Row& row : rows) {
                    if (row->autoMustShow != 1) add(row, m + k++);
                }
            } else {
                const std::vector<int32_t> drawn = Module::RandomHelper::RandomSeveralWeight(weights, missing);
                for (size_t k = 0; k < drawn.size(); ++k) {
                    if (drawn[k] >= 0) add(rows[static_cast<size_t>(drawn[k])], m + static_cast<int32_t>(k));
                }
            }
        }
    }
}

// The order matters: old tasks stop listening first, the new list is drawn apart, pending tasks
// are moved aside, and only then is the old list overwritten, which destroys the rest. The new
// tasks are registered before listeners see the list, and the save comes last.
void DailyTask::RefreshNewTask(int32_t count, int32_t type) {
    std::vector<std::unique_ptr<DailyTask>>& list = dailyTask();
    for (auto& task : list) task->UnRegisterEvent();
    std::vector<std::unique_ptr<DailyTask>> fresh;
    lastDrawType() = type;
    Draw(count, type, fresh);
    for (auto& task : list) {
        // Moving the unique_ptr leaves the task at the same address, so the raw pointer held by
        // the offer's callback still points to it.
        if (task->m_pending) Waiting().push_back(std::move(task));
    }
    list = std::move(fresh);
    for (auto& task : list) task->RegisterEvent();
    auto& event = onRefreshDailyTask();
    if (!event.Empty()) event.Invoke(list);
    Save();
}

// Returns null, after logging, for an unregistered kind or a row that could not be drawn from;
// Draw passes over such rows.
std::unique_ptr<DailyTask> DailyTask::GetTask(const Row& data, int32_t index) {
    auto kind = Kinds().find(data->field);
    if (kind == Kinds().end()) {
        Module::GameDebug::LogError("DailyTask is Null" + data->field);
        return nullptr;
    }
    std::unique_ptr<DailyTask> task = kind->second.make(data, index);
    // A constructor cannot return failure, so it reports an unusable row through m_drawn and the
    // half-filled task is dropped here.
    if (task && !task->m_drawn) {
        Module::GameDebug::LogError("DailyTask cannot draw from row " + std::to_string(data->ID));
        return nullptr;
    }
    return task;
}

// The save holds only the row's id, so the row is fetched again for the kind, icon and texts. No
// m_drawn test is needed, as restoring draws nothing.
std::unique_ptr<DailyTask> DailyTask::GetTask(const Module::DailyTaskSaveData& saveData) {
    Row data = Module::DataMgr::Instance().GetSqlService<Module::DailyTaskData>().WhereID(saveData.targetID);
    if (!data) {
        Module::GameDebug::LogError("DailyTask connot be null" + std::to_string(saveData.ID));
        return nullptr;
    }
    auto kind = Kinds().find(data->field);
    if (kind == Kinds().end()) {
        Module::GameDebug::LogError("DailyTask is Null" + data->field);
        return nullptr;
    }
    return kind->second.restore(data, saveData);
}

// One draw picks the difficulty d and a second the reward c. With taskComplete "5_10" and
// rewardCount "10|20_30|60", d = 1 gives the target 10 and the amounts 30 and 60, and c = 0 then
// picks 30.
DailyTask::DailyTask(std::string kind, Row dbData, int32_t index)
    : m_kind(std::move(kind)), m_dbData(std::move(dbData)), m_index(index) {
    const Module::DailyTaskData& row = *m_dbData;
    const int32_t pickedD = Pick(Weights(row.rate));
    // A failed pick of -1 becomes 0 so that the indexing below works; m_drawn still remembers the
    // failure through pickedD.
    const int32_t d = std::max(0, pickedD);
    const std::vector<std::string> targets = SplitList(row.taskComplete, '_');
    const std::vector<std::string> amountsByDifficulty = SplitList(row.rewardCount, '_');
    const std::vector<std::string> amounts =
        static_cast<size_t>(d) < amountsByDifficulty.size() ? SplitList(amountsByDifficulty[d], '|') : std::vector<std::string>{};
    const int32_t pickedC = Pick(Weights(row.rewardRate));
    const int32_t c = std::max(0, pickedC);
    const std::vector<std::string> rewards = SplitList(row.reward, '_');
    const std::vector<std::string> texts = SplitList(row.getDes, '_');
    // A row without a positive weight, or with lists too short for the drawn indices, is unusable.
    m_drawn = pickedD >= 0 && pickedC >= 0 && static_cast<size_t>(d) < targets.size() && static_cast<size_t>(c) < amounts.size() &&
              static_cast<size_t>(c) < rewards.size();
    m_taskReward.difficulte = d;
    // The bounds are tested again because the fields are filled even for an unusable row. A
    // missing getDes text is tolerated and does not count against m_drawn.
    m_taskReward.completeCount = static_cast<size_t>(d) < targets.size() ? ParseInt(targets[d]) : 0;
    m_taskReward.rewardId = static_cast<size_t>(c) < rewards.size() ? rewards[c] : std::string();
    const float amount = static_cast<size_t>(c) < amounts.size() ? static_cast<float>(ParseInt(amounts[c])) : 0.0f;
    m_taskReward.rewardContent = Commercialize::GetRewardContent(ParseInt(m_taskReward.rewardId), amount);
    m_taskReward.getDes = static_cast<size_t>(c) < texts.size() ? texts[c] : std::string();
}

// Target, reward and difficulty come from the save and not from a new draw, so a restart cannot
// change a task the player has already seen.
DailyTask::DailyTask(std::string kind, Row dbData, const Module::DailyTaskSaveData& saveData)
    : m_kind(std::move(kind)), m_dbData(std::move(dbData)) {
    m_station = static_cast<TaskStation>(saveData.targetStation);
    m_currentCount = saveData.targetCurrentCount;
    m_index = saveData.targetIndex;
    m_taskReward.difficulte = saveData.targetDifficulte;
    m_taskReward.completeCount = saveData.targetComleteCount;
    m_taskReward.rewardId = saveData.targetRewardID.value_or(std::string());
    m_taskReward.rewardContent =
        Commercialize::GetRewardContent(ParseInt(m_taskReward.rewardId), static_cast<float>(saveData.targetRewardCount));
    m_taskReward.getDes = saveData.getDes.value_or(std::string());
}

void DailyTask::TryAchieve(std::string_view type, int32_t count, const std::vector<std::any>& obj) {
    std::vector<DailyTask*> snapshot;
    for (const auto& task : dailyTask()) snapshot.push_back(task.get());
    for (DailyTask* task : snapshot) {
        if (task->kind() == type) task->TryAddCount(count, obj);
    }
}

// Returns true only for the call that completes the task. Progress that falls short is still added
// and saved, but gives false, as does a task already complete or an event that IsAchieve turns
// down.
bool DailyTask::TryAddCount(int32_t count, const std::vector<std::any>& obj) {
    if (isComplete() || !IsAchieve(obj)) return false;
    AddCompleteCount(count);
    if (!isComplete()) return false;
    Complete();
    return true;
}

// The count is not capped, so a large step may carry it past the target.
void DailyTask::AddCompleteCount(int32_t add) {
    m_currentCount += add;
    Save();
}

void DailyTask::Complete() {
    // The guard keeps a task already claimable or rewarded from being set back.
    if (m_station == TaskStation::UnComplete) SetStation(TaskStation::CompleteUnReward);
}

// The new station is stored before the events so that listeners read the new value, and saved
// after them. The red point is told only of the two forward steps, though the station events fire
// on every call.
void DailyTask::SetStation(TaskStation value) {
    const TaskStation old = m_station;
    m_station = value;
    if (!m_onStation.Empty()) m_onStation.Invoke(value);
    auto& event = OnDailyTaskStation();
    if (!event.Empty()) event.Invoke(this, value);
    Save();
    const bool forward = (old == TaskStation::UnComplete && value == TaskStation::CompleteUnReward) ||
                         (old == TaskStation::CompleteUnReward && value == TaskStation::Rewarded);
    if (forward && !m_redPoint.Empty()) m_redPoint.Invoke();
}

// The drawn values are stored along with the progress, since they cannot be worked out again from
// the row. A task without reward content stores an amount of 0.
Module::DailyTaskRecord DailyTask::Record() const {
    Module::DailyTaskRecord record;
    record.targetID = m_dbData->ID;
    record.station = static_cast<int32_t>(m_station);
    record.currentCount = m_currentCount;
    record.difficulte = m_taskReward.difficulte;
    record.completeCount = m_taskReward.completeCount;
    record.rewardCount = m_taskReward.rewardContent ? m_taskReward.rewardContent->finalCount() : 0.0;
    record.rewardID = m_taskReward.rewardId;
    record.index = m_index;
    record.getDes = m_taskReward.getDes;
    return record;
}

// The whole table is replaced by the current list, so tasks moved to the waiting list are no
// longer saved.
void DailyTask::Save() {
    std::vector<Module::DailyTaskRecord> records;
    for (const auto& task : dailyTask()) records.push_back(task->Record());
    Saves().ReplaceAll(Module::DailyTaskSaveData::GetSaveData(records));
}

void DailyTaskReward::GetReward(int32_t dbId, float count) const {
    // Without reward content nothing is paid or shown, but the claim is still reported to
    // analytics.
    if (rewardContent) {
        rewardContent->GetReward(count, Module::RewardFlag{});
        RewardUI::OpenRewardUI(rewardContent);
    }
    Module::AnalyticsEvent::SendEvent(Module::AnalyticsType::DailyTaskGet, std::to_string(dbId), false);
}

void DailyTask::Pay(float count) {
    // The station changes before the reward is given, so a second claim made by a listener
    // meanwhile fails the station test in GetReward.
    SetStation(TaskStation::Rewarded);
    m_taskReward.GetReward(m_dbData->ID, count);
    Save();
}

// A count up to 1 is paid at once; a larger one, such as 2, is paid only when the offer succeeds.
// The result is 0 when the task cannot be claimed, and otherwise the count asked for, which does
// not prove that anything was paid.
float DailyTask::GetReward(float rewardCount, Module::RewardFlag) {
    if (m_station != TaskStation::CompleteUnReward || m_pending) return 0;
    if (rewardCount <= 1) {
        Pay(rewardCount);
        return rewardCount;
    }
    auto bag = std::dynamic_pointer_cast<IapBag>(doubleRewardBag());
    // The flow drops an attempt during the advertisement cooldown without answering: the task
    // then stays claimable.
    if (!bag || !RewardBag::canGetReward()) return rewardCount;
    // Set before the offer is called, in case it answers at once. While it is set, further claims
    // return 0 and RefreshNewTask keeps the task alive.
    m_pending = true;
    if (!m_redPoint.Empty()) m_redPoint.Invoke();
    std::weak_ptr<bool> alive = m_alive;
    DailyTask* self = this;
    bag->GetReward(
        [alive, self, rewardCount](const IapResultPtr& result) {
            // The flag is tested before self is touched, because the task may have been destroyed
            // by a refresh or a Reset since the claim.
            if (alive.expired() || !*alive.lock()) return;
            self->m_pending = false;
            // The station is checked again when the answer comes, so a task that has left
            // CompleteUnReward is not paid.
            if (result && result->result == IapResultMessage::Success && self->m_station == TaskStation::CompleteUnReward) {
                self->Pay(rewardCount);
            } else if (!self->m_redPoint.Empty()) {
                // The claim failed and the task can be claimed again, so the red point is
                // re-evaluated; on success SetStation does this.
                self->m_redPoint.Invoke();
            }
            auto& waiting = Waiting();
            // Only a task replaced during the wait is found here; one still in the daily list
            // stays there.
            for (auto it = waiting.begin(); it != waiting.end(); ++it) {
                if (it->get() == self) {
                    waiting.erase(it);  // the last use of self
                    break;
                }
            }
        },
        IapRewardFlag{});
    return rewardCount;
}

void DailyTask::GetIcon(std::string_view, std::function<void(std::shared_ptr<engine::Sprite>)> callback) {
    Module::SpriteLoader::LoadIcon(m_dbData->icon, std::move(callback), true);
}

// "Title" is plain text, "Des" has the target count filled in and "GetDes" the reward's final
// amount, or 0 without content. Any other type gives an empty string.
std::string DailyTask::GetText(std::string_view type) {
    if (type == "Title") return Module::Language::GetContent(m_dbData->taskName);
    if (type == "Des") return Module::StringFormat::Format(Module::Language::GetContent(m_dbData->taskContent), m_taskReward.completeCount);
    if (type == "GetDes") {
        const float amount = m_taskReward.rewardContent ? m_taskReward.rewardContent->finalCount() : 0.0f;
        return Module::StringFormat::Format(Module::Language::GetContent(m_taskReward.getDes), amount);
    }
    return {};
}

}  // namespace Game
