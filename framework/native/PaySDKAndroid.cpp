/*
 * Each request goes first to PaySDKBase, which records the callbacks, and then to
 * engine::NativeStore, so an early answer already finds them. The queries and ConsumeOrder are
 * sent on even with an empty callback; Buy is not.
 */
#include "framework/native/PaySDKAndroid.h"

#include <utility>

#include "engine/native/NativeStore.h"
#include "framework/native/SDKMgr.h"

namespace Module::SDK {

void PaySDKAndroid::Buy(const std::string& sku, const std::string& key, const std::string& type, PayCallBack succeed,
                        PayCallBack failed) {
    SDKMgr::GetInstance().Log("PaySDKAndroid  ---  Buy  sku = " + sku);
    // Read before the moves below, which leave the callbacks in an unspecified state. A duplicate
    // key throws in the base call and so never reaches the store.
    const bool stored = succeed && failed;
    PaySDKBase::Buy(sku, key, type, std::move(succeed), std::move(failed));
    if (stored) engine::NativeStore::Buy(sku, key, type);
}

void PaySDKAndroid::QuerySkuDetails(const std::string& type, PayCallBack goodsDetails) {
    PaySDKBase::QuerySkuDetails(type, std::move(goodsDetails));
    engine::NativeStore::QuerySkuDetails(type);
}

void PaySDKAndroid::QueryPurchases(const std::string& itemType, PayCallBack recoveryOrder) {
    PaySDKBase::QueryPurchases(itemType, std::move(recoveryOrder));
    engine::NativeStore::QueryPurchases(itemType);
}

void PaySDKAndroid::ConsumeOrder(const std::string& sku, PayCallBack consumer) {
    PaySDKBase::ConsumeOrder(sku, std::move(consumer));
    engine::NativeStore::ConsumeOrder(sku);
}

}  // namespace Module::SDK
