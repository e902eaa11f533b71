#pragma once
// RechargeService: the server's check of a purchase ("HD_CheckPayPellan", resent every 120 s).
#include <cstdint>
#include <functional>
#include <string>

#include "framework/net/Service.h"

namespace Module {

class RechargeService : public Service<RechargeService> {
public:
    static constexpr const char* Topic_CheckPay = "HD_CheckPayPellan";

    // Sends the purchase for checking; `cb(verified, busy)`: busy is true when the server asks
    // for the check to be repeated later. Without `cb` only an error is logged.
    void CheckPay(bool isSub, const std::string& orderID, const std::string& sku, int32_t price, const std::string& payTime,
                  const std::string& cart_type, const std::string& token, const std::string& signature,
                  const std::string& extra, std::function<void(bool, bool)> cb);

    // The request, members in their order, common parameters last (exposed for tests).
    static ServiceJson CheckPayRequest(bool isSub, const std::string& orderID, const std::string& sku, int32_t price,
                                       const std::string& payTime, const std::string& cart_type, const std::string& token,
                                       const std::string& signature, const std::string& extra);

private:
    friend class Singleton<RechargeService>;
    RechargeService();
};

}  // namespace Module
