#pragma once
// Analytics rules: which reports (type, target id, mission id) become which events on which back
// end, and how many times per run. Rules come from the rule files shipped with the content, one
// folder per channel and one JSON file per back end:
//   "Config/Analytics/<channel member name>/<back end member name>.json"
//   {"type": <E_AnalyticsType>, "info": [{"eventID": "...", "type": <code>, "MissionID": <id>,
//     "targetID": "...", "maxSendCount": <-1 unlimited | n sends per run>}, ...]}
// A field missing from a rule keeps its default: 0 for numbers (so a rule without
// "maxSendCount" never fires) and no target (so it matches no report). The file's "type", not
// its name, selects the receiving back end. A configured back end whose file is missing or not
// valid (not JSON, or a field of the wrong kind) is logged and skipped.
//
// Seams: the back ends to load (the configuration asset's "analystic" list) are given with
// SetBackEnds; rule texts are read through the text loader (SetTextLoader), by default
// synchronously from engine::Paths::Content() / "Bundles" / path.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/native/AnalyticsSDKBase.h"
#include "framework/time/AsyncLoadProcess.h"

namespace Module {

// One rule.
struct AnalyticsInfo {
    std::string eventID;
    int32_t type = 0;
    int32_t MissionID = 0;
    std::optional<std::string> targetID;
    int32_t maxSendCount = 0;

    // Whether the rule fires for the report: sends left (-1 or above 0), and type, mission id
    // and target (exact text) equal.
    bool MatchSuccess(int32_t reportType, int32_t missionId, std::string_view targetId) const;
};

// One back end's rule set, in file order.
struct AnalyticsPlantform {
    SDK::E_AnalyticsType type = SDK::E_AnalyticsType::GameAnalytics;
    std::vector<AnalyticsInfo> info;

    // The rule set of a rule file's text; none with `error` set when it is not valid.
    static std::optional<AnalyticsPlantform> Parse(std::string_view json, std::string* error);
};

class Analytics {
public:
    // Loads one text by its path below the bundle folder and calls `done` with it (none when
    // it cannot be read), at once or later on the main thread.
    using TextLoader = std::function<void(const std::string& path, std::function<void(std::optional<std::string>)> done)>;

    // The start-up step: clears the process's done flag, loads the rule file of every configured
    // back end and sets the flag again when every load has ended (at once without back ends).
    // Rule sets are kept in the order their loads completed. The process must outlive the loads.
    static AsyncLoadProcessPtr Init(AsyncLoadProcessPtr process);

    // Matches one report against every loaded rule set: per set, the first rule that fires sends
    // its event on the set's back end through the native analytics bridge and uses up one of
    // its sends. Nothing is sent (and nothing used up) while there is no bridge.
    static void SendEvent(int32_t type, std::string_view targetId, int32_t missionId);

    // The channel's rule folder: "Config/Analytics/" + channel name + "/".
    static std::string outPutPath();
    // The loaded rule sets.
    static const std::vector<AnalyticsPlantform>& plantForms();

    // The back ends whose rule files Init loads, in order (none until set).
    static void SetBackEnds(std::vector<SDK::E_AnalyticsType> backEnds);
    static const std::vector<SDK::E_AnalyticsType>& BackEnds();

    // The loader of rule texts; an empty one restores the default.
    static void SetTextLoader(TextLoader loader);
    // The default: the text asset at "Assets/Bundles/" + path through the asset system, which
    // refuses (none, logged) an absolute path or one that leaves the bundle folder.
    static void LoadBundleText(const std::string& path, std::function<void(std::optional<std::string>)> done);

    // Forgets the rule sets, the back ends and the loader; loads still running are ignored.
    static void Reset();
};

}  // namespace Module
