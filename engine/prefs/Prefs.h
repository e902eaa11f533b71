#pragma once
// The process-wide preference store: "prefs.json" in the persistent data folder
// (engine::Paths::PersistentData()), opened at first use.
//
// Frame-loop contract: call Prefs::FlushIfDirty() once at the end of every frame, and
// Prefs::Save() when the application pauses and when it quits.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/prefs/PrefsStore.h"

namespace engine {

class Prefs {
public:
    static constexpr std::string_view FileName = "prefs.json";

    static PrefsStore& Store();
    // Forgets the open store (unsaved changes are dropped); the next use opens the file in the
    // current persistent data folder. For tests and for a change of that folder.
    static void Reset();

    static void SetInt(std::string_view key, int32_t value) { Store().SetInt(key, value); }
    static void SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }
    static void SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }
    static int32_t GetInt(std::string_view key, int32_t defaultValue = 0) { return Store().GetInt(key, defaultValue); }
    static float GetFloat(std::string_view key, float defaultValue = 0.0f) { return Store().GetFloat(key, defaultValue); }
    static std::optional<std::string> GetString(std::string_view key) { return Store().GetString(key); }
    static bool HasKey(std::string_view key) { return Store().HasKey(key); }
    static void DeleteKey(std::string_view key) { Store().DeleteKey(key); }
    static void DeleteAll() { Store().DeleteAll(); }
    // Both do nothing (and succeed) while the store was never opened: nothing can be unsaved.
    static bool Save() { return !IsOpen() || Store().Save(); }
    static bool FlushIfDirty() { return !IsOpen() || Store().FlushIfDirty(); }
    static bool IsOpen();
    // Wiping: from now on nothing is written (see PrefsStore::BlockWrites), then RemoveFile
    // deletes the file on disk.
    static void BlockWrites() { Store().BlockWrites(); }
    static bool RemoveFile() { return Store().RemoveFile(); }
};

}  // namespace engine
