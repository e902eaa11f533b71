#include "framework/native/PaySDKAndroid.h"

#include <utility>

#include "framework/native/SDKMgr.h"

namespace Module::SDK {

void PaySDKAndroid::Buy(const std::string& sku, const std::string& key, const std::string& type, PayCallBack succeed,
                        PayCallBack failed) {
    SDKMgr::GetInstance().Log("PaySDKAndroid  ---  Buy  sku = " + sku);
    PaySDKBase::Buy(sku, key, type, std::move(succeed), std::move(failed));
}

void PaySDKAndroid::QuerySkuDetails(const std::string& type, PayCallBack goodsDetails) {
    PaySDKBase::QuerySkuDetails(type, std::move(goodsDetails));
}

void PaySDKAndroid::QueryPurchases(const std::string& itemType, PayCallBack recoveryOrder) {
    PaySDKBase::QueryPurchases(itemType, std::move(recoveryOrder));
}

void PaySDKAndroid::ConsumeOrder(const std::string& sku, PayCallBack consumer) {
    PaySDKBase::ConsumeOrder(sku, std::move(consumer));
}

}  // namespace Module::SDK
