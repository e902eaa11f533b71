/*
 * Answers each read of the platform values either from one replaceable provider or by copying the
 * platform record field by field. The choice is made anew on every call, so a changed provider or
 * record shows in the next Read.
 */
#include "framework/net/ServicePlatform.h"

#include <utility>

#include "framework/net/Platform.h"

namespace Module {
namespace {

ServicePlatform::Provider& Slot() {
    static ServicePlatform::Provider provider;
    return provider;
}

}  // namespace

ServicePlatformInfo ServicePlatform::Read() {
    // An empty std::function tests false, so Reset's null provider leads to the platform record
    // below.
    if (const Provider& provider = Slot()) return provider();
    const SDK::Platform& p = SDK::Platform::Instance();
    ServicePlatformInfo info;
    info.Model = p.Model.value_or("");
    info.OsVersion = p.OsVersion.value_or("");
    info.Manufacturer = p.Manufacturer.value_or("");
    info.Region = p.Region.value_or("");
    info.GameID = p.GameID;
    info.ChannelID = p.ChannelID;
    info.Version = p.Version.value_or("");
    info.UserID = p.UserID.value_or("");
    info.Server_Ip = p.Server_Ip.value_or("");
    return info;
}

void ServicePlatform::SetProvider(Provider provider) { Slot() = std::move(provider); }

}  // namespace Module
