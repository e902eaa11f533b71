/*
 * Takes analytics reports along their whole path: rule files are loaded by channel and back end,
 * parsed into rule sets and matched against a report, and a back end with a matching rule sends an
 * event to the native manager. The fixture swaps the text loader for a map of in-memory files and
 * reads the sent events back from the recorded native calls. Channel, back ends, loader and rule
 * sets are static, so a test prepares them before Init(). Rules with a limit are used up as they
 * fire, which makes the order of reports matter.
 */
#include "framework/native/Analytics.h"

#include <gtest/gtest.h>

#include "engine/assets/Assets.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>

#include "NativeFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "framework/core/LevelRunHook.h"
#include "framework/native/AnalyticsEvent.h"

namespace Module {
namespace {

using SDK::E_AnalyticsType;

class AnalyticsTest : public Testing::NativeFixture {
protected:
    void SetUp() override {
        NativeFixture::SetUp();
        InitSdk();
        // This loader answers inside the call, so Init() has finished when it returns. A path that
        // is not in the map gives nullopt, as a missing file does.
        Analytics::SetTextLoader([this](const std::string& path, std::function<void(std::optional<std::string>)> done) {
            requested.push_back(path);
            const auto it = files.find(path);
            done(it == files.end() ? std::nullopt : std::optional<std::string>(it->second));
        });
    }
    void TearDown() override {
        // The mission source is static; a source left behind would give later tests a running
        // mission.
        LevelRunHook::SetMissionIdSource(nullptr);
        NativeFixture::TearDown();
    }
    void Load(std::vector<E_AnalyticsType> backEnds) {
        // The back ends have to be set first, since Init() asks for one file per listed back end.
        Analytics::SetBackEnds(std::move(backEnds));
        Analytics::Init(process);
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(process->IsDone());
    }
    // The events sent to the native manager as "eventID/back end".
    static std::vector<std::string> Sent() {
        std::vector<std::string> out;
        for (const auto& c : engine::NativeSide::Calls())
            if (c.method == "OnEvent") out.push_back(c.args.at(0) + "/" + c.args.at(1));
        // Reading also empties the call record, so the next Sent() returns only newer events.
        engine::NativeSide::ClearCalls();
        return out;
    }

    std::map<std::string, std::string> files;
    std::vector<std::string> requested;
    AsyncLoadProcessPtr process = std::make_shared<AsyncLoadProcess>();
};

// SendEvent takes the type as a plain number, the same one that the rule files hold: 12.
constexpr int32_t kGameStart = static_cast<int32_t>(AnalyticsType::GameStart);

TEST(AnalyticsInfoTest, ARuleFiresForItsExactReportWhileItHasSendsLeft) {
    // One send is left on this rule; the cases change one part of the report or the rule at a
    // time.
    const AnalyticsInfo rule{"e", 12, 17001, "boss", 1};
    // A rule matches by equality alone: neither mission 0 nor an empty target works as a wildcard,
    // and case counts in the target. Of the send counts, -1 means no limit, while 0 and -5 both
    // block the rule. A rule without a target does not even match an empty one.
    const struct {
        AnalyticsInfo rule;
        int32_t type, mission;
        const char* target;
        bool fires;
    } cases[] = {
        {rule, 12, 17001, "boss", true},
        {rule, 13, 17001, "boss", false},
        {rule, 12, 0, "boss", false},
        {rule, 12, 17001, "Boss", false},
        {rule, 12, 17001, "", false},
        {{"e", 12, 17001, "boss", -1}, 12, 17001, "boss", true},
        {{"e", 12, 17001, "boss", 0}, 12, 17001, "boss", false},
        {{"e", 12, 17001, "boss", -5}, 12, 17001, "boss", false},
        {{"e", 11, 0, "", 1}, 11, 0, "", true},
        {{"e", 11, 0, std::nullopt, 1}, 11, 0, "", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.rule.MatchSuccess(c.type, c.mission, c.target), c.fires)
            << c.rule.maxSendCount << " " << c.type << " " << c.mission << " " << c.target;
}

TEST_F(AnalyticsTest, EachBackEndSendsItsFirstMatchingRuleUnderItsOwnName) {
    // The channel's name is the folder in the requested paths, so it has to be set before loading.
    Channel::SetChannel(ChannelType::Vivo);
    // Both FireBase rules match the same report. Only the first in file order is sent, so start_b
    // does not appear.
    files["Config/Analytics/Vivo/FireBase.json"] =
        R"({"type": 1, "info": [{"eventID": "start_a", "type": 12, "MissionID": 0, "targetID": "", "maxSendCount": -1},
                                {"eventID": "start_b", "type": 12, "MissionID": 0, "targetID": "", "maxSendCount": -1}]})";
    files["Config/Analytics/Vivo/Adjust.json"] =
        R"({"type": 2, "info": [{"eventID": "x9", "type": 12, "MissionID": 0, "targetID": "", "maxSendCount": -1}]})";
    Load({E_AnalyticsType::FireBase, E_AnalyticsType::Adjust});
    EXPECT_EQ(requested, (std::vector<std::string>{"Config/Analytics/Vivo/FireBase.json", "Config/Analytics/Vivo/Adjust.json"}));
    Analytics::SendEvent(kGameStart, "", 0);
    // No rule has type 99, so this report sends nothing.
    Analytics::SendEvent(99, "", 0);
    EXPECT_EQ(Sent(), (std::vector<std::string>{"start_a/FireBase", "x9/Adjust"}));
}

TEST_F(AnalyticsTest, ALimitedRuleStopsFiringAndALaterMatchingRuleSendsInstead) {
    files["Config/Analytics/googlePlay/FireBase.json"] =
        R"({"type": 1, "info": [{"eventID": "first_ad", "type": 1, "MissionID": 0, "targetID": "30001", "maxSendCount": 1},
                                {"eventID": "ad", "type": 1, "MissionID": 0, "targetID": "30001", "maxSendCount": 2}]})";
    Load({E_AnalyticsType::FireBase});
    // The first report uses up first_ad (1 to 0), the next two use up ad (2 to 1 to 0), and the
    // fourth finds no rule with sends left.
    for (int i = 0; i < 4; ++i) AnalyticsEvent::SendEvent(AnalyticsType::AdsBegin, "30001", false);
    EXPECT_EQ(Sent(), (std::vector<std::string>{"first_ad/FireBase", "ad/FireBase", "ad/FireBase"}));
    // The remaining sends are counted down in the loaded rule itself.
    EXPECT_EQ(Analytics::plantForms()[0].info[0].maxSendCount, 0);
}

TEST_F(AnalyticsTest, TheMissionFlagAttachesTheRunningMission) {
    // The third rule has no targetID, so it stays silent even when type and mission both fit.
    files["Config/Analytics/googlePlay/FireBase.json"] =
        R"({"type": 1, "info": [{"eventID": "dead_menu", "type": 11, "MissionID": 0, "targetID": "", "maxSendCount": -1},
                                {"eventID": "dead_17002", "type": 11, "MissionID": 17002, "targetID": "", "maxSendCount": -1},
                                {"eventID": "never", "type": 11, "MissionID": 17002, "maxSendCount": -1}]})";
    Load({E_AnalyticsType::FireBase});
    // An empty initializer counts as the empty target here, as the dead_menu rule shows by
    // matching.
    AnalyticsEvent::SendEvent(AnalyticsType::PlayerDead, {}, true);  // no level runs: mission 0
    LevelRunHook::SetMissionIdSource([] { return int32_t{17002}; });
    AnalyticsEvent::SendEvent(AnalyticsType::PlayerDead, {}, true);
    // Mission 17002 is still running, but without the flag the report carries 0 and falls back to
    // dead_menu.
    AnalyticsEvent::SendEvent(AnalyticsType::PlayerDead, "", false);
    EXPECT_EQ(Sent(), (std::vector<std::string>{"dead_menu/FireBase", "dead_17002/FireBase", "dead_menu/FireBase"}));
}

TEST_F(AnalyticsTest, AMissingOrInvalidRuleFileIsLoggedAndSkipped) {
    // One file is broken JSON, the next is readable JSON with a number where eventID needs a text.
    // Both are refused as a whole.
    files["Config/Analytics/googlePlay/FireBase.json"] = "{ not json";
    files["Config/Analytics/googlePlay/GameAnalytics.json"] = R"({"type": 0, "info": [{"eventID": 5}]})";
    files["Config/Analytics/googlePlay/Adjust.json"] =
        R"({"type": 2, "info": [{"eventID": "ok", "type": 12, "MissionID": 0, "targetID": "", "maxSendCount": -1}]})";
    engine::LogCapture log;
    // Adjust is listed twice and loaded twice, which gives the two rule sets expected below.
    Load({E_AnalyticsType::FireBase, E_AnalyticsType::GameAnalytics, E_AnalyticsType::Adjust, E_AnalyticsType::Adjust});
    ASSERT_EQ(Analytics::plantForms().size(), 2u);
    EXPECT_TRUE(log.HasError("Config/Analytics/googlePlay/FireBase.json is not valid"));
    EXPECT_TRUE(log.HasError("Config/Analytics/googlePlay/GameAnalytics.json is not valid"));
    Analytics::SetBackEnds({E_AnalyticsType::FireBase});
    files.clear();
    log.Clear();
    Load({E_AnalyticsType::FireBase});
    // A missing file gets a different message from an invalid one. The list is empty afterwards,
    // so a new Init() does not keep the sets of the previous load.
    EXPECT_TRUE(log.HasError("no rule file Config/Analytics/googlePlay/FireBase.json"));
    EXPECT_TRUE(Analytics::plantForms().empty());
}

TEST_F(AnalyticsTest, WithoutBackEndsTheStepCompletesAtOnceAndNothingIsSent) {
    Load({});
    EXPECT_TRUE(requested.empty());
    AnalyticsEvent::SendEvent(AnalyticsType::GameStart, "", false);
    EXPECT_TRUE(Sent().empty());
}

TEST_F(AnalyticsTest, LoadsThatEndLaterKeepTheStepWaitingAndKeepTheirCompletionOrder) {
    // Holds the completion callbacks back, so the test decides when and in what order the files
    // arrive.
    std::map<std::string, std::function<void(std::optional<std::string>)>> waiting;
    Analytics::SetTextLoader([&](const std::string& path, std::function<void(std::optional<std::string>)> done) {
        waiting[path] = std::move(done);
    });
    Analytics::SetBackEnds({E_AnalyticsType::FireBase, E_AnalyticsType::Adjust});
    // The step starts out as done, so the next check proves that Init() itself marks it as
    // waiting.
    process->SetIsDone(true);
    Analytics::Init(process);
    EXPECT_FALSE(process->IsDone());
    // One of two files has arrived; the step may not complete until the other one is answered.
    waiting["Config/Analytics/googlePlay/Adjust.json"](R"({"type": 2})");
    EXPECT_FALSE(process->IsDone());
    waiting["Config/Analytics/googlePlay/FireBase.json"](R"({"type": 1})");
    waiting["Config/Analytics/googlePlay/FireBase.json"](R"({"type": 1})");  // a second answer is ignored
    EXPECT_TRUE(process->IsDone());
    // Sets are appended as they arrive, so Adjust comes first although FireBase was listed first.
    // The repeated answer adds no third set.
    ASSERT_EQ(Analytics::plantForms().size(), 2u);
    EXPECT_EQ(Analytics::plantForms()[0].type, E_AnalyticsType::Adjust);
    EXPECT_EQ(Analytics::plantForms()[1].type, E_AnalyticsType::FireBase);
}

TEST_F(AnalyticsTest, TheStepCountsItsCompletionOnceWithOrWithoutBackEnds) {
    struct Case {
        const char* name;
        std::vector<E_AnalyticsType> backEnds;
    };
    const std::vector<Case> cases = {{"two back ends", {E_AnalyticsType::FireBase, E_AnalyticsType::Adjust}}, {"none", {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto counted = std::make_shared<AsyncLoadProcess>();
        // Two earlier completions are counted by hand, so one more from Init() makes 3. Counting
        // each file would give 4 with two back ends, and counting nothing would leave 2 with none.
        // The files are missing here, and the step still completes.
        counted->SetComplete();
        counted->SetComplete();
        Analytics::SetBackEnds(c.backEnds);
        Analytics::Init(counted);
        EXPECT_TRUE(counted->IsDone());
        EXPECT_EQ(counted->currentProcess(), 3.0f);
    }
}

TEST_F(AnalyticsTest, WithoutTheNativeBridgeNothingIsSentAndNoSendIsUsedUp) {
    files["Config/Analytics/googlePlay/FireBase.json"] =
        R"({"type": 1, "info": [{"eventID": "once", "type": 24, "MissionID": 0, "targetID": "", "maxSendCount": 1}]})";
    Load({E_AnalyticsType::FireBase});
    // The bridge is removed after loading, so the rule exists and matches but has nowhere to send.
    SDK::SDKMgr::GetInstance().SetMyAnalyticsSDK(nullptr);
    AnalyticsEvent::SendEvent(AnalyticsType::ThreeDay, "", false);
    // A send is used up only when there is a bridge to take it, so the single send is still
    // available.
    EXPECT_EQ(Analytics::plantForms()[0].info[0].maxSendCount, 1);
}

TEST_F(AnalyticsTest, TheDefaultLoaderReadsTheBundleFolderAndRefusesPathsOutsideIt) {
    // A null loader brings back the default one, which reads from the content folder.
    Analytics::SetTextLoader(nullptr);
    const std::filesystem::path previous = engine::Paths::Content();
    // Content path and latency are global. The old path is kept above and both are put back at the
    // end of the test.
    engine::Paths::SetContent(std::filesystem::path(TOMB_SOURCE_DIR) / "content");
    engine::Assets::SetLatency(0);  // loads complete inside the call
    Load({E_AnalyticsType::FireBase, E_AnalyticsType::Adjust});
    EXPECT_EQ(Analytics::plantForms().size(), 2u);
    AnalyticsEvent::SendEvent(AnalyticsType::ThreeDay, "", false);
    // The second report adds nothing to the list below, as the sample rules are used up by the
    // first.
    AnalyticsEvent::SendEvent(AnalyticsType::ThreeDay, "", false);
    EXPECT_EQ(Sent(), (std::vector<std::string>{"third_day/FireBase", "d4e5f6/Adjust"}));

    engine::LogCapture log;
    // A parent step at the start, one hidden in the middle, an absolute path and an empty path.
    for (const char* bad : {"../settings.json", "Config/../../settings.json", "/etc/hostname", ""}) {
        bool answered = false;
        Analytics::LoadBundleText(bad, [&](std::optional<std::string> text) {
            // A refused path has to be answered as well, or a step waiting for it would never
            // complete.
            answered = true;
            EXPECT_FALSE(text) << bad;
        });
        EXPECT_TRUE(answered) << bad;
    }
    EXPECT_EQ(log.Errors().size(), 4u);
    engine::Assets::Reset();
    engine::Paths::SetContent(previous);
}

TEST(AnalyticsContentTest, EverySampleRuleFileIsValidAndNamedAfterItsBackEnd) {
    const auto root = std::filesystem::path(TOMB_SOURCE_DIR) / "content" / "Bundles" / "Config" / "Analytics";
    size_t count = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        // The recursive walk also yields the channel folders themselves.
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path());
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::string error;
        const auto set = AnalyticsPlantform::Parse(text, &error);
        ASSERT_TRUE(set) << entry.path() << ": " << error;
        // The loader builds the path from the back end's name, while the set takes its back end
        // from the type inside. If the two differ, the rules go out under another back end.
        EXPECT_EQ(EnumToString(set->type) + ".json", entry.path().filename().string());
        // The folder has to be a channel's name, or no build would ask for the file.
        EXPECT_TRUE(EnumFromName<ChannelType>(entry.path().parent_path().filename().string())) << entry.path();
        ++count;
    }
    // Without this check an empty folder would pass, as the loop would test nothing.
    EXPECT_GT(count, 0u);
}

TEST(AnalyticsParseTest, WrongKindsAndForeignBackEndsAreNotValid) {
    // These cover a root that is no object, an unknown or quoted type, a wrong kind for info or
    // its entries, a fraction, a number too large for 32 bits (4294967296 is 2^32) and a numeric
    // target.
    for (const char* bad : {"[]", R"({"type": 3})", R"({"type": "1"})", R"({"type": 1, "info": {}})",
                            R"({"type": 1, "info": [1]})", R"({"type": 1, "info": [{"MissionID": 1.5}]})",
                            R"({"type": 1, "info": [{"maxSendCount": 4294967296}]})",
                            R"({"type": 1, "info": [{"targetID": 7}]})"}) {
        std::string error;
        EXPECT_FALSE(AnalyticsPlantform::Parse(bad, &error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
    // The error pointer may be null. An empty rule is valid, but with 0 sends and no target it can
    // never fire.
    const auto defaults = AnalyticsPlantform::Parse(R"({"type": 2, "info": [{}]})", nullptr);
    ASSERT_TRUE(defaults);
    const AnalyticsInfo& rule = defaults->info.at(0);
    EXPECT_EQ(rule.eventID, "");
    EXPECT_EQ(rule.maxSendCount, 0);
    EXPECT_FALSE(rule.targetID);
}

}  // namespace
}  // namespace Module
