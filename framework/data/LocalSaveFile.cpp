#include "framework/data/LocalSaveFile.h"

#include <exception>
#include <fstream>
#include <iterator>
#include <span>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "framework/core/ContentSettings.h"
#include "framework/core/EncryptionHelper.h"
#include "framework/core/GameDebug.h"
#include "framework/data/LocalSave.h"
#include "framework/data/PlayerInfo.h"
#include "framework/data/SqlData.h"

namespace Module {
namespace {

using Json = nlohmann::ordered_json;

struct Registry {
    std::vector<std::unique_ptr<LocalSaveFile>> files;  // registration order
    bool writesBlocked = false;
    engine::AtomicFile::BeforeRename beforeRename;
};

Registry& State() {
    static Registry registry;
    return registry;
}

// The AES key text of the save files: MD5 of the player id and the suffix setting. None when
// either is missing (the callers log it, never the values).
std::optional<std::string> FileKey() {
    const std::string& pid = PlayerInfo::pid();
    if (pid.empty()) return std::nullopt;
    const std::optional<std::string> suffix = ContentSettings::GetText(ContentSettings::SaveKeySuffix);
    if (!suffix || suffix->empty()) return std::nullopt;
    return EncryptionHelper::MD5Encrypt(pid + *suffix);
}

// The compact JSON object of one entry. Owners format their values; a text that is not UTF-8 is
// written with replacement marks.
std::string EntryJson(const LocalSaveInfo& entry) {
    Json item = Json::object();
    item.emplace("group", entry.group);
    item.emplace("key", entry.key);
    item.emplace("value", entry.value);
    return item.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// The compact JSON array of the entries' texts.
std::string JoinList(const std::vector<std::string>& items) {
    size_t size = 2 + items.size();
    for (const std::string& item : items) size += item.size();
    std::string list;
    list.reserve(size);
    list += '[';
    for (size_t i = 0; i < items.size(); ++i) {
        if (i > 0) list += ',';
        list += items[i];
    }
    list += ']';
    return list;
}

// True when `text` is sound ciphertext whose first block does not open under `key` as the start
// of a save file does ("[{\"group\":" or the whole empty list "[]"): the file was written under
// another key rather than damaged. ECB enciphers blocks alone, so the first block is deciphered
// by itself, followed by the enciphered block of pure padding.
bool WrittenUnderAnotherKey(std::string_view text, std::string_view key) {
    const auto cipher = EncryptionHelper::Base64Decode(text);
    if (!cipher || cipher->empty() || cipher->size() % 16 != 0) return false;
    const std::span<const uint8_t> keyBytes(reinterpret_cast<const uint8_t*>(key.data()), key.size());
    const auto padding = EncryptionHelper::AesEncryptBytes({}, keyBytes);
    if (!padding || padding->size() != 16) return false;
    std::vector<uint8_t> probe(cipher->begin(), cipher->begin() + 16);
    probe.insert(probe.end(), padding->begin(), padding->end());
    const auto plain = EncryptionHelper::AesDecryptBytes(probe, keyBytes);
    if (!plain || plain->size() != 16) return true;
    const std::string first(plain->begin(), plain->end());
    static const std::string EmptyList = "[]" + std::string(14, '\x0e');
    return first.rfind("[{\"group\":", 0) != 0 && first != EmptyList;
}

// A member text of an entry: a missing member or null reads as empty; another type is damage.
bool MemberText(const Json& item, const char* name, std::string& out) {
    auto it = item.find(name);
    if (it == item.end() || it->is_null()) return true;
    if (!it->is_string()) return false;
    out = it->get<std::string>();
    return true;
}

// The entries of a decoded text; none when it is not the array of entries.
std::optional<std::vector<LocalSaveInfo>> Parse(std::string_view text) {
    const Json doc = Json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_array()) return std::nullopt;
    std::vector<LocalSaveInfo> info;
    info.reserve(doc.size());
    for (const Json& item : doc) {
        LocalSaveInfo entry;
        if (!item.is_object() || !MemberText(item, "group", entry.group) || !MemberText(item, "key", entry.key) ||
            !MemberText(item, "value", entry.value))
            return std::nullopt;
        info.push_back(std::move(entry));
    }
    return info;
}

void Remove(const std::filesystem::path& file) {
    std::error_code error;
    std::filesystem::remove(file, error);
    if (error) GameDebug::LogErrorFormat("LocalSaveFile: cannot delete {0}: {1}", file.filename().string(), error.message());
}

}  // namespace

LocalSaveFile::LocalSaveFile(std::string name)
    : m_name(std::move(name)), m_filePath(engine::Paths::PersistentData() / m_name) {}

void LocalSaveFile::InitLocalFile(std::string_view name) {
    if (Find(name) != nullptr) {
        GameDebug::LogErrorFormat("LocalSaveFile: {0} is already registered", name);
        return;
    }
    auto file = std::make_unique<LocalSaveFile>(std::string(name));
    file->Read();
    State().files.push_back(std::move(file));
}

void LocalSaveFile::Read() {
    std::error_code error;
    const auto status = std::filesystem::symlink_status(m_filePath, error);
    if (status.type() == std::filesystem::file_type::not_found) return;
    std::string text;
    bool read = !error && status.type() == std::filesystem::file_type::regular;
    if (read) {
        std::ifstream in(m_filePath, std::ios::binary);
        if (in) text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        read = in && !in.bad();
    }
    if (!read) {
        Hold("it cannot be read (" + (error ? error.message() : std::string("not a readable file")) + ")");
        return;
    }
    const std::optional<std::string> key = FileKey();
    if (!key) {
        // Without a key nothing is decided: the file stays where it is.
        GameDebug::LogErrorFormat("LocalSaveFile: {0} is not read without a save key", m_name);
        m_unread = true;
        return;
    }
    const std::optional<std::string> json = EncryptionHelper::AesDecrypt(text, *key);
    if (!json && WrittenUnderAnotherKey(text, *key)) {
        Hold("it was written under another key: the save-key setting, the device hash or the player's database changed");
        return;
    }
    std::optional<std::vector<LocalSaveInfo>> info;
    if (json) info = Parse(*json);
    if (!info) {
        const char* why = json ? "it is not a list of entries" : "it does not decrypt: damaged";
        // The player id is new in this start: the file may belong to the player whose database
        // was lost, so it is not condemned.
        if (PlayerInfo::isNewPlayer()) Hold(std::string(why) + ", and the player id is new in this start");
        else MoveAside(why);
        return;
    }
    m_info = std::move(*info);
    m_json.reserve(m_info.size());
    for (const LocalSaveInfo& entry : m_info) m_json.push_back(EntryJson(entry));
}

void LocalSaveFile::ReadUnderChanges() {
    std::vector<LocalSaveInfo> changes = std::move(m_info);
    Clear();
    m_unread = false;
    Read();
    for (LocalSaveInfo& entry : changes) {
        const size_t at = FindKey(entry.key);
        Put(at, std::move(entry));
    }
}

void LocalSaveFile::Hold(const std::string& why) {
    m_held = true;
    GameDebug::LogErrorFormat("LocalSaveFile: {0} is not read: {1}; it is kept as it is, starting with no entries, "
                              "and moved aside before the first write of this run",
                              m_name, why);
}

void LocalSaveFile::MoveAside(std::string_view why) {
    std::string error;
    const auto aside = engine::AtomicFile::MoveAside(m_filePath, CorruptTag, &error);
    if (!aside) {
        GameDebug::LogErrorFormat("LocalSaveFile: {0} is unusable ({1}) and cannot be moved aside: {2}", m_name, why, error);
        // Not written over: it stays held.
        m_held = true;
    } else {
        GameDebug::LogErrorFormat("LocalSaveFile: {0} is unusable ({1}); kept as {2}, starting with no entries", m_name,
                                  why, aside->filename().string());
    }
}

bool LocalSaveFile::ReleaseHeld(std::string& error) {
    if (!m_held) return true;
    const auto aside = engine::AtomicFile::MoveAside(m_filePath, UnreadTag, &error);
    if (!aside) {
        std::error_code ec;
        if (std::filesystem::symlink_status(m_filePath, ec).type() != std::filesystem::file_type::not_found) return false;
    } else {
        GameDebug::LogErrorFormat("LocalSaveFile: {0}, which could not be read, is kept as {1}", m_name,
                                  aside->filename().string());
    }
    m_held = false;
    return true;
}

LocalSaveFile* LocalSaveFile::Find(std::string_view name) {
    for (const auto& file : State().files) {
        if (file->m_name == name) return file.get();
    }
    return nullptr;
}

size_t LocalSaveFile::FindKey(std::string_view key) const {
    for (size_t i = 0; i < m_info.size(); ++i) {
        if (m_info[i].key == key) return i;
    }
    return m_info.size();
}

void LocalSaveFile::Put(size_t index, LocalSaveInfo value) {
    std::string json = EntryJson(value);
    if (index == m_info.size()) {
        m_info.push_back(std::move(value));
        m_json.push_back(std::move(json));
    } else {
        m_info[index] = std::move(value);
        m_json[index] = std::move(json);
    }
    m_isChanged = true;
}

void LocalSaveFile::EraseAt(size_t index) {
    m_info.erase(m_info.begin() + static_cast<std::ptrdiff_t>(index));
    m_json.erase(m_json.begin() + static_cast<std::ptrdiff_t>(index));
    m_isChanged = true;
}

void LocalSaveFile::Clear() {
    m_info.clear();
    m_json.clear();
}

std::optional<std::string> LocalSaveFile::GetString(std::string_view path, std::string_view key) {
    LocalSaveFile* file = Find(path);
    if (file == nullptr || file->m_info.empty()) return std::nullopt;
    const size_t at = file->FindKey(key);
    if (at == file->m_info.size()) return std::nullopt;
    return file->m_info[at].value;
}

std::optional<std::vector<std::string>> LocalSaveFile::GetGroup(std::string_view path, std::string_view group) {
    const LocalSaveFile* file = Find(path);
    if (file == nullptr || file->m_info.empty()) return std::nullopt;
    std::vector<std::string> values;
    for (const LocalSaveInfo& entry : file->m_info) {
        if (entry.group == group) values.push_back(entry.value);
    }
    return values;
}

void LocalSaveFile::SetString(std::string_view path, LocalSaveInfo value) {
    LocalSaveFile* file = Find(path);
    if (file == nullptr) return;
    const size_t at = file->FindKey(value.key);
    file->Put(at, std::move(value));
}

void LocalSaveFile::DeleteKey(std::string_view path, std::string_view key) {
    LocalSaveFile* file = Find(path);
    if (file == nullptr) return;
    const size_t at = file->FindKey(key);
    if (at < file->m_info.size()) file->EraseAt(at);
}

void LocalSaveFile::DeleteGroup(std::string_view path, std::string_view group) {
    LocalSaveFile* file = Find(path);
    if (file == nullptr) return;
    // Walking from the end, as the entries after a removed one move up.
    for (size_t i = file->m_info.size(); i > 0; --i) {
        if (file->m_info[i - 1].group == group) file->EraseAt(i - 1);
    }
}

void LocalSaveFile::DeleteFile(std::string_view path) {
    const std::filesystem::path filePath = engine::Paths::PersistentData() / path;
    Remove(filePath);
    for (const std::filesystem::path& leftover : engine::AtomicFile::Leftovers(filePath)) Remove(leftover);
    if (LocalSaveFile* file = Find(path)) {
        file->Clear();
        file->m_isChanged = false;
        file->m_unread = false;
        file->m_held = false;
    }
}

#ifndef NDEBUG
void LocalSaveFile::GmDeleteAllFile(bool deleteDB) {
    Remove(engine::Paths::PersistentData() / LocalSave::savePath);
    if (deleteDB) Remove(SqlData::WorkingPath(SqlData::PlayerDbName));
}
#endif

bool LocalSaveFile::UpdateFile() {
    if (!m_isChanged || State().writesBlocked) return true;
    std::string error;
    try {
        if (const std::optional<std::string> key = FileKey()) {
            // Written over a file that was never read, the entries on disk would be lost.
            if (m_unread) ReadUnderChanges();
            if (!ReleaseHeld(error)) {
                error = "the unreadable file cannot be moved aside: " + error;
            } else if (const std::optional<std::string> text = EncryptionHelper::AesEncrypt(JoinList(m_json), *key)) {
                if (engine::AtomicFile::Write(m_filePath, *text, &error, State().beforeRename)) {
                    if (m_failedWrites > 0) {
                        engine::Log::Info("LocalSaveFile: " + m_name + " written after " + std::to_string(m_failedWrites) +
                                          " failed tries");
                    }
                    m_failedWrites = 0;
                    m_isChanged = false;
                    return true;
                }
            } else {
                error = "the entries cannot be encrypted";
            }
        } else {
            error = "no save key";
        }
    } catch (const std::exception& e) {
        error = e.what();
    } catch (...) {
        error = "unknown failure";
    }
    // Logged when a run of failures starts; the file stays changed and the next tick tries again.
    if (m_failedWrites++ == 0) GameDebug::LogErrorFormat("LocalSaveFile: {0} not written: {1}", m_name, error);
    return false;
}

void LocalSaveFile::Update() {
    // By index: a file may be registered while another is written.
    auto& files = State().files;
    for (size_t i = 0; i < files.size(); ++i) files[i]->UpdateFile();
}

void LocalSaveFile::BlockWrites() { State().writesBlocked = true; }

bool LocalSaveFile::writesBlocked() { return State().writesBlocked; }

void LocalSaveFile::SetBeforeRenameHook(engine::AtomicFile::BeforeRename hook) { State().beforeRename = std::move(hook); }

void LocalSaveFile::Reset() { State() = Registry(); }

}  // namespace Module
