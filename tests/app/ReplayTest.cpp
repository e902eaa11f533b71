// A short scripted play of the first level, twice in one process on fresh data folders: both
// plays give the same state hashes. State that outlives a world (a registry never reset, a cached
// connection) shows as a difference.
#include <gtest/gtest.h>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "StateDigest.h"
#include "engine/core/Input.h"
#include "engine/core/KeyScript.h"
#include "engine/core/Random.h"
#include "engine/core/WallClock.h"
#include "engine/ui/UIDriver.h"
#include "framework/core/DateTime.h"
#include "game/level/LevelRunWorld.h"

namespace tomb {
namespace {

constexpr const char* kScript =
    "7 tap UIRoot/Canvas/Windows/MainUI/mainPanel/newgameBtn\n"
    "18 drag UIRoot/Canvas/Windows/GameUI/LeftJoyStick 0 150 1.5\n"
    "20 drag UIRoot/Canvas/Windows/GameUI/RightJoyStick -145 0 1\n";

class ReplayTest : public Game::Testing::LevelRunWorld {
protected:
    // Boots, plays the script for 22 s of frames and answers the state text after every 30th frame.
    std::vector<std::string> Play() {
        engine::Random::InitState(7);
        const auto start = Module::DateTime::TryParse("2025-03-01 09:00:00");
        auto clock = std::make_shared<engine::ManualWallClock>(start->Ticks());
        engine::WallClock::SetSource(clock);
        std::string error;
        auto script = engine::KeyScript::Parse(kScript, &error);
        EXPECT_TRUE(script) << error;
        auto source = std::make_shared<engine::KeyScript>(std::move(*script));
        source->SetWidgetDriver(engine::UIDriver::ScriptDriver());
        engine::Input::SetSource(source);
        Boot();
        std::vector<std::string> hashes;
        for (int frame = 1; frame <= 660; ++frame) {
            clock->AdvanceSeconds(1.0f / 30.0f);
            Frames(1);
            if (frame % 30 != 0) continue;
            std::string text = "@" + std::to_string(frame) + "\n";
            for (const DigestSection& section : TakeStateDigest(*world).sections) text += "[" + section.name + "]\n" + section.text;
            hashes.push_back(std::move(text));
        }
        engine::Input::SetSource(nullptr);
        engine::WallClock::SetSource(nullptr);
        return hashes;
    }
};

TEST_F(ReplayTest, TwoPlaysInOneProcessGiveTheSameHashes) {
    const std::vector<std::string> first = Play();
    TearDown();
    SetUp();
    const std::vector<std::string> second = Play();
    ASSERT_EQ(second.size(), first.size());
    for (size_t i = 0; i < first.size(); ++i) {
        if (first[i] == second[i]) continue;
        // The first fact that differs, with the checkpoint it was taken at.
        size_t at = 0;
        while (at < first[i].size() && at < second[i].size() && first[i][at] == second[i][at]) ++at;
        const size_t line = first[i].rfind('\n', at) + 1;
        ADD_FAILURE() << first[i].substr(0, first[i].find('\n')) << ": first play\n  " << first[i].substr(line, first[i].find('\n', at) - line)
                      << "\nsecond play\n  " << second[i].substr(line, second[i].find('\n', at) - line);
        return;
    }
}

}  // namespace
}  // namespace tomb
