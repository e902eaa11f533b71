#pragma once
// The offer bundle every screen sells: the contents of one purchase or advertisement row with the
// row's offer. GetReward(callback, flag) is the one road from a buy or watch button to the grant:
// state and availability checks, input freeze and level pause while the advertisement or payment
// runs, analytics, the purchase record, the grant, the bag-granted event and the result.
//
// Paid attempts are recorded before the request: the IapSaveData row (station 0) carries the
// order key made beforehand, so a completion during the request or a crash after it finds it.
// The close wait (30 s of real time, keyed by the attempt's token) releases freeze, pause and the
// audio listener of an attempt that has not been answered; the attempt stays open, and a late
// answer still completes and grants (what was released is not released again).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "framework/core/Delegate.h"
#include "game/commerce/IapBag.h"

namespace Game {

class RewardBag : public IapBag {
public:
    // The advertisement cooldown: real seconds after an advertisement attempt starts during
    // which further advertisement requests (not Free) are dropped.
    static constexpr float CooldownSeconds = 15.0f;
    // Real seconds after which an unanswered attempt releases input and level.
    static constexpr float CloseWaitSeconds = 30.0f;
    // The language key of the payment failure text.
    static constexpr std::string_view PayFailTextId = "2327";

    // Contents from the row's reward columns (none for a row without them).
    explicit RewardBag(const std::shared_ptr<Module::IapSqlData>& row);
    explicit RewardBag(std::shared_ptr<Iap> iap);

    // Raised after a bag was granted through an advertisement or a payment.
    static Module::Delegate<std::shared_ptr<RewardBag>>& OnGetRewardBag();
    // False during the advertisement cooldown.
    static bool canGetReward();
    // Ends the cooldown and forgets the listeners (tests; a new process).
    static void Reset();

    // The row's level column (0 without reward columns).
    int32_t index() override;
    using IapBag::GetReward;
    // The attempt flow; the callback runs once when the attempt ends (never when dropped by the
    // cooldown, for an unknown offer state, or while unanswered).
    void GetReward(Iap::Callback callback, IapRewardFlag flag) override;
    // Texts by kind: "Title", "Des", "rewardCount", "GetDes", others joined from the contents.
    std::string GetText(std::string_view type) override;
    // The row's icon; else the single content's icon of that type; else none (logged).
    void GetIcon(std::string_view type, std::function<void(std::shared_ptr<engine::Sprite>)> callback) override;

    // The failure popup: "AdsFail" for an advertisement, "PayFailUI" with text 2327 for a paid
    // offer, nothing for other kinds.
    static void PayFailTips(const IapBag& bag);

private:
    struct Flow;
    // The end of an attempt (the offer's completion).
    static void Complete(const std::shared_ptr<Flow>& flow, const IapResultPtr& res);
    // The close wait of an attempt.
    static void StartCloseWait(const std::shared_ptr<Flow>& flow);
    // Releases freeze and pause once.
    static void Release(Flow& flow);
    // The language text of a key column, or the single content's text of that type.
    std::string SingleText(const std::string& key, std::string_view type);
    void LogContentCount(std::string_view what) const;

    std::shared_ptr<Module::IRwardData> m_rewardData;
};

}  // namespace Game
