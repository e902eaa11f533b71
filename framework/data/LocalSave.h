#pragma once
// The game's view of the one save file "SaveData": the mid-level state of the running level.
// Entry keys written and read here are prefixed with the running mission's id in decimal digits
// (LevelRunHook::missionId(), 0 outside a level run): owner key k during mission 17001 is stored
// as "17001" + k. Groups are not prefixed.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/data/ILocalSave.h"
#include "framework/time/AsyncLoadProcess.h"

namespace Module {

class LocalSave {
public:
    static constexpr std::string_view savePath = "SaveData";

    // Start-up step (after PlayerInfo): registers and reads "SaveData"; the step completes at once.
    static AsyncLoadProcessPtr Init(AsyncLoadProcessPtr process);

    // True when "SaveData" exists on disk and its registered file holds entries.
    static bool hasSave();

    static std::optional<std::string> Read(const ILocalSave& save) { return Read(save.localUid()); }
    // The value stored under the prefixed key; none when there is none.
    static std::optional<std::string> Read(std::string_view key);
    // The values of the group in list order; none when the file has no entries.
    static std::optional<std::vector<std::string>> ReadGroup(std::string_view group);

    static void Write(ILocalSave& save) { Write(save.localUid(), save.GetWriteDate(), save.localGroup()); }
    // Stores writeData under the prefixed key in `group` (replacing in place or appending).
    static void Write(std::string_view key, std::string writeData, std::string_view group);
    static void Delete(std::string_view key);
    static void DeleteGroup(std::string_view group);
    // Deletes "SaveData" from disk and empties its entries and its changed mark, also when the
    // file is not on disk yet, so a deleted save never comes back from memory.
    static void DeleteFile();

    // The stored form of an owner key during the running mission.
    static std::string PrefixedKey(std::string_view key);
};

}  // namespace Module
