#pragma once
// What the platform says of the device and the app; injectable.
#include <cstdint>
#include <string>

namespace engine {

struct DeviceInfo {
    std::string uniqueId = "headless-device-0001";
    std::string packageId = "com.tombgame.headless";
    std::string model = "Headless";
    std::string operatingSystem = "Linux (headless)";
    std::string appVersion = "1.0.0";
    int32_t memoryMB = 4096;          // system memory
    int32_t graphicsMemoryMB = 1024;  // graphics memory
    int32_t cpuMHz = 2000;            // processor frequency
};

class Device {
public:
    static const DeviceInfo& Info();
    static void Set(DeviceInfo info);
    static void Reset() { Set(DeviceInfo{}); }
};

}  // namespace engine
