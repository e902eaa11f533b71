/*
 * Keeps one lazily created record of device, game and server values and fills it in Init, the
 * device part first. The record and the optional user id source share one function-local static,
 * so they are created on first use and dropped together.
 */
#include "framework/net/Platform.h"

#include "framework/data/PlayerInfo.h"

#include <memory>
#include <utility>

#include "engine/core/Device.h"
#include "framework/core/ContentSettings.h"

namespace Module::SDK {
namespace {

struct PlatformState {
    std::unique_ptr<Platform> instance;
    Platform::UserIdSource userId;
};

PlatformState& State() {
    static PlatformState state;
    return state;
}

}  // namespace

Platform& Platform::Instance() {
    auto& slot = State().instance;
    if (!slot) slot.reset(new Platform());
    return *slot;
}

// Destroys the record, so a reference from an earlier Instance() must not be used afterwards; an
// installed user id source is lost too.
void Platform::Reset() { State() = PlatformState{}; }

void Platform::SetUserIdSource(UserIdSource source) { State().userId = std::move(source); }

AsyncLoadProcessPtr Platform::Init(AsyncLoadProcessPtr process) {
    InitDeviceInofo();
    InitServerInfo();
    return process;
}

void Platform::InitDeviceInofo() {
    Model = "huawei p30";
    Os = "android";
    OsVersion = "10";
    Region = "CN";
    Imei = "Imei";
    Manufacturer = "Iphone";
    GameID = 103;
    ChannelID = 3;
    Version = engine::Device::Info().appVersion;
    // An installed source wins even when it returns none; the player id is not consulted then.
    if (State().userId) {
        UserID = State().userId();
    } else if (const std::string& pid = PlayerInfo::pid(); !pid.empty()) {
        UserID = pid;
    } else {
        UserID = std::nullopt;
    }
}

void Platform::InitServerInfo() {
    Server_Ip = ContentSettings::GetText("ServerIp");
    Server_Port = "8080";
    CDN_Url = ContentSettings::GetText("CdnUrl");
}

}  // namespace Module::SDK
