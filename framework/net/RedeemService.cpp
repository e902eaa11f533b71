/*
 * Asks whether gift codes may be entered, and redeems them. The answer about the entry is stored
 * in CanShowCDK, which keeps its last value when the query fails. Redeem adds the common
 * parameters, sends the map and sorts the answer into OnSuccess or OnFailed, either of which may
 * be empty.
 */
#include "framework/net/RedeemService.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "engine/core/Log.h"
#include "framework/core/StringFormat.h"
#include "framework/net/ConfigService.h"

namespace Module {

void RedeemService::InitCDKEnable() { IsRedeemEnable(nullptr); }

void RedeemService::IsRedeemEnable(std::function<void(bool)> cb) {
    ConfigService::Instance().GetConfig(
        E_ConfigType::RedeemEnable,
        [cb](bool open, const ServiceJson&) {
            RedeemService& self = Instance();
            self.CanShowCDK = open;
            if (cb) cb(self.CanShowCDK);
        },
        [cb] {
            if (cb) cb(Instance().CanShowCDK);
        });
}

void RedeemService::Redeem(ServiceParamMap param, std::function<void(const std::string&)> OnSuccess,
                           std::function<void(const std::string&)> OnFailed) {
    const ServiceParamMap request = AddCommonParam(std::move(param));
    StartTopic("HD_Redeem", request, [OnSuccess = std::move(OnSuccess), OnFailed = std::move(OnFailed)](const ServiceJson& answer) {
        auto fail = [&](const std::string& text) {
            if (OnFailed) OnFailed(text);
        };
        if (answer.is_null()) {
            fail("unknow error");
            return;
        }
        if (const std::string error = ErrorOf(answer); !error.empty()) {
            fail(error);
            return;
        }
        const ServiceJson* result = ResultOf(answer);
        // The default iterator is only a filler. The test below checks for a missing or non-object
        // result first, and its short-circuit keeps code from being compared or read in that case.
        const auto code = result != nullptr && result->is_object() ? result->find("result") : ServiceJson::const_iterator();
        if (result == nullptr || !result->is_object() || code == result->end() || !code->is_number()) {
            fail("unknow error");
            return;
        }
        int64_t number = 0;
        if (code->is_number_unsigned()) {
            // A value above INT64_MAX is capped there instead of turning negative in the cast.
            number = static_cast<int64_t>(std::min<uint64_t>(code->get<uint64_t>(), INT64_MAX));
        } else if (code->is_number_integer()) {
            number = code->get<int64_t>();
        } else {
            const double value = code->get<double>();
            // Casting a double outside the int64_t range is undefined, hence the bounds: 1e19
            // becomes -1 and so a failure, while 3.7 is cut to 3.
            number = value > -9.2e18 && value < 9.2e18 ? static_cast<int64_t>(value) : -1;
        }
        std::string context;
        // The reward text is optional: when it is missing or not a string, context stays empty and
        // a result of 0 still counts as success.
        if (const auto it = result->find("context"); it != result->end() && it->is_string()) context = it->get<std::string>();
        engine::Log::Info(StringFormat::Format("CDK check={0} reward=[{1} bytes]", number, context.size()));
        if (number == 0) {
            if (OnSuccess) OnSuccess(context);
        } else {
            fail(std::to_string(number));
        }
    });
}

}  // namespace Module
