#include "framework/net/ServicePlatform.h"

#include <utility>

#include "engine/core/Device.h"

namespace Module {
namespace {

ServicePlatform::Provider& Slot() {
    static ServicePlatform::Provider provider;
    return provider;
}

}  // namespace

ServicePlatformInfo ServicePlatform::Read() {
    if (const Provider& provider = Slot()) return provider();
    ServicePlatformInfo info;
    info.Version = engine::Device::Info().appVersion;
    return info;
}

void ServicePlatform::SetProvider(Provider provider) { Slot() = std::move(provider); }

}  // namespace Module
