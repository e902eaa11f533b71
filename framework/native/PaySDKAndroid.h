#pragma once
// The payment bridge of the Android build: the base behaviour, logging the sku of a purchase,
// and telling the native payment side of each request (engine::NativeStore; no Java call), which
// reports by messages. The iOS form adds nothing.
#include "framework/native/PaySDKBase.h"

namespace Module::SDK {

class PaySDKAndroid : public PaySDKBase {
public:
    void InitPaySDK() override {}
    void Buy(const std::string& sku, const std::string& key, const std::string& type, PayCallBack succeed,
             PayCallBack failed) override;
    void QuerySkuDetails(const std::string& type, PayCallBack goodsDetails) override;
    bool IsSubscribe() override { return false; }
    void QueryPurchases(const std::string& itemType, PayCallBack recoveryOrder) override;
    void ConsumeOrder(const std::string& sku, PayCallBack consumer) override;
};

class PaySDKIOS : public PaySDKBase {};

}  // namespace Module::SDK
