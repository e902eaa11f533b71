/*
 * Sends a purchase to the server for checking and reduces the answer to two booleans. CheckPay
 * builds the JSON with CheckPayRequest and hands it to StartTopic with a callback that reads the
 * error first and the result second. That callback may run before CheckPay returns, because a
 * request without a client is answered on the spot.
 */
#include "framework/net/RechargeService.h"

#include <utility>

#include "engine/core/Log.h"
#include "framework/core/GameDebug.h"
#include "framework/core/StringFormat.h"
#include "framework/net/ServicePlatform.h"

namespace Module {

RechargeService::RechargeService() : Service("RechargePellan2") {
    // The key must be the full topic, service name included, since StartTopic looks the interval
    // up under it. With the bare handler name the lookup would miss and the 10 s default would
    // apply.
    TopicRetryTime[ServiceName + "/" + Topic_CheckPay] = 120.0f;
}

ServiceJson RechargeService::CheckPayRequest(bool isSub, const std::string& orderID, const std::string& sku, int32_t price,
                                             const std::string& payTime, const std::string& cart_type,
                                             const std::string& token, const std::string& signature,
                                             const std::string& extra) {
    const ServicePlatformInfo platform = ServicePlatform::Read();
    ServiceJson request = ServiceJson::object();
    // AddCommonParam sets user_id once more, but replaces the value in place, so the member stays
    // first while game, channel and version land behind signature.
    request["user_id"] = platform.UserID;
    request["model"] = platform.Model;
    request["os_version"] = platform.OsVersion;
    request["manufacturer"] = platform.Manufacturer;
    request["region"] = platform.Region;
    request["platform"] = "android";
    request["isSub"] = isSub;
    request["orderId"] = orderID;
    request["sku"] = sku;
    request["amount"] = price;
    request["payTime"] = payTime;
    request["cart_type"] = cart_type;
    request["token"] = token;
    request["extra"] = extra;
    request["signature"] = signature;
    return AddCommonParam(std::move(request));
}

void RechargeService::CheckPay(bool isSub, const std::string& orderID, const std::string& sku, int32_t price,
                               const std::string& payTime, const std::string& cart_type, const std::string& token,
                               const std::string& signature, const std::string& extra, std::function<void(bool, bool)> cb) {
    engine::Log::Info(StringFormat::Format("RechargeService CheckPay[isSub={0}]", isSub));
    if (!cb) {
        GameDebug::LogError("RechargeService CheckPay Error: NO CB");
        return;
    }
    const ServiceJson request = CheckPayRequest(isSub, orderID, sku, price, payTime, cart_type, token, signature, extra);
    const ServicePlatformInfo platform = ServicePlatform::Read();
    engine::Log::Info(StringFormat::Format("RechargeService CheckPay:[user_id:{0}][{1}][{2}][{3}][{4}][{5}]", platform.UserID,
                                           platform.Model, platform.Model, platform.OsVersion, platform.Manufacturer,
                                           std::string("android")));
    // The lambda owns cb because an answer can arrive long after CheckPay has returned. Each path
    // through it calls cb once.
    StartTopic(Topic_CheckPay, request, [cb = std::move(cb)](const ServiceJson& answer) {
        const std::string error = ErrorOf(answer);
        if (!error.empty()) {
            GameDebug::LogError("HD_CheckPay Return:" + error);
            // The comparison is exact, and these two texts are the only way to report busy.
            if (error == "deadline exceeded" || error == "the work queue is full!") {
                cb(false, true);
                return;
            }
            if (error == ErrNetworkFailed) {
                cb(false, false);
                return;
            }
        }
        // Verified needs a Result object whose member result is the boolean true; a missing
        // member, the number 1 or the text "true" leaves it false.
        bool verified = false;
        if (const ServiceJson* result = ResultOf(answer); result != nullptr && result->is_object()) {
            if (const auto it = result->find("result"); it != result->end() && it->is_boolean()) verified = it->get<bool>();
        }
        cb(verified, false);
    });
}

}  // namespace Module
