/*
 * Turns matching advertisement rows into offer objects and drives at most one of them as the
 * current offer. StartBattle only stores the step; running it fills m_limitReward and reports the
 * step's end, and OnUpdate then polls that list each frame. OnUpdate makes an offer current by raw
 * pointer while the shared pointers in m_limitReward keep it alive, so an entry must not be
 * removed while it is current. Changes of the current offer go through reward(), which keeps the
 * event and the dot in step with the pointer.
 */
#include "game/progression/LimitRewardCtrl.h"

#include <array>

#include "framework/data/DataMgr.h"
#include "framework/data/tables/ConfigCommerceTables.h"
#include "framework/events/EventCenter.h"
#include "game/commerce/BulletRewardBag.h"
#include "game/commerce/EnergyRewardBag.h"
#include "game/commerce/GiftRewardBag.h"
#include "game/commerce/LifeRewardBag.h"
#include "game/commerce/WeaponUpdateRewardBag.h"
#include "game/level/BattleController.h"
#include "game/level/ChainReport.h"
#include "game/level/EventKey.h"

namespace Game {
namespace {

using Maker = std::shared_ptr<CommonLimitRewardBag> (*)(const std::shared_ptr<Module::IapSqlData>& row);

template <class T>
std::shared_ptr<CommonLimitRewardBag> Make(const std::shared_ptr<Module::IapSqlData>& row) {
    return std::make_shared<T>(row);
}

// A maker of its own, because this kind also needs stopTime (15) set before OnUpdate first asks
// the offer to trigger.
std::shared_ptr<CommonLimitRewardBag> MakeGift(const std::shared_ptr<Module::IapSqlData>& row) {
    auto bag = std::make_shared<GiftRewardBag>(row);
    bag->stopTime = LimitRewardCtrl::GiftStopTime;
    return bag;
}

// The common value naming each kind's row, in the order a row is compared with them.
struct Kind {
    int32_t commonId;
    Maker make;
};
// The position here matters only if two common values hold the same id: the earlier kind takes the
// row. The order of the offers comes from the advertisement table.
constexpr std::array<Kind, 5> Kinds = {{
    {33007, &Make<LifeRewardBag>},
    {33008, &Make<EnergyRewardBag>},
    {33009, &Make<BulletRewardBag>},
    {33011, &MakeGift},
    {33010, &Make<WeaponUpdateRewardBag>},
}};

// Without a controller instance or a procedure the answer is false, so OnUpdate does nothing then.
bool RunningFightStarted() {
    if (!BattleController::HasInstance()) return false;
    const BattleProcedure* procedure = BattleController::Instance().ctrlProcedure();
    return procedure && procedure->isStartFight;
}

}  // namespace

// An empty callback is replaced here, so m_report and m_started can be called without a check.
LimitRewardCtrl::LimitRewardCtrl(Report report, FightStarted started)
    : m_report(report ? std::move(report) : Report(&ReportChainStep)),
      m_started(started ? std::move(started) : FightStarted(&RunningFightStarted)) {}

void LimitRewardCtrl::StartBattle(EnterNodeType) {
    loadLimit = std::make_shared<Module::RunTimeAction>([this] { Build(); });
}

void LimitRewardCtrl::Build() {
    const auto running = loadLimit;  // the step outlives its own clearing
    // A missing common value reads as the empty text, which no row id equals.
    std::array<std::string, Kinds.size()> ids;
    for (size_t i = 0; i < Kinds.size(); ++i) ids[i] = Module::DataMgr::CommonData(Kinds[i].commonId);
    for (const auto& row : Module::DataMgr::Instance().GetSqlService<Module::AdsData>().tableList()) {
        if (!row || row->showPosition != ShowPosition) continue;
        // Ids are compared as text, so a common value must be written as std::to_string writes it:
        // row 12 matches "12" but not "012".
        const std::string id = std::to_string(row->ID);
        for (size_t i = 0; i < Kinds.size(); ++i) {
            if (ids[i].empty() || ids[i] != id) continue;
            m_limitReward.push_back(Kinds[i].make(std::static_pointer_cast<Module::IapSqlData>(row)));
            break;
        }
    }
    // Cleared before the report, so whatever the report sets off already finds no pending step.
    loadLimit.reset();
    m_report("loadLimit");
}

// The pointer and enterUI change before the event goes out, so a listener that reads reward() or
// redPointIsOn() sees the new state.
void LimitRewardCtrl::reward(ILimitReward* value) {
    _reward = value;
    if (!value) enterUI = false;
    Module::EventCenter::Dispatch(EventKey::LimitReward, value != nullptr);
    m_onSwitchRedPointStation.Invoke();
}

void LimitRewardCtrl::OnUpdate() {
    if (!m_started()) return;
    if (!_reward) {
        for (const auto& offer : m_limitReward) {
            offer->TryTrigger();
            if (offer->isActive()) {
                // The offers after this one are not asked to trigger in this frame, and the chosen
                // one is counted in a later update at the earliest.
                reward(offer.get());
                return;
            }
        }
        return;
    }
    if (!enterUI) return;
    if (_reward->isActive()) {
        _reward->OnUpdate();
    } else {
        reward(nullptr);
    }
}

void LimitRewardCtrl::ExitBattle(OutGameStation) {
    for (const auto& offer : m_limitReward) offer->OnExitBattle();
}

// Gives the address of the member, not a copy of the pointer, so the holder sees the step being
// set and cleared. Other names give null.
std::shared_ptr<Module::RunTimeAction>* LimitRewardCtrl::StepField(std::string_view field) {
    return field == "loadLimit" ? &loadLimit : nullptr;
}

}  // namespace Game
