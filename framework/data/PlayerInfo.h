#pragma once
// The player id: 32 lower-case hex digits, MD5 of the device hash (kept in the preference
// "deviceUniqueIdentifier") followed by the first-start time of the first PlayerInfoSaveData row.
// It keys the save file and the saved currency amounts. The device hash is MD5 of the device's
// unique id, the app's package id and the content setting "DeviceSalt".
//
// The player id, the device id, the device hash and every key derived from them are key
// material: nothing here logs or shows them.
#include <optional>
#include <string>
#include <string_view>

#include "framework/time/AsyncLoadProcess.h"

namespace Module {

class PlayerInfo {
public:
    static constexpr std::string_view DeviceHashKey = "deviceUniqueIdentifier";

    // Start-up step (after DataMgr): inserts the first-start row (the time now) when the
    // PlayerInfoSaveData table is registered and holds no row (checked and inserted inside one
    // write transaction), then marks the process complete.
    static AsyncLoadProcessPtr Init(AsyncLoadProcessPtr process);
    // True when this process made the first-start row: the player id is new in this start.
    static bool isNewPlayer() { return NewPlayer(); }

    // The player id, computed on first use and kept for the rest of the process. Empty (logged)
    // while it cannot be computed: no first-start row, or no device salt; a later call tries again.
    static const std::string& pid();

    // Forgets the computed id (tests; a new process).
    static void Reset();

private:
    // The stored device hash; none when missing or empty.
    static std::optional<std::string> deviceUniqueIdentifier();
    static std::string& _tempid();
    static bool& NewPlayer();
};

}  // namespace Module
