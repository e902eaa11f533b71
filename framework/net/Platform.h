#pragma once
// Who is asking when the game talks to its remote services: a description of the device, the
// game's identifiers and the server addresses. Filled once by the start-up step Init; the values
// are fixed placeholders, the application's version, the player id and two addresses from the
// content settings ("ServerIp": the message broker; "CdnUrl": the hot-data server, ending in
// "/"). Before Init the texts are none and the numbers 0.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "framework/time/AsyncLoadProcess.h"

namespace Module::SDK {

class Platform {
public:
    using UserIdSource = std::function<std::optional<std::string>()>;

    virtual ~Platform() = default;

    // The one record, created on first use (always a plain Platform).
    static Platform& Instance();
    // Forgets the record (tests).
    static void Reset();

    // The start-up step: InitDeviceInofo, then InitServerInfo; the process is returned unchanged.
    virtual AsyncLoadProcessPtr Init(AsyncLoadProcessPtr process);
    // Model to UserID.
    virtual void InitDeviceInofo();
    // Server_Ip, Server_Port, CDN_Url.
    virtual void InitServerInfo();

    // Where UserID comes from (tests); by default the player id (PlayerInfo::pid, 32 lower-case
    // hex digits), none while there is none.
    static void SetUserIdSource(UserIdSource source);

    std::optional<std::string> Model;
    std::optional<std::string> Os;
    std::optional<std::string> OsVersion;
    std::optional<std::string> Region;
    std::optional<std::string> Imei;
    std::optional<std::string> Manufacturer;
    int32_t GameID = 0;
    int32_t ChannelID = 0;
    std::optional<std::string> Version;
    std::optional<std::string> UserID;
    std::optional<std::string> Server_Ip;
    std::optional<std::string> Server_Port;
    std::optional<std::string> CDN_Url;

protected:
    Platform() = default;
};

class PlatformAndroid : public Platform {
public:
    void InitServerInfo() override { Platform::InitServerInfo(); }
};

class PlatformIOS : public Platform {};

}  // namespace Module::SDK
