/*
 * Turns the JSON text of the cut-scene configuration into typed rows, refusing the whole file at
 * the first thing that does not fit. Read checks the top-level names, then List walks one list at
 * a time, checks the names in an entry and hands it to a small reader built from Text, Flag and
 * Difficulty. These helpers share one convention: false means stop, with the reason already in
 * error. The caller gets either a complete configuration or null.
 */
#include "game/level/PlayerTimelineConfig.h"

#include <algorithm>
#include <initializer_list>

namespace Game {
namespace {

using engine::Json;

// Stops at the first name outside keys and puts what in front of the message. A misspelt "timline"
// in a death row gives: deathConfigs: unknown key "timline".
bool OnlyKeys(const Json& object, std::initializer_list<std::string_view> keys, std::string_view what, std::string& error) {
    for (const auto& [k, v] : object.items()) {
        (void)v;
        if (std::find(keys.begin(), keys.end(), k) != keys.end()) continue;
        error = std::string(what) + ": unknown key \"" + k + "\"";
        return false;
    }
    return true;
}

bool Text(const Json& row, std::string_view key, std::string& out, std::string& error) {
    const auto it = row.find(std::string(key));
    // An absent key and an explicit null both count as success and leave out untouched, so a new
    // row keeps its empty text.
    if (it == row.end() || it->is_null()) return true;
    if (!it->is_string()) {
        error = "\"" + std::string(key) + "\" is a text";
        return false;
    }
    out = it->get<std::string>();
    return true;
}

bool Flag(const Json& row, std::string_view key, bool& out, std::string& error) {
    const auto it = row.find(std::string(key));
    if (it == row.end()) return true;
    // Unlike Text, a null is refused here; leaving the key out is the way to keep the default.
    if (!it->is_boolean()) {
        error = "\"" + std::string(key) + "\" is true or false";
        return false;
    }
    out = it->get<bool>();
    return true;
}

bool Difficulty(const Json& row, GameDifficulte& out, std::string& error) {
    const auto it = row.find("difficulte");
    if (it == row.end()) return true;
    // The range is tested in 64 bits before the value is narrowed. 4294967296 would become 0 as a
    // 32-bit number and pass for Normal; here it is refused. 1.0 is refused too, being a
    // floating-point number in JSON.
    if (!it->is_number_integer() || it->get<int64_t>() < 0 || it->get<int64_t>() > 2) {
        error = "\"difficulte\" is 0 (Normal), 1 (Hard) or 2 (Nightmare)";
        return false;
    }
    out = static_cast<GameDifficulte>(it->get<int32_t>());
    return true;
}

// Reads the list `key` of the file, each entry an object of `keys`, into `out` through `read`.
template <class Row, class ReadRow>
bool List(const Json& file, const char* key, std::initializer_list<std::string_view> keys, std::vector<Row>& out,
          std::string& error, const ReadRow& read) {
    const auto it = file.find(key);
    if (it == file.end()) return true;
    if (!it->is_array()) {
        error = std::string("\"") + key + "\" is a list";
        return false;
    }
    for (const Json& entry : *it) {
        // A new row for each entry, so a field left out gets its default and not the value of the
        // entry before.
        Row row;
        if (!entry.is_object()) {
            error = std::string("an entry of \"") + key + "\" is an object";
            return false;
        }
        // Names are checked before values, so an entry with both faults reports the unknown key.
        // Rows already added stay in out on failure; Read drops them with the whole object.
        if (!OnlyKeys(entry, keys, key, error) || !read(entry, row)) return false;
        out.push_back(std::move(row));
    }
    return true;
}

// The rows of one monster model and one scene.
template <class Row>
bool MonsterRows(const Json& file, const char* key, std::vector<Row>& out, std::string& error) {
    // Works for row types that have text members monster and timeline; a type without them does
    // not compile.
    return List(file, key, {"monster", "timeline"}, out, error, [&error](const Json& e, Row& row) {
        return Text(e, "monster", row.monster, error) && Text(e, "timeline", row.timeline, error);
    });
}

}  // namespace

std::shared_ptr<PlayerTimelineConfig> PlayerTimelineConfig::Read(std::string address, std::string_view bytes, std::string& error) {
    // With exceptions switched off, malformed text yields a discarded value instead of a throw,
    // and the next test turns it into an error.
    const Json file = Json::parse(bytes, nullptr, false);
    if (file.is_discarded() || !file.is_object()) {
        error = "the cut-scene configuration is a JSON object";
        return nullptr;
    }
    // A new list needs its name here as well as a step in the chain below, or files that use it
    // are refused.
    if (!OnlyKeys(file, {"assMonsterConfigs", "excuteMonsterConfigs", "getoutConfigs", "deathConfigs", "monsterShowConfigs", "endAnimConfig"},
                  "the cut-scene configuration", error))
        return nullptr;
    auto c = std::make_shared<PlayerTimelineConfig>(std::move(address));
    // The && chain stops at the first failing list, so error keeps the message of that list. Rows
    // keep the order of the file, and repeated monsters are not merged. An empty object {}
    // succeeds with empty lists.
    const bool ok =
        List(file, "assMonsterConfigs", {"monster", "killTimeline", "noKillTimeline", "killAndAbsorb"}, c->assMonsterConfigs, error,
             [&error](const Json& e, AssMonsterConfig& row) {
                 return Text(e, "monster", row.monster, error) && Text(e, "killTimeline", row.killTimeline, error) &&
                        Text(e, "noKillTimeline", row.noKillTimeline, error) && Text(e, "killAndAbsorb", row.killAndAbsorb, error);
             }) &&
        MonsterRows(file, "excuteMonsterConfigs", c->excuteMonsterConfigs, error) &&
        MonsterRows(file, "getoutConfigs", c->getoutConfigs, error) &&
        List(file, "deathConfigs", {"monster", "someSkill", "skillName", "timeline"}, c->deathConfigs, error,
             [&error](const Json& e, DeathConfig& row) {
                 return Text(e, "monster", row.monster, error) && Flag(e, "someSkill", row.someSkill, error) &&
                        Text(e, "skillName", row.skillName, error) && Text(e, "timeline", row.timeline, error);
             }) &&
        MonsterRows(file, "monsterShowConfigs", c->monsterShowConfigs, error) &&
        List(file, "endAnimConfig", {"difficulte", "timeline"}, c->endAnimConfig, error, [&error](const Json& e, EndAnimConfig& row) {
            return Difficulty(e, row.difficulte, error) && Text(e, "timeline", row.timeline, error);
        });
    if (!ok) return nullptr;
    return c;
}

}  // namespace Game
