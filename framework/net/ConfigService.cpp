/*
 * Answers feature-switch queries from the mConfigs map and asks the server only for a switch that
 * has no entry yet. GetConfig builds the request, and the callback handed to StartTopic later
 * reads the answer, fills the map and calls the caller back. Only an answer without an error
 * creates an entry.
 */
#include "framework/net/ConfigService.h"

#include <utility>

#include "engine/core/Log.h"
#include "framework/core/GameDebug.h"
#include "framework/core/StringFormat.h"

namespace Module {

std::string ConfigTypeName(E_ConfigType type) {
    switch (type) {
        case E_ConfigType::RedeemEnable: return "RedeemEnable";
    }
    // Reached by a value with no case above, such as a cast 7, which gives "7".
    return std::to_string(static_cast<int32_t>(type));
}

void ConfigService::GetConfig(E_ConfigType configId, std::function<void(bool, const ServiceJson&)> cb, std::function<void()> cbFail) {
    if (const auto cached = mConfigs.find(configId); cached != mConfigs.end()) {
        if (cb) cb(cached->second.IsOpen, cached->second.param);
        return;
    }
    ServiceJson request = ServiceJson::object();
    request["activity"] = static_cast<int32_t>(configId);
    request = AddCommonParam(std::move(request));
    // The callbacks are moved into the lambda, which captures no `this` and reaches the map
    // through Instance().
    StartTopic("HD_GetConfig", request, [configId, cb = std::move(cb), cbFail = std::move(cbFail)](const ServiceJson& answer) {
        const std::string error = ErrorOf(answer);
        if (!error.empty()) {
            GameDebug::LogErrorFormat("ConfigService GetConfig[{0}] Error:{1}", ConfigTypeName(configId), error);
            if (cbFail) cbFail();
            return;
        }
        // A missing or wrongly typed field keeps these defaults, so such an answer is cached as
        // closed.
        bool open = false;
        std::string paramText;
        if (const ServiceJson* result = ResultOf(answer); result != nullptr && result->is_object()) {
            if (const auto it = result->find(KEY_Open); it != result->end() && it->is_boolean()) open = it->get<bool>();
            if (const auto it = result->find(KEY_Param); it != result->end() && it->is_string()) paramText = it->get<std::string>();
        }
        engine::Log::Info(StringFormat::Format("ConfigService GetConfig[{0}] Return, isOpen={1} param=[{2} bytes]",
                                               ConfigTypeName(configId), open, paramText.size()));
        // With exceptions off, a text that does not parse gives a discarded value, which is stored
        // as null.
        ServiceJson param = ServiceJson::parse(paramText, nullptr, false);
        if (param.is_discarded()) param = ServiceJson();
        ConfigClass& entry = Instance().mConfigs[configId];
        entry.IsOpen = open;
        entry.param = param;
        if (cb) cb(open, param);
    });
}

}  // namespace Module
