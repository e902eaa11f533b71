/*
 * Drives each achievement kind from its table rows through counting, reaching and claiming, and
 * keeps its save row in step. Init builds the kinds from the registry, so RegisterKind must have
 * run before it; each object restores its counter and current stage, subscribes while unfinished,
 * and has its stages linked once all objects exist. Events then reach Counted, which saves the new
 * count and marks a reached stage as ready to claim. A stage's state change returns through
 * OnRewardChanged, which moves on to the successor once the reward is claimed.
 */
#include "game/progression/Achievement.h"

#include <algorithm>
#include <map>

#include "framework/assets/Language.h"
#include "framework/assets/SpriteLoader.h"
#include "framework/core/StringFormat.h"
#include "framework/data/DataMgr.h"
#include "game/commerce/RewardContent.h"

namespace Game {
namespace {

using Module::TaskStation;

Module::SqlService<Module::AchievementSaveData>& Saves() {
    return Module::DataMgr::Instance().GetSqlService<Module::AchievementSaveData>();
}

std::map<std::string, Achievement::Factory, std::less<>>& Kinds() {
    static std::map<std::string, Achievement::Factory, std::less<>> kinds;
    return kinds;
}

}  // namespace

std::vector<std::unique_ptr<Achievement>>& Achievement::allAchievement() {
    static std::vector<std::unique_ptr<Achievement>> list;
    return list;
}

Module::Delegate<Achievement*, AchievementReward*>& Achievement::onChangeReward() {
    static Module::Delegate<Achievement*, AchievementReward*> event;
    return event;
}

// A name registered twice keeps the later factory.
void Achievement::RegisterKind(std::string name, Factory factory) { Kinds()[std::move(name)] = std::move(factory); }

namespace {

// Forgets the kinds' objects, each uncomplete one leaving its sources first.
void DropAll() {
    for (auto& achievement : Achievement::allAchievement()) {
        // The kinds' subscriptions are bound to the object, so they must go before clear()
        // destroys it.
        if (!achievement->isComplete()) achievement->UnRegister();
    }
    Achievement::allAchievement().clear();
}

}  // namespace

void Achievement::Reset() {
    DropAll();
    Kinds().clear();
    onChangeReward().Clear();
    AchievementReward::onStationChanged().Clear();
}

Module::AsyncLoadProcessPtr Achievement::Init(Module::AsyncLoadProcessPtr process) {
    process->Reset();
    // A later start-up (a new world in the same process) rebuilds from its own saves: the kinds of
    // an earlier one keep neither their counts nor their subscriptions.
    DropAll();
    for (const auto& row : Module::DataMgr::Instance().GetSqlService<Module::AchievementData>().tableList()) {
        if (auto achievement = GetAchievement(*row)) allAchievement().push_back(std::move(achievement));
    }
    // Runs only after the loop above, when every kind and all its stages are in the list.
    for (auto& achievement : allAchievement()) achievement->InitPreReward();
    process->SetComplete();
    return process;
}

std::unique_ptr<Achievement> Achievement::GetAchievement(const Module::AchievementData& dbData) {
    for (const auto& existing : allAchievement()) {
        // A kind can have several chained rows; the first creates its object and the later ones
        // end here, which needs Init to store each object before asking for the next.
        if (existing->type() == dbData.field) return nullptr;
    }
    auto kind = Kinds().find(dbData.field);
    if (kind == Kinds().end()) return nullptr;
    const SaveRow save = Saves().Where([&](const Module::AchievementSaveData& row) { return row.type == dbData.field; });
    std::unique_ptr<Achievement> achievement = kind->second(save);
    // A kind with all rewards claimed no longer needs its event source.
    if (achievement && !achievement->isComplete()) achievement->Register();
    return achievement;
}

Achievement::Achievement(std::string type, const SaveRow& saveData) : m_type(std::move(type)) {
    if (saveData) m_currentCount = saveData->currentCount;
    for (const auto& row : Module::DataMgr::Instance().GetSqlService<Module::AchievementData>().tableList()) {
        if (row->field != m_type) continue;
        // Each stage is given this raw pointer, and the callback captures it too, so the
        // achievement must stay at one address; copying is deleted.
        m_allReward.push_back(std::make_unique<AchievementReward>(
            row, this, saveData.get(),
            [this](AchievementReward* stage, TaskStation state) { OnRewardChanged(stage, state); }));
    }
    AchievementReward* current = nullptr;
    for (const auto& stage : m_allReward) {
        // A saved kind resumes at the stage whose ID was stored; a new one starts at the row with
        // lastid 0. When nothing matches, no stage is current.
        const bool match = saveData ? stage->dbData->ID == saveData->currId : stage->dbData->lastid == 0;
        if (match) {
            current = stage.get();
            break;
        }
    }
    // This can raise onChangeReward during construction, before the object is in allAchievement().
    if (current != nullptr) SetCurrent(current);
}

void Achievement::SetCurrent(AchievementReward* stage) {
    m_currReward = stage;
    stage->OnCurrent();
    Module::Delegate<Achievement*, AchievementReward*>& event = onChangeReward();
    if (!event.Empty()) event.Invoke(this, stage);
}

bool Achievement::isComplete() const {
    // all_of over an empty list is true, so a kind without stages counts as complete.
    return std::all_of(m_allReward.begin(), m_allReward.end(),
                       [](const auto& stage) { return stage->station() == TaskStation::Rewarded; });
}

int32_t Achievement::count() const {
    return static_cast<int32_t>(std::count_if(m_allReward.begin(), m_allReward.end(), [](const auto& stage) { return stage->isComplete(); }));
}

int32_t Achievement::completeCount() {
    int32_t sum = 0;
    for (const auto& achievement : allAchievement()) sum += achievement->count();
    return sum;
}

void Achievement::TryAchieve(std::string_view type, int32_t count, const std::vector<std::any>& obj) {
    // Counting may unsubscribe; the list itself does not change while the game runs.
    for (const auto& achievement : allAchievement()) {
        if (achievement->type() == type) achievement->TryAddCount(count, obj);
    }
}

AchievementReward* Achievement::FindReward(int32_t id) {
    for (const auto& achievement : allAchievement()) {
        for (const auto& stage : achievement->m_allReward) {
            if (stage->dbData->ID == id) return stage.get();
        }
    }
    return nullptr;
}

bool Achievement::TryAddCount(int32_t count, const std::vector<std::any>& obj) { return Counted(obj, count, false); }

bool Achievement::TrySetCount(int32_t count, const std::vector<std::any>& obj) { return Counted(obj, count, true); }

bool Achievement::Counted(const std::vector<std::any>& obj, int32_t value, bool set) {
    if (!IsAchieve(obj)) return false;
    m_currentCount = set ? value : m_currentCount + value;
    SaveToLocal();
    if (!m_onChangeCount.Empty()) m_onChangeCount.Invoke();
    // False here means the current stage is not reached yet, although the count has been kept and
    // saved.
    if (m_currReward == nullptr || !m_currReward->isComplete()) return false;
    // Only the first count that reaches the stage changes its state; later ones leave
    // CompleteUnReward or Rewarded alone.
    if (m_currReward->station() == TaskStation::UnComplete) m_currReward->SetStation(TaskStation::CompleteUnReward);
    if (isComplete()) UnRegister();
    return true;
}

void Achievement::AddCompleteCount(int32_t add) {
    m_currentCount += add;
    SaveToLocal();
    if (!m_onChangeCount.Empty()) m_onChangeCount.Invoke();
}

void Achievement::InitPreReward() {
    for (const auto& stage : m_allReward) stage->InitPreReward();
}

void Achievement::OnRewardChanged(AchievementReward* stage, TaskStation state) {
    // The chain moves on only when some stage names this one as its predecessor; the last stage
    // stays current after its claim.
    if (state == TaskStation::Rewarded &&
        std::any_of(m_allReward.begin(), m_allReward.end(), [&](const auto& s) { return s->lastReward == stage; }))
        NextReward();
    SaveToLocal();
    if (!m_redPoint.Empty()) m_redPoint.Invoke();
}

void Achievement::NextReward() {
    if (m_currReward != nullptr) {
        for (const auto& stage : m_allReward) {
            if (stage->lastReward == m_currReward) {
                SetCurrent(stage.get());
                break;
            }
        }
    } else if (!m_allReward.empty()) {
        // Without a current stage the chain starts at the first row in table order.
        SetCurrent(m_allReward.front().get());
    }
    SaveToLocal();
}

void Achievement::SaveToLocal() {
    const int32_t currId = m_currReward ? m_currReward->dbData->ID : 0;
    const int32_t complete = isComplete() ? 1 : 0;
    auto& saves = Saves();
    auto mine = [this](const Module::AchievementSaveData& row) { return row.type == m_type; };
    // One row per kind, found by type: inserted at the first save, updated in place after that.
    if (!saves.Where(mine)) {
        auto row = std::make_shared<Module::AchievementSaveData>();
        row->type = m_type;
        row->currentCount = m_currentCount;
        row->currId = currId;
        row->complete = complete;
        saves.Insert(row);
        return;
    }
    saves.UpdateAll(mine, {"currentCount", "currId", "complete"}, {m_currentCount, currId, complete});
}

bool Achievement::redPointIsOn() const { return m_currReward && m_currReward->station() == TaskStation::CompleteUnReward; }

float Achievement::GetReward(float rewardCount, Module::RewardFlag flag) {
    return m_currReward ? m_currReward->GetReward(rewardCount, flag) : 0.0f;
}

void Achievement::GetIcon(std::string_view, std::function<void(std::shared_ptr<engine::Sprite>)> callback) {
    if (!m_currReward) {
        // The callback still runs, with null, so a caller waiting for the icon gets its answer.
        if (callback) callback(nullptr);
        return;
    }
    Module::SpriteLoader::LoadIcon(m_currReward->dbData->icon, std::move(callback), true);
}

std::string Achievement::GetText(std::string_view type) {
    if (!m_currReward) return {};
    const Module::AchievementData& row = *m_currReward->dbData;
    if (type == "Title") return Module::Language::GetContent(row.title);
    if (type == "Des") {
        // A counter past the goal shows as the goal: 7 of 5 reads 5. The inner max keeps the upper
        // bound from falling below 0, since std::clamp needs its bounds in order.
        const int32_t shown = std::clamp(m_currentCount, 0, std::max(0, row.targetCount));
        return Module::StringFormat::Format(Module::Language::GetContent(row.des), shown, row.targetCount);
    }
    if (type == "GetDes") {
        // Only the first reward of the stage supplies the number; without rewards it is 0.
        const float amount = m_currReward->reward.empty() ? 0.0f : m_currReward->reward.front()->finalCount();
        return Module::StringFormat::Format(Module::Language::GetContent(row.getDes), amount);
    }
    return {};
}

}  // namespace Game
