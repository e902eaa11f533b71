#pragma once
// The one offer object of each purchase or advertisement row, of the kind its row interface asks
// for: a paid item (Currency), an advertisement (AdsIap), a subscription (Subscribe) or a free
// offer (FreeIap). The kind knows whether the offer can be taken now and how to start an attempt;
// the attempt's outcome comes back in an IapResult.
//
// Every attempt is its own record (Attempt): the bridge handlers hold their attempt, so an answer
// completes only the attempt it belongs to, once, and a late answer never completes a newer
// attempt on the same offer. The engine's audio listener is paused from an attempt's start to its
// end.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "framework/core/Delegate.h"
#include "framework/data/tables/ConfigCommerceTables.h"
#include "game/commerce/IapResult.h"
#include "game/commerce/IapState.h"

namespace Game {

class Currency;

class Iap : public std::enable_shared_from_this<Iap> {
public:
    using Callback = std::function<void(const IapResultPtr&)>;

    explicit Iap(std::shared_ptr<Module::IapSqlData> row);
    virtual ~Iap() = default;
    Iap(const Iap&) = delete;
    Iap& operator=(const Iap&) = delete;

    // The offer of the row, created on first use by the row's interface, in this order:
    // ICurrencyData Currency, IAdsData AdsIap, ISubscribeData Subscribe, anything else FreeIap.
    // One offer per row type and ID for the whole process; null for a null row.
    static std::shared_ptr<Iap> GetIap(const std::shared_ptr<Module::IapSqlData>& row);
    // The first wrapped paid offer with that sku; null when none.
    static std::shared_ptr<Currency> GetIapBySku(std::string_view sku);
    // Every offer made so far, in the order they were made.
    static const std::vector<std::shared_ptr<Iap>>& IapDic();
    // Raised around the result callback of an attempt in state Normal.
    static Module::Delegate<IapResultPtr>& onResultIapBeforeCall();
    static Module::Delegate<IapResultPtr>& onResultIapAfterCall();
    // Forgets every offer and listener (tests; a new process).
    static void Reset();

    // The row.
    const std::shared_ptr<Module::IapSqlData>& dbData() const { return m_dbData; }
    // The row as T; null when the row is not a T.
    template <class T>
    std::shared_ptr<T> GetData() const {
        return std::dynamic_pointer_cast<T>(m_dbData);
    }
    int32_t id() const { return m_dbData->ID; }
    // The row's switchStation as an offer state.
    IapState iapState() const { return static_cast<IapState>(m_dbData->switchStation); }

    // Times this offer was obtained in this process.
    int32_t getCount() const { return m_getCount; }
    // Sets it and adds the difference to the stored counters "Iap{0}totalCount" and
    // "Iap{0}todayCount" (the latter restarts from 0 on a new day).
    void getCount(int32_t value);

    // The attempt in progress (the latest one); null when none.
    IapResultPtr result() const { return m_attempt ? m_attempt->result : nullptr; }

    // Starts an attempt; answers the order key of a payment, otherwise none. The base keeps the
    // attempt and never completes it.
    virtual std::optional<std::string> OnTryGetReward(Callback callback, IapResultPtr result, bool skipConsume);
    // Whether the offer can be taken now.
    virtual bool CanPay() = 0;

    // The row id as text.
    std::string ToString() const { return std::to_string(id()); }

protected:
    struct Attempt {
        IapResultPtr result;
        Callback callback;
        bool rewarded = false;     // an advertisement reported Rewarded
        bool pausedAudio = false;  // the attempt paused the audio listener
        bool done = false;
    };
    using AttemptPtr = std::shared_ptr<Attempt>;

    // A new attempt, kept as the current one; result.skipConsume = skipConsume.
    AttemptPtr Begin(Callback callback, IapResultPtr result, bool skipConsume);
    // Ends the attempt: it is no longer current; the caller runs its callback.
    void End(const AttemptPtr& attempt);
    // In state Normal: before-listeners, the callback, after-listeners; otherwise the callback.
    void CallBack(const AttemptPtr& attempt);
    // Pauses the audio listener for the attempt; ResumeAudio un-pauses it when the attempt did.
    static void PauseAudio(Attempt& attempt);
    static void ResumeAudio(Attempt& attempt);

    AttemptPtr m_attempt;

private:
    std::shared_ptr<Module::IapSqlData> m_dbData;
    int32_t m_getCount = 0;
};

// An offer that is always free to take and granted at once.
class FreeIap : public Iap {
public:
    using Iap::Iap;
    // getCount + 1, Success, callback (with the listeners around it); none.
    std::optional<std::string> OnTryGetReward(Callback callback, IapResultPtr result, bool skipConsume) override;
    bool CanPay() override { return true; }
};

// A subscription: no attempt of its own (no row type of the game makes one).
class Subscribe : public Iap {
public:
    using Iap::Iap;
    bool CanPay() override { return true; }
    std::string price;
};

}  // namespace Game
