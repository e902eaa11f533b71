#include "framework/data/LocalSaveFile.h"

#include <algorithm>
#include <exception>
#include <fstream>
#include <iterator>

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

// The AES key text of the save files: MD5 of the player id and the suffix setting. None (logged,
// without the values) when either is missing.
std::optional<std::string> FileKey() {
    const std::string& pid = PlayerInfo::pid();
    if (pid.empty()) {
        GameDebug::LogError("LocalSaveFile: no player id, so no save key");
        return std::nullopt;
    }
    const std::optional<std::string> suffix = ContentSettings::GetText(ContentSettings::SaveKeySuffix);
    if (!suffix || suffix->empty()) return std::nullopt;  // GetText logged the missing setting
    return EncryptionHelper::MD5Encrypt(pid + *suffix);
}

std::string Serialise(const std::vector<LocalSaveInfo>& info) {
    Json list = Json::array();
    for (const LocalSaveInfo& entry : info) {
        Json item = Json::object();
        item.emplace("group", entry.group);
        item.emplace("key", entry.key);
        item.emplace("value", entry.value);
        list.push_back(std::move(item));
    }
    // Owners format their values; a text that is not UTF-8 is written with replacement marks.
    return list.dump(-1, ' ', false, Json::error_handler_t::replace);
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
    if (!std::filesystem::exists(m_filePath, error)) return;
    std::ifstream in(m_filePath, std::ios::binary);
    std::string text;
    if (in) text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (!in || in.bad()) {
        MoveAside("it cannot be read");
        return;
    }
    const std::optional<std::string> key = FileKey();
    if (!key) {
        // Without a key nothing is decided: the file stays where it is.
        GameDebug::LogErrorFormat("LocalSaveFile: {0} is not read without a save key", m_name);
        return;
    }
    const std::optional<std::string> json = EncryptionHelper::AesDecrypt(text, *key);
    if (!json) {
        MoveAside("it does not decrypt (damaged, or written under another player id)");
        return;
    }
    std::optional<std::vector<LocalSaveInfo>> info = Parse(*json);
    if (!info) {
        MoveAside("it is not a list of entries");
        return;
    }
    m_info = std::move(*info);
}

void LocalSaveFile::MoveAside(std::string_view why) {
    std::filesystem::path aside = m_filePath;
    aside += CorruptSuffix;
    std::error_code error;
    std::filesystem::rename(m_filePath, aside, error);
    if (error) {
        GameDebug::LogErrorFormat("LocalSaveFile: {0} is unusable ({1}) and cannot be moved aside: {2}", m_name, why,
                                  error.message());
    } else {
        GameDebug::LogErrorFormat("LocalSaveFile: {0} is unusable ({1}); kept as {2}, starting with no entries", m_name,
                                  why, aside.filename().string());
    }
}

LocalSaveFile* LocalSaveFile::Find(std::string_view name) {
    for (const auto& file : State().files) {
        if (file->m_name == name) return file.get();
    }
    return nullptr;
}

std::vector<LocalSaveInfo>::iterator LocalSaveFile::FindKey(std::string_view key) {
    return std::find_if(m_info.begin(), m_info.end(), [key](const LocalSaveInfo& entry) { return entry.key == key; });
}

std::optional<std::string> LocalSaveFile::GetString(std::string_view path, std::string_view key) {
    LocalSaveFile* file = Find(path);
    if (file == nullptr || file->m_info.empty()) return std::nullopt;
    auto it = file->FindKey(key);
    if (it == file->m_info.end()) return std::nullopt;
    return it->value;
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
    auto it = file->FindKey(value.key);
    if (it == file->m_info.end()) {
        file->m_info.push_back(std::move(value));
    } else {
        *it = std::move(value);
    }
    file->m_isChanged = true;
}

void LocalSaveFile::DeleteKey(std::string_view path, std::string_view key) {
    LocalSaveFile* file = Find(path);
    if (file == nullptr) return;
    auto it = file->FindKey(key);
    if (it == file->m_info.end()) return;
    file->m_info.erase(it);
    file->m_isChanged = true;
}

void LocalSaveFile::DeleteGroup(std::string_view path, std::string_view group) {
    LocalSaveFile* file = Find(path);
    if (file == nullptr) return;
    const auto removed = std::erase_if(file->m_info, [group](const LocalSaveInfo& entry) { return entry.group == group; });
    if (removed > 0) file->m_isChanged = true;
}

void LocalSaveFile::DeleteFile(std::string_view path) {
    const std::filesystem::path filePath = engine::Paths::PersistentData() / path;
    Remove(filePath);
    Remove(engine::AtomicFile::TemporaryPath(filePath));
    if (LocalSaveFile* file = Find(path)) {
        file->m_info.clear();
        file->m_isChanged = false;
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
            if (const std::optional<std::string> text = EncryptionHelper::AesEncrypt(Serialise(m_info), *key)) {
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
