/*
 * Keeps typed preferences in one in-memory map and mirrors them to a JSON file with a section each
 * for ints, floats and strings. The constructor loads the file, and Save writes the whole map back
 * through AtomicFile. Setters go through Put, which marks the store dirty only on a real change,
 * so FlushIfDirty can be called often at little cost. A failed write leaves the store dirty, and
 * the next flush tries again.
 */
#include "engine/prefs/PrefsStore.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/AtomicFile.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr const char* FormatTag = "prefs/1";

// std::to_chars gives the shortest text that reads back as exactly the same float, so 0.1f is
// "0.1". It also has texts for infinity and NaN, which JSON numbers lack. The buffer is longer
// than any such text, so the error code isn't looked at.
std::string FloatText(float v) {
    char buf[32];
    const auto res = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, res.ptr);
}

std::optional<float> FloatFromText(const std::string& s) {
    float v = 0;
    const auto res = std::from_chars(s.data(), s.data() + s.size(), v);
    // The whole text must be used up and the value must fit a float: "1.5x" and "1e99" both give
    // nothing.
    if (res.ec != std::errc() || res.ptr != s.data() + s.size()) return std::nullopt;
    return v;
}

// A stored integer: a number in range as it is; one outside the 32-bit range saturates at its
// end (a fraction is cut towards zero). None for anything else.
std::optional<int32_t> IntFromJson(const nlohmann::json& v) {
    constexpr int32_t Max = std::numeric_limits<int32_t>::max();
    constexpr int32_t Min = std::numeric_limits<int32_t>::min();
    // Tested before is_number_integer, which is true for unsigned numbers as well. Read as
    // int64_t, a huge unsigned value could turn negative and be clamped to the wrong end. Here
    // 3000000000 becomes 2147483647.
    if (v.is_number_unsigned()) {
        const auto u = v.get<uint64_t>();
        return u > static_cast<uint64_t>(Max) ? Max : static_cast<int32_t>(u);
    }
    if (v.is_number_integer()) return static_cast<int32_t>(std::clamp<int64_t>(v.get<int64_t>(), Min, Max));
    if (v.is_number_float()) {
        const double d = v.get<double>();
        // NaN fails both range tests below and would reach the cast, which is undefined for it.
        // The range tests must come before the cast for the same reason; -2.9 passes them and
        // becomes -2.
        if (std::isnan(d)) return std::nullopt;
        if (d >= static_cast<double>(Max)) return Max;
        if (d <= static_cast<double>(Min)) return Min;
        return static_cast<int32_t>(d);
    }
    return std::nullopt;
}

}  // namespace

PrefsStore::PrefsStore(std::filesystem::path file) : file_(std::move(file)) { Load(); }

void PrefsStore::Load() {
    std::error_code ec;
    const auto status = std::filesystem::status(file_, ec);
    // No file yet is the normal first run and isn't logged. This comes before the ec test because
    // a missing file can set ec as well.
    if (status.type() == std::filesystem::file_type::not_found) return;
    if (ec || status.type() != std::filesystem::file_type::regular) {
        // Not a file (a folder, say) or not reachable: nothing is read and nothing moved; the
        // store starts empty and its writes report why they fail.
        Log::Error("Prefs: cannot read " + file_.string() + ": " + (ec ? ec.message() : std::string("not a file")) +
                   "; starting empty");
        return;
    }
    std::string text;
    {
        // The enclosing scope closes the stream before MoveAside may rename the file below.
        std::ifstream in(file_, std::ios::binary);
        if (in) text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        // A file that can't be read stays where it is; only one whose content was read and refused
        // is moved aside.
        if (!in || in.bad()) {
            Log::Error("Prefs: cannot read " + file_.string() + "; starting empty");
            return;
        }
    }
    // With exceptions turned off, a syntax error comes back as a discarded value, which the test
    // below catches.
    const auto doc = nlohmann::json::parse(text, nullptr, false);
    const auto section = [&doc](const char* name) -> const nlohmann::json* {
        auto it = doc.find(name);
        return it != doc.end() && it->is_object() ? &*it : nullptr;
    };
    // is_object must be tested before value(), which throws on anything that isn't an object.
    if (doc.is_discarded() || !doc.is_object() || doc.value("format", "") != FormatTag || !section("ints") ||
        !section("floats") || !section("strings")) {
        std::string error;
        // Moving the bad file away keeps its content from being overwritten by the next Save. If
        // the move fails, the log line carries the reason instead of the new name.
        const auto aside = AtomicFile::MoveAside(file_, "corrupt", &error);
        Log::Error("Prefs: " + file_.string() + " is not a preference store; " +
                   (aside ? "kept as " + aside->filename().string() : error) + ", starting empty");
        return;
    }
    // A value of the wrong type drops that key alone.
    std::string dropped;
    const auto drop = [&dropped](const std::string& key) { dropped += (dropped.empty() ? "" : ", ") + key; };
    for (const auto& [k, v] : section("ints")->items()) {
        // Written straight into the map rather than through Put, so loading doesn't mark the store
        // dirty. Should a key stand in several sections, the last one loaded wins: strings over
        // floats over ints.
        if (auto i = IntFromJson(v)) values_[k] = *i;
        else drop(k);
    }
    for (const auto& [k, v] : section("floats")->items()) {
        std::optional<float> f;
        // Floats are expected as text, the way Save writes them; a bare JSON number here counts as
        // the wrong type.
        if (v.is_string()) f = FloatFromText(v.get<std::string>());
        if (f) values_[k] = *f;
        else drop(k);
    }
    for (const auto& [k, v] : section("strings")->items()) {
        if (v.is_string()) values_[k] = v.get<std::string>();
        else drop(k);
    }
    if (!dropped.empty()) Log::Error("Prefs: " + file_.string() + ": values of the wrong type dropped: " + dropped);
}

void PrefsStore::Put(std::string_view key, Value value) {
    auto it = values_.find(key);
    if (it == values_.end()) {
        values_.emplace(std::string(key), std::move(value));
    } else {
        // Setting an equal value leaves the store clean, so repeating it every frame causes no
        // write. The stored type is compared too: float 1 over int 1 is a change, and the key then
        // holds a float.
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
    // Types aren't converted: a key that holds a float or a string gives the default here, and the
    // other getters work the same way.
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

// True for a value of any type, so a typed getter can still return its default for a key that
// exists.
bool PrefsStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void PrefsStore::DeleteKey(std::string_view key) {
    auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    dirty_ = true;
}

void PrefsStore::DeleteAll() {
    // Clearing an empty store is no change and causes no write.
    if (values_.empty()) return;
    values_.clear();
    dirty_ = true;
}

bool PrefsStore::Save() {
    // Reports success without writing, so callers don't treat a blocked store as a failure. The
    // dirty mark stays as it was.
    if (writesBlocked_) return true;
    nlohmann::json doc = {{"format", FormatTag}, {"ints", nlohmann::json::object()}, {"floats", nlohmann::json::object()},
                          {"strings", nlohmann::json::object()}};
    // A key has one value of one type, so it lands in exactly one section.
    for (const auto& [k, v] : values_) {
        if (const auto* i = std::get_if<int32_t>(&v)) doc["ints"][k] = *i;
        else if (const auto* f = std::get_if<float>(&v)) doc["floats"][k] = FloatText(*f);
        else doc["strings"][k] = std::get<std::string>(v);
    }
    // Texts are stored byte for byte; a text that is not UTF-8 is written with replacement marks.
    const std::string text = doc.dump(1, ' ', false, nlohmann::json::error_handler_t::replace);

    std::string error;
    if (!AtomicFile::Write(file_, text, &error, beforeRename_)) {
        // Logged when a run of failures starts; the store stays dirty and the next flush tries again.
        if (failedWrites_++ == 0) Log::Error("Prefs: the preference store is not written: " + error);
        return false;
    }
    // Closes a run of failures with one line: after three failed tries it reports 3. Clearing the
    // count lets the next run log its first failure again.
    if (failedWrites_ > 0) Log::Info("Prefs: " + file_.string() + " written after " + std::to_string(failedWrites_) + " failed tries");
    failedWrites_ = 0;
    // Cleared only once the file is written, since this mark is what makes FlushIfDirty try again.
    dirty_ = false;
    return true;
}

bool PrefsStore::FlushIfDirty() { return dirty_ ? Save() : true; }

// Nothing in this class's code here lifts the block again. Values can still be set and read in
// memory.
void PrefsStore::BlockWrites() { writesBlocked_ = true; }

// Deletes only what is on disk; the map keeps its values, so without BlockWrites first a later
// Save would create the file again. A file that wasn't there gives false without a log line,
// because std::filesystem::remove doesn't count that as an error.
bool PrefsStore::RemoveFile() {
    AtomicFile::RemoveLeftovers(file_);
    std::error_code ec;
    const bool removed = std::filesystem::remove(file_, ec);
    if (ec) Log::Error("Prefs: cannot delete " + file_.string() + ": " + ec.message());
    return !ec && removed;
}

}  // namespace engine
