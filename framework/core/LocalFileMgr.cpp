/*
 * Reads and writes typed values in the preference store by turning them into text, integers or
 * floats, and reads whole files as bytes or Base64. Lists and pairs are one text under one key, so
 * changing an item means reading, splitting, editing and storing the whole text again. The class
 * holds no state of its own; two callers that use the same key share the same value.
 */
#include "framework/core/LocalFileMgr.h"

#include <fstream>
#include <iterator>

#include "engine/prefs/Prefs.h"
#include "framework/core/EncryptionHelper.h"
#include "framework/core/ExtendUtil.h"
#include "framework/core/GameDebug.h"
#include "framework/core/StringFormat.h"
#include "framework/core/TextDigits.h"

namespace Module {
namespace {

// Copies the views into owned strings, so the parts can be edited and outlive the text they were
// cut from.
std::vector<std::string> Split(std::string_view s, char sep) {
    const auto views = SplitKeepEmpty(s, sep);
    return std::vector<std::string>(views.begin(), views.end());
}

void LogMissing(std::string_view key) { GameDebug::LogErrorFormat("本地不存在{0}的值", key); }

}  // namespace

void LocalFileMgr::SetString(std::string_view key, std::string_view value) { engine::Prefs::SetString(key, value); }
std::optional<std::string> LocalFileMgr::GetString(std::string_view key) { return engine::Prefs::GetString(key); }
void LocalFileMgr::SetInt(std::string_view key, int32_t value) { engine::Prefs::SetInt(key, value); }
int32_t LocalFileMgr::GetInt(std::string_view key, int32_t defaultValue) { return engine::Prefs::GetInt(key, defaultValue); }
void LocalFileMgr::SetFloat(std::string_view key, float value) { engine::Prefs::SetFloat(key, value); }

float LocalFileMgr::GetFloat(std::string_view key) {
    // The key is tested first because a stored 0 and a missing key would otherwise give the same
    // result, and only the missing key is to be logged.
    if (!engine::Prefs::HasKey(key)) {
        LogMissing(key);
        return 0.0f;
    }
    return engine::Prefs::GetFloat(key, 0.0f);
}

void LocalFileMgr::SetBool(std::string_view key, bool value) { engine::Prefs::SetString(key, value ? "True" : "False"); }
// The optional text goes straight to ToBool, which therefore also decides the result for a missing
// key.
bool LocalFileMgr::GetBool(std::string_view key) { return ExtendUtil::ToBool(engine::Prefs::GetString(key)); }
void LocalFileMgr::SetDateTime(std::string_view key, DateTime value) { engine::Prefs::SetString(key, value.ToString()); }
DateTime LocalFileMgr::GetDateTime(std::string_view key) { return ExtendUtil::ToDateTime(engine::Prefs::GetString(key)); }
void LocalFileMgr::Record(std::string_view key) { engine::Prefs::SetString(key, ""); }
bool LocalFileMgr::ContainKey(std::string_view id) { return engine::Prefs::HasKey(id); }

bool LocalFileMgr::RemoveKey(std::string_view key) {
    // The test comes before the deletion because the return value reports whether there was
    // anything to delete.
    if (!engine::Prefs::HasKey(key)) return false;
    engine::Prefs::DeleteKey(key);
    return true;
}

void LocalFileMgr::RemoveAllKey() { engine::Prefs::DeleteAll(); }

std::optional<std::vector<std::string>> LocalFileMgr::GetStringArray(std::string_view key) {
    const auto text = engine::Prefs::GetString(key);
    // A missing key gives no list, while a key holding empty text still goes through the split.
    if (!text) {
        LogMissing(key);
        return std::nullopt;
    }
    return Split(*text, ',');
}

void LocalFileMgr::AddStringArray(std::string_view key, std::string_view value) {
    const auto text = engine::Prefs::GetString(key);
    // HasKey, not the text, decides: a key that exists with empty text is appended to as well.
    // With "a" stored, adding "b" stores "a,b".
    if (engine::Prefs::HasKey(key)) engine::Prefs::SetString(key, StringFormat::Format("{0},{1}", text.value_or(""), value));
    else engine::Prefs::SetString(key, value);
}

void LocalFileMgr::RemoveStringArrayAtIndex(std::string_view key, int32_t index) {
    const auto text = engine::Prefs::GetString(key);
    if (!text) return;
    auto parts = Split(*text, ',');
    // The sign is tested before the cast, since a negative index would turn into a huge size_t.
    // With "a,b,c" stored, index 1 leaves "a,c" and index 3 changes nothing.
    if (index < 0 || static_cast<size_t>(index) >= parts.size()) return;
    parts.erase(parts.begin() + index);
    engine::Prefs::SetString(key, JoinParts(parts, ','));
}

glm::vec2 LocalFileMgr::GetVector2(std::string_view key, char spite) {
    // A missing key is read as empty text. Reading parts[0] below relies on the split keeping
    // empty parts, so that even empty text yields one part.
    const auto parts = Split(engine::Prefs::GetString(key).value_or(""), spite);
    return {ExtendUtil::ToFloat(parts[0]), parts.size() > 1 ? ExtendUtil::ToFloat(parts[1]) : 0.0f};
}

void LocalFileMgr::SetVector2(std::string_view key, glm::vec2 value1, std::string_view spite0) {
    // The separator may be a longer text here, but GetVector2 splits at a single character; to
    // read the pair back, store it with that same character.
    engine::Prefs::SetString(key, StringFormat::Format("{0}", value1.x) + std::string(spite0) + StringFormat::Format("{0}", value1.y));
}

glm::ivec2 LocalFileMgr::GetVector2Int(std::string_view key, char spite) {
    // Works as GetVector2 does: empty text still gives one part, and a text without the separator
    // gives 0 for the second number.
    const auto parts = Split(engine::Prefs::GetString(key).value_or(""), spite);
    return {ExtendUtil::ToInt(parts[0]), parts.size() > 1 ? ExtendUtil::ToInt(parts[1]) : 0};
}

void LocalFileMgr::SetVector2Int(std::string_view key, glm::ivec2 value1, char spite0) {
    engine::Prefs::SetString(key, StringFormat::Format("{0}", value1.x) + spite0 + StringFormat::Format("{0}", value1.y));
}

std::optional<std::vector<uint8_t>> LocalFileMgr::GetBuffer(const std::filesystem::path& path) {
    // Binary mode keeps the bytes as they are on disk, without newline translation on platforms
    // that do it.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        GameDebug::LogError("文件不存在：" + path.string());
        return std::nullopt;
    }
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::optional<std::string> LocalFileMgr::PicToBase64(const std::filesystem::path& url) {
    // A failed read has already been logged by GetBuffer, so it is only passed on here.
    const auto bytes = GetBuffer(url);
    if (!bytes) return std::nullopt;
    return EncryptionHelper::Base64Encode(*bytes);
}

}  // namespace Module
