/*
 * Loads a rule set for each configured back end and turns game reports into analytics events by
 * those rules. Init starts the loads; each one parses its text when it ends and appends a set to
 * the shared state, and the last to end marks the process complete. SendEvent walks the sets and
 * lowers their send counts in place, so a count lasts until the sets are cleared. A generation
 * number, raised by Init and Reset, tells a late load that its result is outdated.
 */
#include "framework/native/Analytics.h"

#include "engine/assets/Assets.h"
#include "framework/assets/AssetLoad.h"

#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/core/Log.h"
#include "framework/core/Channel.h"
#include "framework/core/GameDebug.h"
#include "framework/native/SDKMgr.h"

namespace Module {
namespace {

struct RuleState {
    std::vector<AnalyticsPlantform> sets;
    std::vector<SDK::E_AnalyticsType> backEnds;
    Analytics::TextLoader loader;
    uint64_t generation = 0;
};

// A function-local static is built on first use, so the state is ready even for a caller that runs
// during static initialisation.
RuleState& State() {
    static RuleState state;
    return state;
}

using Json = nlohmann::json;

// A number field that fits a 32-bit integer; a missing field keeps `out`.
bool ReadInt(const Json& object, const char* field, int32_t& out, std::string* error) {
    const auto it = object.find(field);
    if (it == object.end()) return true;
    if (it->is_number_integer()) {
        // Unsigned values are capped before the cast, since a huge one would wrap:
        // 18446744073709551615 would become -1, pass the range test below and, as a maxSendCount,
        // mean unlimited. Capped, it fails that test.
        const int64_t v = it->is_number_unsigned() ? static_cast<int64_t>(std::min<uint64_t>(it->get<uint64_t>(), INT64_MAX))
                                                   : it->get<int64_t>();
        if (v >= std::numeric_limits<int32_t>::min() && v <= std::numeric_limits<int32_t>::max()) {
            out = static_cast<int32_t>(v);
            return true;
        }
    }
    *error = std::string("\"") + field + "\" is not a 32-bit whole number";
    return false;
}

// A text field; a missing (or null) field keeps `out`.
template <class Out>
bool ReadText(const Json& object, const char* field, Out& out, std::string* error) {
    const auto it = object.find(field);
    // Unlike ReadInt, which rejects null as a wrong kind, this treats null as absent, so a null
    // targetID leaves the optional empty.
    if (it == object.end() || it->is_null()) return true;
    if (!it->is_string()) {
        *error = std::string("\"") + field + "\" is not a text";
        return false;
    }
    out = it->get<std::string>();
    return true;
}


}  // namespace

bool AnalyticsInfo::MatchSuccess(int32_t reportType, int32_t missionId, std::string_view targetId) const {
    // -1 passes as unlimited and a positive count passes while sends remain; 0 and any other
    // negative number such as -2 block the rule.
    if (maxSendCount != -1 && maxSendCount <= 0) return false;
    return MissionID == missionId && type == reportType && targetID && *targetID == targetId;
}

std::optional<AnalyticsPlantform> AnalyticsPlantform::Parse(std::string_view json, std::string* error) {
    std::string why;
    // The last argument turns exceptions off: bad input gives a discarded value, which the next
    // line tests.
    const Json root = Json::parse(json.begin(), json.end(), nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        if (error) *error = "not a JSON object";
        return std::nullopt;
    }
    AnalyticsPlantform set;
    int32_t type = 0;
    // A file without "type" keeps 0 and so feeds GameAnalytics.
    if (!ReadInt(root, "type", type, &why)) {
        if (error) *error = why;
        return std::nullopt;
    }
    if (type < 0 || type > 2) {
        if (error) *error = "\"type\" is not a back end (0, 1 or 2)";
        return std::nullopt;
    }
    set.type = static_cast<SDK::E_AnalyticsType>(type);
    const auto info = root.find("info");
    if (info != root.end() && !info->is_null()) {
        if (!info->is_array()) {
            if (error) *error = "\"info\" is not a list";
            return std::nullopt;
        }
        for (const Json& item : *info) {
            if (!item.is_object()) {
                if (error) *error = "a rule is not an object";
                return std::nullopt;
            }
            AnalyticsInfo rule;
            if (!ReadText(item, "eventID", rule.eventID, &why) || !ReadInt(item, "type", rule.type, &why) ||
                !ReadInt(item, "MissionID", rule.MissionID, &why) || !ReadText(item, "targetID", rule.targetID, &why) ||
                !ReadInt(item, "maxSendCount", rule.maxSendCount, &why)) {
                // The index is the number of rules already accepted, so it counts from zero: "rule
                // 2" is the third entry. One bad rule rejects the whole set.
                if (error) *error = "rule " + std::to_string(set.info.size()) + ": " + why;
                return std::nullopt;
            }
            set.info.push_back(std::move(rule));
        }
    }
    return set;
}

AsyncLoadProcessPtr Analytics::Init(AsyncLoadProcessPtr process) {
    RuleState& s = State();
    if (process) process->SetIsDone(false);
    s.sets.clear();
    // Loads started by an earlier Init carry a smaller number and are ignored when they end, so
    // they cannot add to the list just cleared.
    const uint64_t generation = ++s.generation;
    // A copy, so a loader that calls SetBackEnds does not disturb the loop below.
    const std::vector<SDK::E_AnalyticsType> backEnds = s.backEnds;
    if (backEnds.empty()) {
        if (process) process->SetComplete();
        return process;
    }
    // The full count is set before any load starts. With two back ends and a loader that answers
    // at once, it goes 2, 1, 0; counting up per load would reach zero after the first and complete
    // the process too early.
    auto pending = std::make_shared<size_t>(backEnds.size());
    const std::string folder = outPutPath();
    for (const SDK::E_AnalyticsType backEnd : backEnds) {
        const std::string path = folder + EnumToString(backEnd) + ".json";
        auto ended = std::make_shared<bool>(false);
        auto done = [generation, pending, process, path, ended](std::optional<std::string> text) {
            // The flag belongs to one load and lets it count only once, even if the loader calls
            // back twice.
            if (*ended || generation != State().generation) return;
            *ended = true;
            std::string error;
            if (!text) {
                GameDebug::LogError("Analytics: no rule file " + path + "; its back end is skipped");
            } else if (auto set = AnalyticsPlantform::Parse(*text, &error)) {
                State().sets.push_back(std::move(*set));
            } else {
                GameDebug::LogError("Analytics: the rule file " + path + " is not valid (" + error + "); its back end is skipped");
            }
            // A missing or invalid file counts down as well, so it cannot hold up the start.
            if (--*pending == 0 && process) process->SetComplete();
        };
        const TextLoader loader = s.loader ? s.loader : TextLoader(&Analytics::LoadBundleText);
        // A loader that fails ends its load as a missing file.
        if (!engine::Guarded("Analytics.Init", [&] { loader(path, done); })) done(std::nullopt);
    }
    return process;
}

void Analytics::SendEvent(int32_t type, std::string_view targetId, int32_t missionId) {
    auto& sets = State().sets;
    // Sets and rules are reached by index because the bridge call below may lead to Reset or Init,
    // which would invalidate iterators and references.
    for (size_t i = 0; i < sets.size(); ++i) {
        auto& rules = sets[i].info;
        for (size_t r = 0; r < rules.size(); ++r) {
            // A used-up rule no longer matches, so a later rule with the same keys takes over: if
            // the first has maxSendCount 1, the second report sends the second rule's event.
            if (!rules[r].MatchSuccess(type, missionId, targetId)) continue;
            const auto bridge = SDK::SDKMgr::GetInstance().MyAnalyticsSDK();
            if (!bridge) break;
            // Copied so that the arguments stay valid if the rule sets change during the call.
            const std::string eventId = rules[r].eventID;
            const SDK::E_AnalyticsType backEnd = sets[i].type;
            const bool sent = engine::Guarded("Analytics.SendEvent", [&] { bridge->OnEvent(eventId, backEnd); });
            // The bounds are tested again after the call, since the sets may have shrunk. A count
            // of 2 goes to 1, then 0, while -1 stays untouched; a failed send uses up nothing.
            if (sent && i < sets.size() && r < sets[i].info.size() && sets[i].info[r].maxSendCount >= 0)
                --sets[i].info[r].maxSendCount;
            break;
        }
    }
}

std::string Analytics::outPutPath() { return "Config/Analytics/" + Channel::Name(Channel::channel()) + "/"; }

const std::vector<AnalyticsPlantform>& Analytics::plantForms() { return State().sets; }

void Analytics::SetBackEnds(std::vector<SDK::E_AnalyticsType> backEnds) { State().backEnds = std::move(backEnds); }

const std::vector<SDK::E_AnalyticsType>& Analytics::BackEnds() { return State().backEnds; }

void Analytics::SetTextLoader(TextLoader loader) { State().loader = std::move(loader); }

void Analytics::LoadBundleText(const std::string& path, std::function<void(std::optional<std::string>)> done) {
    // The asset system confines the address to the bundle folder and always calls back.
    engine::Assets::LoadAsync<engine::TextAsset>(AssetLoad::GetAssetsPath(path))
        .Completed([done = std::move(done)](const engine::AsyncHandle<std::shared_ptr<engine::TextAsset>>& handle) {
            const auto& text = handle.Result();
            // A load without an asset is passed on as none, which Init reports as a missing rule
            // file.
            done(text ? std::optional<std::string>(text->text()) : std::nullopt);
        });
}

void Analytics::Reset() {
    RuleState& s = State();
    s.sets.clear();
    s.backEnds.clear();
    s.loader = nullptr;
    // Raised rather than set back to zero, so that no running load can match a later Init by its
    // number.
    ++s.generation;
}

}  // namespace Module
