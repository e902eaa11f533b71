/*
 * Builds the ordered list of objectives for a run and picks the one a claimed hint points at.
 * OnRestart empties the state and prepares the sort as a chain step; running that step fills the
 * list from the two spawner slots and reports its end. ShowTips then searches the sorted list, and
 * OnUpdate drops the current objective once it is done. The objectives are borrowed pointers,
 * owned elsewhere.
 */
#include "game/level/ProgressCtrl.h"

#include <algorithm>

#include "framework/core/ExtendUtil.h"
#include "framework/core/GameDebug.h"
#include "framework/data/DataMgr.h"
#include "game/commerce/Commercialize.h"
#include "game/commerce/IapResult.h"
#include "game/level/ChainReport.h"

namespace Game {
namespace {

void Append(const ProgressCtrl::SpawnerList& source, std::vector<IProgressOption*>& out) {
    if (!source) return;
    // An index of -1 keeps a spawner out of the objectives.
    for (IProgressOption* option : source())
        if (option && option->progressOption().index != -1) out.push_back(option);
}

}  // namespace

ProgressCtrl::ProgressCtrl(Report report) : m_report(report ? std::move(report) : Report(&ReportChainStep)) {}

ProgressCtrl::SpawnerList& ProgressCtrl::MonsterSlot() {
    // Shared by all instances and created on first use, so spawners can be set before a
    // ProgressCtrl exists.
    static SpawnerList list;
    return list;
}

ProgressCtrl::SpawnerList& ProgressCtrl::PropSlot() {
    static SpawnerList list;
    return list;
}

void ProgressCtrl::OnRestart(EnterNodeType) {
    // A missing or non-numeric value becomes 0. The cast below gives null when the bag found is
    // not an IapBag.
    const int32_t offer = Module::ExtendUtil::TryParseInt(Module::DataMgr::CommonData(HintOfferKey)).value_or(0);
    iapBag = std::dynamic_pointer_cast<IapBag>(Commercialize::GetRewardBag(offer));
    m_allProgress.clear();
    _currProgress = nullptr;
    sortProgress = std::make_shared<Module::RunTimeAction>([this] { Sort(); });
}

void ProgressCtrl::Sort() {
    const auto running = sortProgress;  // the step outlives its own clearing
    Append(MonsterSlot(), m_allProgress);
    Append(PropSlot(), m_allProgress);
    // Stability settles equal numbers: monsters 2 and 1 with prop 1 give monster 1, prop 1,
    // monster 2.
    std::stable_sort(m_allProgress.begin(), m_allProgress.end(), [](const IProgressOption* a, const IProgressOption* b) {
        return a->progressOption().index < b->progressOption().index;
    });
    // Cleared before the report, so whoever reacts to it no longer sees this step as pending.
    sortProgress.reset();
    m_report("sortProgress");
}

void ProgressCtrl::OnUpdate() {
    if (_currProgress && _currProgress->progressIsComplete()) _currProgress = nullptr;
}

void ProgressCtrl::ShowTips(bool skipIap, std::function<void()> callback) {
    if (!iapBag) {
        Module::GameDebug::LogError("ProgressCtrl: no hint offer");
        return;
    }
    const IapRewardFlag flag = skipIap ? IapRewardFlag::NoAudio | IapRewardFlag::NoAnalysis | IapRewardFlag::Free : IapRewardFlag::NoAudio;
    iapBag->GetReward(
        [this, alive = std::weak_ptr<bool>(m_alive), callback = std::move(callback)](const IapResultPtr& result) {
            // The alive test must come first: the answer may arrive after destruction, when this
            // and m_allProgress are invalid.
            if (alive.expired() || !result || result->result != IapResultMessage::Success) return;
            const auto next = std::find_if(m_allProgress.begin(), m_allProgress.end(),
                                           [](const IProgressOption* option) { return !option->progressIsComplete(); });
            if (next != m_allProgress.end()) _currProgress = *next;
            if (callback) callback();
        },
        flag);
}

std::shared_ptr<Module::RunTimeAction>* ProgressCtrl::StepField(std::string_view field) {
    return field == "sortProgress" ? &sortProgress : nullptr;
}

bool ProgressCtrl::isComplete() const {
    // Also true between OnRestart and Sort, while the list is still empty.
    return std::all_of(m_allProgress.begin(), m_allProgress.end(),
                       [](const IProgressOption* option) { return option->progressIsComplete(); });
}

}  // namespace Game
