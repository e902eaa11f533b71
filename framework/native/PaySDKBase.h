#pragma once
// The payment bridge: keeps the callbacks of purchases (by order key), price queries, the
// recovery of unfinished orders and order consumption, and calls them when the native payment
// side reports ("PayCallBack", "QuerySkuDetails", "RecoveryOrder", "ConsumeOrder"; fields
// separated by '|'). The Android form starts nothing on the native side.
#include <functional>
#include <map>
#include <string>

#include "framework/core/Delegate.h"

namespace Module::SDK {

// The declared kinds of purchase; the operations take the kind as a text ("inApp", "subs").
enum class E_PayType : int32_t { inapp = 0, subs = 1 };

using PayCallBack = std::function<void(const std::string&)>;

class PaySDKBase {
public:
    virtual ~PaySDKBase() = default;

    virtual void InitPaySDK() {}
    // With both callbacks, stores them under `key`; otherwise stores nothing. A key already
    // stored in either map is refused: std::invalid_argument.
    virtual void Buy(const std::string& sku, const std::string& key, const std::string& type, PayCallBack succeed,
                     PayCallBack failed);
    // Adds the callback (when given) to the price callbacks; the earlier ones stay.
    virtual void QuerySkuDetails(const std::string& type, PayCallBack goodsDetails);
    // Base: false.
    virtual bool IsSubscribe() { return false; }
    // The callback (when given) replaces the recovery callback.
    virtual void QueryPurchases(const std::string& itemType, PayCallBack recoveryOrder);
    // The callback (when given) replaces the consumption callback.
    virtual void ConsumeOrder(const std::string& sku, PayCallBack consumer);

    // "PayCallBack": field 0 "True"/"False" (any case), field 6 the order key; at least seven
    // fields. Removes the key from both maps and calls its callback of the reported outcome with
    // the whole text; a malformed reply or an unknown key is logged and calls nothing.
    void OnBuyCallBack(const std::string& state);
    // "RecoveryOrder", "ConsumeOrder", "QuerySkuDetails": the stored callback(s) get the whole
    // text and stay stored.
    void OnRecoveryOrder(const std::string& state);
    void OnConsumeOrder(const std::string& state);
    void QueryGoodsDetails(const std::string& state);

    std::map<std::string, PayCallBack> PaySucceedCallBack;
    std::map<std::string, PayCallBack> PayFailedCallBack;
    PayCallBack RecoveryOrderCallBack;
    Delegate<std::string> QueryGoodsDetailsCallBack;
    PayCallBack ConsumeOrderCallBack;
};

}  // namespace Module::SDK
