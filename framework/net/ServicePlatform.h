#pragma once
// What the remote services and the MQTT client read of the platform record: the device
// description, the game's identifiers and the broker's address.
//
// The platform record (SDK::Platform, filled by its start-up step) owns these values; Read()
// answers them (a missing text reads empty). SetProvider replaces the source (tests).
#include <cstdint>
#include <functional>
#include <string>

namespace Module {

struct ServicePlatformInfo {
    std::string Model = "huawei p30";
    std::string OsVersion = "10";
    std::string Manufacturer = "Iphone";
    std::string Region = "CN";
    int32_t GameID = 103;
    int32_t ChannelID = 3;
    std::string Version;  // the application's version text
    std::string UserID;   // the player id
    std::string Server_Ip = "127.0.0.1";
};

class ServicePlatform {
public:
    using Provider = std::function<ServicePlatformInfo()>;

    // The current values: the provider's, or the defaults above (Version from engine::Device).
    static ServicePlatformInfo Read();
    // Reads from `provider` from now on; an empty provider restores the defaults.
    static void SetProvider(Provider provider);
    static void Reset() { SetProvider(nullptr); }
};

}  // namespace Module
