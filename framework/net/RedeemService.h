#pragma once
// RedeemService: the redemption of gift codes ("HD_Redeem") and whether the code entry is shown.
#include <functional>
#include <string>

#include "framework/net/Service.h"

namespace Module {

class RedeemService : public Service<RedeemService> {
public:
    // Whether the gift-code entry is shown; true until the switch service says otherwise.
    bool CanShowCDK = true;

    // IsRedeemEnable without a callback.
    void InitCDKEnable();
    // Asks the switch service for RedeemEnable; an answer sets CanShowCDK. `cb` (when given) gets
    // CanShowCDK on success and on failure (a failure reports the previous value).
    void IsRedeemEnable(std::function<void(bool)> cb);
    // Sends the caller's parameters plus the common ones (a map that already holds a common key
    // throws std::invalid_argument). Result 0 calls OnSuccess with the server's reward text; any
    // other failure calls OnFailed with the error, the result number, or "unknow error".
    void Redeem(ServiceParamMap param, std::function<void(const std::string&)> OnSuccess,
                std::function<void(const std::string&)> OnFailed);

private:
    friend class Singleton<RedeemService>;
    RedeemService() : Service("RedeemCodeMurvo2") {}
};

}  // namespace Module
