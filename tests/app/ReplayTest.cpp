// The scripted play of the first level, twice in one process on fresh data folders: both plays
// give the same state hashes, and the first play's are the runner's. State that outlives a world (a registry never reset, a cached
// connection) shows as a difference.
#include <gtest/gtest.h>

#include <cstddef>
#include <algorithm>
#include <fstream>
#include <memory>
#include <string_view>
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
#include "game/progression/TeachingKinds.h"
#include "game/progression/TeachingManager.h"

namespace tomb {
namespace {

// The runner's play-through: the menu, the first level with its tutorials, its story, the fight
// and its end. Each play stops at the result screen, so its world ends with the level still open
// and the menu's notice of the finished mission not yet shown: what outlives a world shows in the
// second play.
const std::string kScript = std::string(TOMB_SOURCE_DIR) + "/tests/app/playthrough/first_level.script";
constexpr int kFrames = 2010;

class ReplayTest : public Game::Testing::LevelRunWorld {
protected:
    void TearDown() override {
        Game::TeachingManager::Reset();
        LevelRunWorld::TearDown();
    }

    // Boots with the shipped tutorials, as the runner does, plays the script and answers the state
    // text after every 30th frame.
    std::vector<std::string> Play() {
        Game::RegisterTeachingKinds();
        engine::Random::InitState(7);
        const auto start = Module::DateTime::TryParse("2025-03-01 09:00:00");
        auto clock = std::make_shared<engine::ManualWallClock>(start->Ticks());
        engine::WallClock::SetSource(clock);
        std::string error;
        auto script = engine::KeyScript::Load(kScript, &error);
        EXPECT_TRUE(script) << error;
        auto source = std::make_shared<engine::KeyScript>(std::move(*script));
        source->SetWidgetDriver(engine::UIDriver::ScriptDriver());
        source->SetWindowCheck([](const std::string&) { return std::string(); });
        engine::Input::SetSource(source);
        Boot();
        std::vector<std::string> hashes;
        for (int frame = 1; frame <= kFrames; ++frame) {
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

// The golden's hash lines: "state hash @<frame>: <16 hex digits>".
std::vector<std::string> GoldenLines() {
    std::ifstream in(std::string(TOMB_SOURCE_DIR) + "/tests/app/playthrough/golden.txt");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines.push_back(line);
    return lines;
}

// The hash line of a checkpoint's text ("@<frame>" and the sections under their names).
std::string HashLine(const std::string& text) {
    const size_t cut = text.find('\n');
    return "state hash " + text.substr(0, cut) + ": " + Hex16(Fnv1a64(std::string_view(text).substr(cut + 1)));
}

TEST_F(ReplayTest, TwoPlaysInOneProcessGiveTheSameHashes) {
    const std::vector<std::string> first = Play();
    std::vector<std::string> lines;
    for (const std::string& text : first) lines.push_back(HashLine(text));
    const std::vector<std::string> golden = GoldenLines();
    // The runner takes one more after its last frame, when that is not a 30th.
    EXPECT_EQ(lines, std::vector<std::string>(golden.begin(), golden.begin() + static_cast<std::ptrdiff_t>(std::min(golden.size(), lines.size()))));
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
