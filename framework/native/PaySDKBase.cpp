/*
 * Matches native payment replies to the callbacks waiting for them. Purchases wait by order key in
 * two maps, which Buy fills together and OnBuyCallBack empties together, so a result of either
 * kind settles the key. The other replies carry no key that is looked up: they go to whatever
 * callback is stored at that moment, and it stays for later replies.
 */
#include "framework/native/PaySDKBase.h"

#include <stdexcept>
#include <utility>
#include <vector>

#include "framework/core/ExtendUtil.h"
#include "framework/core/GameDebug.h"
#include "framework/native/NativeLogText.h"
#include "framework/native/SDKMgr.h"

namespace Module::SDK {
namespace {

// Splits at every '|' and keeps empty fields: "a||b" gives three, the empty text gives one. The
// views point into `text`, which must outlive them.
std::vector<std::string_view> Fields(std::string_view text) {
    std::vector<std::string_view> out;
    size_t start = 0;
    for (;;) {
        const size_t bar = text.find('|', start);
        out.push_back(text.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start));
        if (bar == std::string_view::npos) return out;
        start = bar + 1;
    }
}

}  // namespace

void PaySDKBase::Buy(const std::string& sku, const std::string& key, const std::string& type, PayCallBack succeed,
                     PayCallBack failed) {
    (void)sku;
    (void)type;
    // Runs before the test for missing callbacks, so a waiting key throws even when a callback is
    // empty. Without it, emplace would silently keep the old callback.
    if (PaySucceedCallBack.contains(key) || PayFailedCallBack.contains(key))
        throw std::invalid_argument("PaySDKBase.Buy: the order key is already waiting for its result");
    if (!succeed || !failed) return;
    PaySucceedCallBack.emplace(key, std::move(succeed));
    PayFailedCallBack.emplace(key, std::move(failed));
}

void PaySDKBase::QuerySkuDetails(const std::string& type, PayCallBack goodsDetails) {
    (void)type;
    if (goodsDetails) QueryGoodsDetailsCallBack.Add(std::move(goodsDetails));
}

void PaySDKBase::QueryPurchases(const std::string& itemType, PayCallBack recoveryOrder) {
    (void)itemType;
    if (recoveryOrder) RecoveryOrderCallBack = std::move(recoveryOrder);
}

void PaySDKBase::ConsumeOrder(const std::string& sku, PayCallBack consumer) {
    (void)sku;
    if (consumer) ConsumeOrderCallBack = std::move(consumer);
}

void PaySDKBase::OnBuyCallBack(const std::string& state) {
    SDKMgr::GetInstance().Log("PaySDKBase  OnBuyCallBack --- " + RedactedReply(state));
    const auto fields = Fields(state);
    // Guards the reads of fields[0] and fields[6] below. In "True|a|b|c|d|e|K1" field 6 is K1,
    // which is then looked up in the succeed map.
    if (fields.size() < 7) {
        GameDebug::LogError("PaySDKBase.OnBuyCallBack: a purchase result needs seven fields, got " + RedactedReply(state));
        return;
    }
    const std::optional<bool> success = ExtendUtil::TryParseBool(fields[0]);
    if (!success) {
        GameDebug::LogError("PaySDKBase.OnBuyCallBack: field 0 of the purchase result is not True or False");
        return;
    }
    auto& map = *success ? PaySucceedCallBack : PayFailedCallBack;
    const auto it = map.find(std::string(fields[6]));
    if (it == map.end()) {
        GameDebug::LogError("PaySDKBase.OnBuyCallBack: no purchase is waiting for that order key");
        return;
    }
    // The key is answered once: both entries are removed before the call (the callback may start
    // the next purchase), so a repeated or opposite reply for it reaches nobody.
    const std::string key(fields[6]);
    // Moved out first, because the erase destroys the entry that `it` points to.
    PayCallBack callBack = std::move(it->second);
    PaySucceedCallBack.erase(key);
    PayFailedCallBack.erase(key);
    if (callBack) callBack(state);
}

void PaySDKBase::OnRecoveryOrder(const std::string& state) {
    // Calls a copy, so the running function survives if it calls QueryPurchases and replaces the
    // member.
    if (PayCallBack callBack = RecoveryOrderCallBack) callBack(state);
}

void PaySDKBase::OnConsumeOrder(const std::string& state) {
    if (PayCallBack callBack = ConsumeOrderCallBack) callBack(state);
}

void PaySDKBase::QueryGoodsDetails(const std::string& state) { QueryGoodsDetailsCallBack.Invoke(state); }

}  // namespace Module::SDK
