#pragma once
// The key-value preference store: 32-bit integer, 32-bit float and text values by text key,
// kept in one file. Writes go to memory; the file is rewritten whole and atomically (temporary
// file, flush to disk, rename over the old file), so a crash at any point leaves either the old
// or the new store on disk, never a half-written one.
//
// When the file is written: the frame loop calls Prefs::FlushIfDirty() at the end of every frame
// (it writes only when something changed in that frame), and Prefs::Save() on pause and on
// quit. Reading a key as the wrong type gives the default.
//
// Reading: a file that is not a preference store is moved aside (prefs.json.corrupt-<UTC time>)
// and the store starts empty; one stored value of the wrong type drops that key alone; integers
// outside the 32-bit range saturate. A file that cannot be read (a folder at its path, an I/O
// error) is logged and the store starts empty. A failed write is logged when a run of failures
// starts, with the file and the reason.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class PrefsStore {
public:
    using Value = std::variant<int32_t, float, std::string>;

    // Opens the store kept in `file` (reads it when it exists; see above for damaged files).
    // Temporary files left by interrupted writes are ignored.
    explicit PrefsStore(std::filesystem::path file);

    void SetInt(std::string_view key, int32_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    // The stored value, or the default when the key is missing or holds another type.
    int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::optional<std::string> GetString(std::string_view key) const;
    std::string GetString(std::string_view key, std::string_view defaultValue) const;
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes the store to its file now. False (and logged) when the write failed; the store
    // then stays dirty and the next flush tries again.
    bool Save();
    // Save() when something changed since the last write; true when nothing needed writing.
    bool FlushIfDirty();
    bool IsDirty() const { return dirty_; }

    // From now on Save and FlushIfDirty write nothing (and answer true): the store is being wiped
    // and nothing may be written back before the process ends. There is no way back.
    void BlockWrites();
    bool writesBlocked() const { return writesBlocked_; }
    // Deletes the file (and leftover temporary files); the values in memory stay. True when the
    // file existed and was deleted.
    bool RemoveFile();
    const std::filesystem::path& File() const { return file_; }
    size_t Count() const { return values_.size(); }
    // Every value by key, sorted by key.
    const std::map<std::string, Value, std::less<>>& Values() const { return values_; }

    // Fault injection for tests: called after the temporary file is written and flushed,
    // before the rename.
    void SetBeforeRenameHook(std::function<void(const std::filesystem::path& temporary)> hook) { beforeRename_ = std::move(hook); }

private:
    void Load();
    void Put(std::string_view key, Value value);

    std::filesystem::path file_;
    std::map<std::string, Value, std::less<>> values_;
    bool dirty_ = false;
    bool writesBlocked_ = false;
    int failedWrites_ = 0;  // consecutive failed writes
    std::function<void(const std::filesystem::path&)> beforeRename_;
};

}  // namespace engine
