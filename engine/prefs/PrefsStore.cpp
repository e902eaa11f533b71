#include "engine/prefs/PrefsStore.h"

#include <charconv>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/AtomicFile.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr const char* FormatTag = "prefs/1";

std::string FloatText(float v) {
    char buf[32];
    const auto res = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, res.ptr);
}

std::optional<float> FloatFromText(const std::string& s) {
    float v = 0;
    const auto res = std::from_chars(s.data(), s.data() + s.size(), v);
    if (res.ec != std::errc() || res.ptr != s.data() + s.size()) return std::nullopt;
    return v;
}

}  // namespace

PrefsStore::PrefsStore(std::filesystem::path file) : file_(std::move(file)) { Load(); }

void PrefsStore::Load() {
    std::error_code ec;
    if (!std::filesystem::exists(file_, ec)) return;
    try {
        if (!std::filesystem::is_regular_file(file_)) throw std::runtime_error("not a file");
        std::ifstream in(file_, std::ios::binary);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const auto doc = nlohmann::json::parse(text, nullptr, false);
        if (doc.is_discarded() || !doc.is_object() || doc.value("format", "") != FormatTag) throw std::runtime_error("bad format");
        for (const auto& [k, v] : doc.at("ints").items()) values_[k] = v.get<int32_t>();
        for (const auto& [k, v] : doc.at("floats").items())
            if (auto f = FloatFromText(v.get<std::string>())) values_[k] = *f;
        for (const auto& [k, v] : doc.at("strings").items()) values_[k] = v.get<std::string>();
    } catch (const std::exception&) {
        values_.clear();
        Log::Error("Prefs: unreadable preference file " + file_.string() + ", starting empty");
    }
}

void PrefsStore::Put(std::string_view key, Value value) {
    auto it = values_.find(key);
    if (it == values_.end()) {
        values_.emplace(std::string(key), std::move(value));
    } else {
        if (it->second == value) return;
        it->second = std::move(value);
    }
    dirty_ = true;
}

void PrefsStore::SetInt(std::string_view key, int32_t value) { Put(key, value); }
void PrefsStore::SetFloat(std::string_view key, float value) { Put(key, value); }
void PrefsStore::SetString(std::string_view key, std::string_view value) { Put(key, std::string(value)); }

int32_t PrefsStore::GetInt(std::string_view key, int32_t defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const auto* v = std::get_if<int32_t>(&it->second);
    return v ? *v : defaultValue;
}

float PrefsStore::GetFloat(std::string_view key, float defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const auto* v = std::get_if<float>(&it->second);
    return v ? *v : defaultValue;
}

std::optional<std::string> PrefsStore::GetString(std::string_view key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    const auto* v = std::get_if<std::string>(&it->second);
    if (!v) return std::nullopt;
    return *v;
}

std::string PrefsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    auto v = GetString(key);
    return v ? *v : std::string(defaultValue);
}

bool PrefsStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void PrefsStore::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    dirty_ = true;
}

void PrefsStore::DeleteAll() {
    if (values_.empty()) return;
    values_.clear();
    dirty_ = true;
}

bool PrefsStore::Save() {
    if (writesBlocked_) return true;
    nlohmann::json doc = {{"format", FormatTag}, {"ints", nlohmann::json::object()}, {"floats", nlohmann::json::object()},
                          {"strings", nlohmann::json::object()}};
    for (const auto& [k, v] : values_) {
        if (const auto* i = std::get_if<int32_t>(&v)) doc["ints"][k] = *i;
        else if (const auto* f = std::get_if<float>(&v)) doc["floats"][k] = FloatText(*f);
        else doc["strings"][k] = std::get<std::string>(v);
    }
    // Texts are stored byte for byte; a text that is not UTF-8 is written with replacement marks.
    const std::string text = doc.dump(1, ' ', false, nlohmann::json::error_handler_t::replace);

    std::string error;
    if (!AtomicFile::Write(file_, text, &error, beforeRename_)) {
        Log::Error("Prefs: " + error);
        return false;
    }
    dirty_ = false;
    return true;
}

bool PrefsStore::FlushIfDirty() { return dirty_ ? Save() : true; }

void PrefsStore::BlockWrites() { writesBlocked_ = true; }

bool PrefsStore::RemoveFile() {
    std::error_code ec;
    std::filesystem::remove(AtomicFile::TemporaryPath(file_), ec);
    const bool removed = std::filesystem::remove(file_, ec);
    if (ec) Log::Error("Prefs: cannot delete " + file_.string() + ": " + ec.message());
    return !ec && removed;
}

}  // namespace engine
