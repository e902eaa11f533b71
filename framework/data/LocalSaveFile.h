#pragma once
// The encrypted save files: a registry of named files, each an ordered list of group/key/value
// entries held in memory, read once when the file is registered and rewritten whole by the
// per-frame tick (Update) when it changed.
//
// File format (persistent data folder + "/" + name): standard Base64 ('=' padding, no line
// breaks) of AES-256-ECB with PKCS7 over the UTF-8 compact JSON array of the entries, each
// {"group":...,"key":...,"value":...}. The AES key is the 32 lower-case hex digits of
// MD5(player id + the content setting "SaveKeySuffix"), derived again at every read and write.
//
// Each entry's JSON text is made when the entry is set, so a write joins the texts and encrypts
// them; marking one entry changed costs one entry's encoding.
//
// Writes are atomic (engine::AtomicFile): a crash mid-write leaves the previous file. A failed
// write is logged when a run of failures starts, the file stays changed and the next tick tries
// again; nothing throws out of the tick.
//
// A file that cannot be used at start-up is logged and the file starts empty. When it is damaged
// it is moved aside at once to name + ".corrupt-<UTC time>" (a name never used before). It is kept
// in place instead ("held") when it was written under another key (the save-key setting or the
// device hash changed), when the player id is new in this start (it may belong to the player whose
// database was lost), or when it cannot be read at all (a folder at its path, an I/O error); a
// held file is moved aside to name + ".unread-<UTC time>" just before the first write of the run,
// so a restart with the old key inputs still finds it when nothing was written meanwhile.
// No key material (player id, key) is ever logged.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/AtomicFile.h"

namespace Module {

// One entry of a save file.
struct LocalSaveInfo {
    std::string group;  // read or delete related entries together
    std::string key;    // unique within a file: writes replace by key
    std::string value;  // formatted by the owner
    bool operator==(const LocalSaveInfo&) const = default;
};

class LocalSaveFile {
public:
    // The tags of the names files are moved aside under (see engine::AtomicFile::MoveAside).
    static constexpr std::string_view CorruptTag = "corrupt";
    static constexpr std::string_view UnreadTag = "unread";

    // Creates, reads and registers the file `name`. A name already registered is left as it is.
    static void InitLocalFile(std::string_view name);

    // The value of the first entry with `key`; none when the file is not registered, has no
    // entries or has no such key.
    static std::optional<std::string> GetString(std::string_view path, std::string_view key);
    // The values of every entry of `group` in list order (possibly empty); none when the file is
    // not registered or has no entries.
    static std::optional<std::vector<std::string>> GetGroup(std::string_view path, std::string_view group);
    // Replaces the first entry with value.key (in its position) or appends value; marks the file
    // changed. An unregistered path is ignored.
    static void SetString(std::string_view path, LocalSaveInfo value);
    // Removes the first entry with `key` when there is one, and marks the file changed.
    static void DeleteKey(std::string_view path, std::string_view key);
    // Removes every entry of `group`; marks the file changed when one was removed.
    static void DeleteGroup(std::string_view path, std::string_view group);
    // Deletes the file on disk (and a leftover temporary file) when it exists, and empties the
    // entries and the changed mark of the registered file, so nothing deleted comes back from
    // memory.
    static void DeleteFile(std::string_view path);
#ifndef NDEBUG
    // Developer command: deletes "SaveData" and, when deleteDB, the player database file, each
    // when it exists. Entries in memory stay.
    static void GmDeleteAllFile(bool deleteDB);
#endif

    // The per-frame tick: writes every registered file that is marked changed, in registration
    // order. Writes nothing while writes are blocked.
    static void Update();

    // The registered file `name`, or null.
    static LocalSaveFile* Find(std::string_view name);

    // Wiping (clear data): from now on no file is written. Undone only by Reset.
    static void BlockWrites();
    static bool writesBlocked();

    // Fault injection for tests: runs after a file's temporary copy is flushed, before the rename.
    static void SetBeforeRenameHook(engine::AtomicFile::BeforeRename hook);
    // Forgets every file, the block and the hook (tests; a new process).
    static void Reset();

    // The entries in list order.
    const std::vector<LocalSaveInfo>& info() const { return m_info; }
    // The entries differ from the file on disk.
    bool isChanged() const { return m_isChanged; }
    const std::string& name() const { return m_name; }
    const std::filesystem::path& filePath() const { return m_filePath; }
    // Writes the file when it is marked changed (and writes are not blocked). False when a write
    // was needed and failed.
    bool UpdateFile();

    // A file object for `name` in the persistent data folder, neither read nor registered
    // (InitLocalFile makes the registered ones).
    explicit LocalSaveFile(std::string name);

private:
    void Read();
    // Reads a file left unread for want of a key under the entries set since; theirs win.
    void ReadUnderChanges();
    void MoveAside(std::string_view why);
    // Keeps the file on disk unread and unwritten until ReleaseHeld.
    void Hold(const std::string& why);
    // Moves a held file aside before a write; false (with `error`) when it is still in the way.
    bool ReleaseHeld(std::string& error);
    // The index of the first entry with `key`, or the entry count.
    size_t FindKey(std::string_view key) const;
    void Put(size_t index, LocalSaveInfo value);
    void EraseAt(size_t index);
    void Clear();

    std::string m_name;
    std::filesystem::path m_filePath;
    std::vector<LocalSaveInfo> m_info;
    // The compact JSON object of each entry, kept beside it, so a write encodes only what changed.
    std::vector<std::string> m_json;
    bool m_isChanged = false;
    bool m_unread = false;       // the file on disk was not read: there was no save key
    bool m_held = false;         // the file on disk could not be used and is kept as it is
    int32_t m_failedWrites = 0;  // consecutive failed writes
};

}  // namespace Module
