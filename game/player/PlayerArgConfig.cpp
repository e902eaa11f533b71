/*
 * Builds the player's tuning from JSON text and answers look-ups in its two rule lists. Read
 * parses the text, fills a new object field by field and hands it out after DropCyclicBaseRules
 * and CheckSounds have gone over it. The two list readers share one convention: a missing key
 * keeps the default, while a value of the wrong form returns false with the reason in error. Both
 * look-ups and the cycle test go through FirstRule, so the test judges the same rule that a caller
 * gets.
 */
#include "game/player/PlayerArgConfig.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "game/player/AssetFields.h"

namespace Game {
namespace {

// The result points into the given list, so it holds until that list changes. Of two rules about
// one flag the earlier wins and the later is not seen.
const PlayerStationConfig* FirstRule(const std::vector<PlayerStationConfig>& rules, PlayerStation station) {
    for (const PlayerStationConfig& rule : rules)
        if (rule.inStation == station) return &rule;
    return nullptr;
}

// True when removing `from` reaches `target` through the first rule of each flag; `path` ends
// holding the flags walked from `from` to `target`.
bool Reaches(const std::vector<PlayerStationConfig>& rules, PlayerStation from, PlayerStation target,
             std::vector<PlayerStation>& path) {
    const PlayerStationConfig* rule = FirstRule(rules, from);
    if (!rule) return false;
    for (PlayerStation next : rule->outStations) {
        // Skipping a flag already on the walk keeps a loop among other flags from recursing
        // without end. The target is exempt because the path starts with it: a rule that removes
        // its own flag matches here at once.
        if (std::find(path.begin(), path.end(), next) != path.end() && next != target) continue;
        path.push_back(next);
        if (next == target || Reaches(rules, next, target, path)) return true;
        // A branch that leads nowhere is undone, so after a false result the path is as the caller
        // passed it.
        path.pop_back();
    }
    return false;
}

bool ReadStation(const engine::Json& v, PlayerStation& out) {
    if (v.is_number_integer()) {
        // A number is cast as it stands, with no look-up; a name must be known to EnumFromName.
        out = static_cast<PlayerStation>(v.get<int32_t>());
        return true;
    }
    if (!v.is_string()) return false;
    const auto named = Module::EnumFromName<PlayerStation>(v.get<std::string>());
    if (!named) return false;
    out = *named;
    return true;
}

bool ReadRules(const engine::Json& file, const char* key, std::vector<PlayerStationConfig>& out, std::string& error) {
    const auto it = file.find(key);
    if (it == file.end()) return true;
    // Set before the checks so that each early return below carries this text; cleared once the
    // whole list has passed.
    error = fmt::format("\"{}\" is a list of {{\"inStation\": flag, \"outStations\": [flag, ...]}}", key);
    if (!it->is_array()) return false;
    for (const engine::Json& entry : *it) {
        PlayerStationConfig rule;
        if (!entry.is_object() || !entry.contains("inStation") || !ReadStation(entry["inStation"], rule.inStation)) return false;
        // A rule without outStations is accepted with an empty list, which GetRejectStation treats
        // as no rule but GetBaseStation returns.
        const engine::Json outs = entry.value("outStations", engine::Json::array());
        if (!outs.is_array()) return false;
        for (const engine::Json& s : outs) {
            PlayerStation station{};
            if (!ReadStation(s, station)) return false;
            rule.outStations.push_back(station);
        }
        out.push_back(std::move(rule));
    }
    error.clear();
    return true;
}

bool ReadTexts(const engine::Json& file, const char* key, std::vector<std::string>& out, std::string& error) {
    const auto it = file.find(key);
    if (it == file.end()) return true;
    // The entries are checked before the first is copied, so a bad list leaves out untouched.
    if (!it->is_array() || !std::all_of(it->begin(), it->end(), [](const engine::Json& v) { return v.is_string(); })) {
        error = fmt::format("\"{}\" is a list of sound names", key);
        return false;
    }
    for (const engine::Json& v : *it) out.push_back(v.get<std::string>());
    return true;
}

}  // namespace

// When the first rule about the flag is empty the result is null, and a later rule about the same
// flag is not tried.
const PlayerStationConfig* PlayerArgConfig::GetRejectStation(PlayerStation station) const {
    const PlayerStationConfig* rule = FirstRule(rejectStationConfig, station);
    return rule && !rule->outStations.empty() ? rule : nullptr;
}

const PlayerStationConfig* PlayerArgConfig::GetBaseStation(PlayerStation station) const {
    return FirstRule(baseStationConfig, station);
}

void PlayerArgConfig::DropCyclicBaseRules() {
    std::vector<PlayerStationConfig> kept;
    for (PlayerStationConfig& rule : baseStationConfig) {
        // The rule joins the kept list before the test because the walk has to start from it. With
        // Crouch removing Running kept, a rule by which Running removes Crouch gives the path
        // Running, Crouch, Running and is taken out again. Rules kept earlier need no second test:
        // a new cycle must pass through the rule just added.
        kept.push_back(rule);
        std::vector<PlayerStation> path{rule.inStation};
        if (!Reaches(kept, rule.inStation, rule.inStation, path)) continue;
        kept.pop_back();
        std::string names;
        for (PlayerStation s : path) names += (names.empty() ? "" : " -> ") + Module::EnumToString(s);
        engine::Log::Error(fmt::format("{}: the base rule of {} removes its own flag again ({}); rule dropped", address(),
                                       Module::EnumToString(rule.inStation), names));
    }
    baseStationConfig = std::move(kept);
}

void PlayerArgConfig::CheckSounds() const {
    if (hurtAudio.empty()) engine::Log::Error(fmt::format("{}: hurtAudio holds no sound", address()));
    if (squatWalkAudio.size() < walkAudio.size())
        engine::Log::Error(fmt::format("{}: squatWalkAudio holds {} sounds, fewer than the {} of walkAudio", address(),
                                       squatWalkAudio.size(), walkAudio.size()));
}

std::shared_ptr<PlayerArgConfig> PlayerArgConfig::Read(std::string address, std::string_view bytes, std::string& error) {
    engine::Json file;
    if (!engine::ParseJsonText(bytes, file, error)) return nullptr;
    if (!file.is_object()) {
        error = "the player tuning is a JSON object";
        return nullptr;
    }
    auto c = std::make_shared<PlayerArgConfig>(std::move(address));
    using AssetFields::Number;
    // The chain stops at the first field that fails, so error describes that field, and the
    // half-filled object is dropped.
    const bool ok =
        Number(file, "standHeight", c->standHeight, error) && Number(file, "squatHeight", c->squatHeight, error) &&
        Number(file, "rotateSpeed", c->rotateSpeed, error) && Number(file, "aimRotateSpeed", c->aimRotateSpeed, error) &&
        Number(file, "strengthRecover", c->strengthRecover, error) &&
        Number(file, "runStrengthExpend", c->runStrengthExpend, error) && Number(file, "energyRecover", c->energyRecover, error) &&
        Number(file, "squatWalkAudioTime", c->squatWalkAudioTime, error) && ReadTexts(file, "squatWalkAudio", c->squatWalkAudio, error) &&
        Number(file, "walkAudioTime", c->walkAudioTime, error) && Number(file, "runAudioTime", c->runAudioTime, error) &&
        ReadTexts(file, "walkAudio", c->walkAudio, error) && Number(file, "hurtAudioTime", c->hurtAudioTime, error) &&
        ReadTexts(file, "hurtAudio", c->hurtAudio, error) && Number(file, "stepRange", c->stepRange, error) &&
        Number(file, "squatStepRange", c->squatStepRange, error) && Number(file, "runStepRange", c->runStepRange, error) &&
        Number(file, "assDistance", c->assDistance, error) && Number(file, "assAngle", c->assAngle, error) &&
        ReadRules(file, "rejectStationConfig", c->rejectStationConfig, error) &&
        ReadRules(file, "baseStationConfig", c->baseStationConfig, error);
    if (!ok) return nullptr;
    c->DropCyclicBaseRules();
    c->CheckSounds();
    return c;
}

}  // namespace Game
