/*
 * Turns an offer row into a list of contents and carries a buy or watch request from the first
 * checks to the grant. GetReward answers invalid and skipped offers at once. For a normal one it
 * gathers bag, callback, flags and result in a shared Flow and gives the offer a completion that
 * leads to Complete. Complete grants, reports, closes the purchase row and lifts the freeze and
 * pause, unless the timed close wait has already lifted them. The cooldown and the granted event
 * live in one static state shared by all bags.
 */
#include "game/commerce/RewardBag.h"

#include <utility>
#include <vector>

#include "engine/audio/AudioListener.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "framework/assets/Language.h"
#include "framework/assets/SpriteLoader.h"
#include "framework/core/ExtendUtil.h"
#include "framework/core/GameDebug.h"
#include "framework/core/StringFormat.h"
#include "framework/data/DataMgr.h"
#include "framework/native/AnalyticsEvent.h"
#include "framework/time/Async.h"
#include "framework/ui/UICommpont.h"
#include "framework/ui/UIController.h"
#include "game/commerce/AdsIap.h"
#include "game/commerce/Commercialize.h"
#include "game/commerce/Currency.h"
#include "game/commerce/GameService.h"
#include "game/commerce/NoAdsService.h"
#include "game/commerce/ReplyFields.h"
#include "game/level/BattleController.h"

namespace Game {

// One attempt of the flow: what its completion and its close wait need.
struct RewardBag::Flow {
    // Owning the bag here keeps it alive for as long as the completion or the close wait still
    // holds the flow.
    std::shared_ptr<RewardBag> bag;
    Iap::Callback callback;
    IapRewardFlag flag = IapRewardFlag::None;
    std::string freezeId;
    IapResultPtr result;
    // Set by whichever comes first, the completion or the close wait, so the freeze and pause are
    // undone once.
    bool released = false;
    static engine::Routine CloseWait(std::shared_ptr<Flow> flow);
};

namespace {

struct BagState {
    Module::Delegate<std::shared_ptr<RewardBag>> onGetRewardBag;
    bool cooling = false;
    double cooldownStart = 0;
};

// A function-local static is built on the first call, so it is ready even if another static
// initialiser asks for it.
BagState& State() {
    static BagState state;
    return state;
}

// Of the attempt's flags, NoAudio alone reaches the grant; the others steer steps of the flow
// itself.
Module::RewardFlag GrantFlag(IapRewardFlag flag) {
    return HasFlag(flag, IapRewardFlag::NoAudio) ? Module::RewardFlag::NoAudio : Module::RewardFlag::None;
}

void Send(Module::AnalyticsType type, const IapBag& bag) { Module::AnalyticsEvent::SendEvent(type, bag.ToString(), false); }

// The level must be continued with the same key, which is why the flow keeps it in freezeId.
void PauseLevel(const std::string& key) {
    if (BattleController::HasInstance()) BattleController::Instance().Pause(key);
}

void ContinueLevel(const std::string& key) {
    if (BattleController::HasInstance()) BattleController::Instance().Continue(key);
}

// Saves the running level run's state after an advertisement was granted (nothing outside a run).
void SaveRunningLevel() {
    if (BattleController::HasInstance()) BattleController::Instance().Save(SaveFlag::None);
}

Module::SqlService<Module::IapSaveData>& Purchases() { return Module::DataMgr::Instance().GetSqlService<Module::IapSaveData>(); }

}  // namespace

RewardBag::RewardBag(const std::shared_ptr<Module::IapSqlData>& row) : RewardBag(Iap::GetIap(row)) {}

// An offer without reward data, or with an empty rewardID, leaves the content list empty; the text
// and icon methods below have to cope with that.
RewardBag::RewardBag(std::shared_ptr<Iap> offer) : IapBag(std::move(offer)) {
    m_rewardData = iap() ? iap()->GetData<Module::IRwardData>() : nullptr;
    if (!m_rewardData || m_rewardData->rewardID.empty()) return;
    const std::vector<std::string> ids = SplitFields(m_rewardData->rewardID, '_');
    const std::vector<std::string> counts = SplitFields(m_rewardData->rewardCount, '_');
    for (size_t i = 0; i < ids.size(); ++i) {
        // Ids and counts pair by position, and an id without a count gets 0: ids "3_7" with counts
        // "5" give 5 of id 3 and 0 of id 7. Surplus counts are ignored.
        const int32_t count = i < counts.size() ? Module::ExtendUtil::ToInt(counts[i]) : 0;
        m_content.push_back(Commercialize::GetRewardContent(Module::ExtendUtil::ToInt(ids[i]), static_cast<float>(count)));
    }
}

Module::Delegate<std::shared_ptr<RewardBag>>& RewardBag::OnGetRewardBag() { return State().onGetRewardBag; }

// No timer ends the cooldown; it is cleared when someone asks after it has run out. Started at 100
// s, it still answers false at 114 s and true from 115 s.
bool RewardBag::canGetReward() {
    BagState& state = State();
    if (state.cooling && engine::Time::realtimeSinceStartup() - state.cooldownStart >= CooldownSeconds) state.cooling = false;
    return !state.cooling;
}

void RewardBag::Reset() { State() = BagState{}; }

int32_t RewardBag::index() { return m_rewardData ? m_rewardData->level : 0; }

void RewardBag::GetReward(Iap::Callback callback, IapRewardFlag flag) {
    const std::shared_ptr<Iap>& offer = iap();
    if (!offer) return;
    auto* ads = dynamic_cast<AdsIap*>(offer.get());
    auto* currency = dynamic_cast<Currency*>(offer.get());

    // 1. The advertisement cooldown.
    if (ads != nullptr && ads->CanPay() && !HasFlag(flag, IapRewardFlag::Free)) {
        // An advertisement that cannot be shown does not enter this block, so it neither waits for
        // the cooldown nor starts one and goes on to the checks below.
        if (!canGetReward()) return;
        // The cooldown counts from the request, not from the answer, so an attempt that later
        // fails has used it up too.
        State().cooling = true;
        State().cooldownStart = engine::Time::realtimeSinceStartup();
    }

    // The bag must already be owned by a shared_ptr here; one built on the stack cannot run this
    // flow.
    auto self = std::static_pointer_cast<RewardBag>(shared_from_this());
    auto result = std::make_shared<IapResult>(self);
    switch (offer->iapState()) {
        case IapState::Invalid:
            result->result = IapResultMessage::Fail;
            if (callback) callback(result);
            return;
        // A skipped offer is granted on the spot and returns before the freeze, the pause, the
        // analytics and the purchase record.
        case IapState::Skip:
            IapBag::GetReward(product(), GrantFlag(flag));
            result->result = IapResultMessage::Success;
            if (callback) callback(result);
            return;
        case IapState::Normal:
            break;
        default:
            return;
    }

    auto flow = std::make_shared<Flow>();
    flow->bag = self;
    flow->callback = std::move(callback);
    flow->flag = flag;
    flow->freezeId = "Iap" + ToString();
    flow->result = result;

    // Free requests and ignored advertisements bypass the CanPay check, and the offer is told the
    // same through this value.
    const bool skipConsume = HasFlag(flag, IapRewardFlag::Free) || NoAdsService::CanIgnoreAds(offer.get());
    if (!skipConsume && !offer->CanPay()) {
        // Nothing has been frozen, paused or recorded yet, so this failure needs no Release; the
        // callback runs before the popup opens.
        result->result = IapResultMessage::Fail;
        if (flow->callback) flow->callback(result);
        PayFailTips(*this);
        return;
    }
    if (!HasFlag(flag, IapRewardFlag::NoLoading)) Module::UICommpont::FreezeUI(flow->freezeId, true);
    // The close wait belongs to the pause: with NoPause no timer is started, and the freeze lasts
    // until Complete.
    if (!HasFlag(flag, IapRewardFlag::NoPause)) {
        PauseLevel(flow->freezeId);
        StartCloseWait(flow);
    }
    if (!HasFlag(flag, IapRewardFlag::NoAnalysis)) {
        if (ads != nullptr) Send(Module::AnalyticsType::AdsBegin, *this);
        else if (currency != nullptr) Send(Module::AnalyticsType::IapBegin, *this);
    }

    // The lambda shares ownership of the flow, so bag and callback outlive this call however late
    // the answer comes.
    auto completion = [flow](const IapResultPtr& res) { Complete(flow, res); };
    if (currency == nullptr || HasFlag(flag, IapRewardFlag::NoUpdateDB)) {
        offer->OnTryGetReward(completion, result, skipConsume);
        return;
    }
    // A paid attempt is recorded before it is requested.
    std::string key = Currency::MakeOrderKey(currency->sku());
    // One key goes to the result, the row and the request; Complete finds the row again through
    // the result's copy. The local string is moved in the last call, after both copies are made.
    result->orderId = key;
    auto row = std::make_shared<Module::IapSaveData>();
    row->iapId = offer->id();
    row->orderId = key;
    row->station = 0;
    row->sku = currency->sku();
    Purchases().Insert(row);
    currency->OnTryGetReward(completion, result, skipConsume, std::move(key));
}

// The order matters: the grant comes before the event and the level save so both see the reward,
// and the release comes before the callback so the caller gets input and level back.
void RewardBag::Complete(const std::shared_ptr<Flow>& flow, const IapResultPtr& res) {
    RewardBag& bag = *flow->bag;
    const Iap* offer = bag.iap().get();
    const bool ads = dynamic_cast<const AdsIap*>(offer) != nullptr;
    const bool paid = dynamic_cast<const Currency*>(offer) != nullptr;
    const bool success = res->result == IapResultMessage::Success;
    if (!success) {
        if (ads) Send(Module::AnalyticsType::IapFail, bag);
        PayFailTips(bag);
    } else {
        // Naming the base class calls its grant directly, without virtual dispatch back into this
        // class.
        bag.IapBag::GetReward(bag.product(), GrantFlag(flow->flag));
        if (paid && offer->iapState() == IapState::Normal) {
            // A bought perk survives a restart.
            for (const auto& content : bag.content()) {
                // The cast gives null for rewards that are not a GameService, and those need no
                // saving here; an empty field column also rules a service out.
                auto service = content ? std::dynamic_pointer_cast<GameService>(content->reward()) : nullptr;
                if (service && !service->dbData().field.empty()) GameService::SaveBought(service->dbData().ID);
            }
        }
        // Listeners hear nothing when consuming was skipped, so the event stands for an
        // advertisement or payment that really took place.
        if (!res->skipConsume) OnGetRewardBag().Invoke(flow->bag);
        if (!HasFlag(flow->flag, IapRewardFlag::NoAnalysis)) {
            if (ads) Send(Module::AnalyticsType::AdsEnd, bag);
            else if (paid) Send(Module::AnalyticsType::IapSuccess, bag);
        }
        if (ads) SaveRunningLevel();
    }
    // Without an order id there is no row to look up, as with advertisements.
    if (!res->orderId.empty() && !HasFlag(flow->flag, IapRewardFlag::NoUpdateDB)) {
        const std::string orderId = res->orderId;
        auto& purchases = Purchases();
        const auto test = [&orderId](const Module::IapSaveData& row) { return row.orderId == orderId; };
        if (purchases.Where(test)) {
            const std::vector<std::string_view> columns{"station", "plantOrder"};
            // Station goes from 0 to 1 on failure as well as success; plantOrder tells them apart,
            // since a failed attempt writes null there.
            const std::vector<Module::SqlValue> values{
                Module::SqlValue(1), success ? Module::SqlValue(res->plantOrder) : Module::SqlValue(nullptr)};
            purchases.UpdateAll(test, columns, values);
        }
    }
    Release(*flow);
    if (flow->callback) flow->callback(res);
    // Stops the close wait, which was started under the result's key and would otherwise run on
    // and unpause the audio listener after 30 s.
    Module::Async::StopAsync(res->key());
}

void RewardBag::Release(Flow& flow) {
    if (flow.released) return;
    flow.released = true;
    // The flag tests mirror those in GetReward, so what was not frozen or paused is not undone.
    if (!HasFlag(flow.flag, IapRewardFlag::NoLoading)) Module::UICommpont::UnFreezeUI(flow.freezeId);
    if (!HasFlag(flow.flag, IapRewardFlag::NoPause)) ContinueLevel(flow.freezeId);
}

// The flow is taken by value because the coroutine outlives its caller: the copy stays in the
// coroutine frame across the wait, where a reference could dangle.
engine::Routine RewardBag::Flow::CloseWait(std::shared_ptr<Flow> flow) {
    co_await Module::Async::WaitforSecondsRealTime(RewardBag::CloseWaitSeconds, flow->result->key());
    RewardBag::Release(*flow);
    engine::AudioListener::SetPause(false);
}

void RewardBag::StartCloseWait(const std::shared_ptr<Flow>& flow) { Flow::CloseWait(flow); }

void RewardBag::PayFailTips(const IapBag& bag) {
    const Iap* offer = bag.iap().get();
    if (dynamic_cast<const AdsIap*>(offer) != nullptr) {
        Module::UIController::Instance().Popup("AdsFail", Module::UITweenType::None);
    } else if (dynamic_cast<const Currency*>(offer) != nullptr) {
        Module::UIController::Instance().Popup("PayFailUI", Module::UITweenType::None,
                                              Module::UIArgs{Module::Language::GetContent(PayFailTextId)});
    }
}

void RewardBag::LogContentCount(std::string_view what) const {
    Module::GameDebug::LogErrorFormat(std::string("IapData{0}奖励数量{1},无法获取") + std::string(what), ToString(),
                                      static_cast<int32_t>(m_content.size()));
}

// A key in the row wins. Without one there must be exactly one usable content to speak for the
// bag; with none or several the count is logged and the missing-text marker is returned.
std::string RewardBag::SingleText(const std::string& key, std::string_view type) {
    if (!key.empty()) return Module::Language::GetContent(key);
    if (m_content.size() == 1 && m_content[0]) return m_content[0]->GetText(type);
    LogContentCount("文本");
    return std::string(Module::Language::kMissing);
}

// The row's own texts come first. Other kinds, and "GetDes" with an empty key, fall through to the
// joined texts of the contents.
std::string RewardBag::GetText(std::string_view type) {
    if (m_rewardData) {
        if (type == "Title") return SingleText(m_rewardData->title, type);
        if (type == "Des") return SingleText(m_rewardData->des, type);
        if (type == "rewardCount") {
            if (m_content.size() == 1 && m_content[0]) return "×" + Module::StringFormat::Format("{0}", m_content[0]->finalCount());
            LogContentCount("文本");
            return {};
        }
        if (type == "GetDes" && !m_rewardData->getDes.empty()) {
            std::vector<Module::FormatArg> args;
            // A null content still passes 0, so argument numbers keep matching content positions:
            // {1} is the second content even if the first is null.
            for (const auto& content : m_content) args.emplace_back(content ? content->finalCount() : 0.0f);
            return Module::StringFormat::FormatList(Module::Language::GetContent(m_rewardData->getDes), args.data(), args.size());
        }
    }
    std::string joined;
    for (size_t i = 0; i < m_content.size(); ++i) {
        // The comma comes before the null test, so a null content leaves an empty part: three
        // contents with the middle one null read "a,,b".
        if (i > 0) joined += ",";
        if (m_content[i]) joined += m_content[i]->GetText(type);
    }
    return joined;
}

// When the row has no icon and there is not exactly one usable content, the callback is not
// called, so callers must not wait for it.
void RewardBag::GetIcon(std::string_view type, std::function<void(std::shared_ptr<engine::Sprite>)> callback) {
    if (m_rewardData && !m_rewardData->icon.empty()) {
        Module::SpriteLoader::LoadIcon(m_rewardData->icon, std::move(callback), true);
        return;
    }
    if (m_content.size() == 1 && m_content[0]) {
        m_content[0]->GetIcon(type, std::move(callback));
        return;
    }
    LogContentCount("图标");
}

}  // namespace Game
