/*
 * Holds one process-wide DeviceInfo, starting from the struct's defaults and replaced whole by
 * Set.
 */
#include "engine/core/Device.h"

namespace engine {
namespace {
DeviceInfo& Slot() {
    static DeviceInfo info;
    return info;
}
}  // namespace

const DeviceInfo& Device::Info() { return Slot(); }
void Device::Set(DeviceInfo info) { Slot() = std::move(info); }

}  // namespace engine
