#pragma once
// ConfigService: asks the server whether a server-side feature is open ("HD_GetConfig"), and
// caches each answer for the process's life.
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "framework/net/Service.h"

namespace Module {

enum class E_ConfigType : int32_t { RedeemEnable = 1 };

// The member name of a switch ("RedeemEnable"), or its number for one without a name.
std::string ConfigTypeName(E_ConfigType type);

struct ConfigClass {
    bool IsOpen = false;
    ServiceJson param;  // null when the server's text was not JSON
};

class ConfigService : public Service<ConfigService> {
public:
    static constexpr const char* KEY_Open = "open";
    static constexpr const char* KEY_Param = "param";

    // Answers already received, by switch.
    std::map<E_ConfigType, ConfigClass> mConfigs;

    // A cached switch answers `cb` at once; otherwise the server is asked. An answer with an
    // error calls `cbFail` (nothing cached); a good one is cached and calls `cb(open, param)`.
    void GetConfig(E_ConfigType configId, std::function<void(bool, const ServiceJson&)> cb, std::function<void()> cbFail);

private:
    friend class Singleton<ConfigService>;
    ConfigService() : Service("ActivityConfigMurvo2") {}
};

}  // namespace Module
