/*
 * Checks that key events, whether injected by call or played from a timed script, reach the key
 * queries when a World steps and not before. Input is used through static calls, so the World in
 * these tests serves to advance frames. A down or up edge lasts one frame, while the held state
 * stays until a release arrives. The script tests cover reading the text and playing it through
 * Input::SetSource.
 */
#include <gtest/gtest.h>

#include "engine/core/Input.h"
#include "engine/core/KeyScript.h"
#include "engine/core/World.h"

namespace engine {
namespace {

TEST(Input, InjectedKeysApplyAtTheNextFrame) {
    World world;
    Input::PressKey(KeyCode::Escape);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    world.Step(0.1f);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    world.Step(0.1f);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    Input::ReleaseKey(KeyCode::Escape);
    world.Step(0.1f);
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
}

TEST(Input, TapIsDownForOneFrame) {
    World world;
    Input::TapKey(KeyCode::Minus);
    world.Step(0.1f);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Minus));
    world.Step(0.1f);
    EXPECT_FALSE(Input::GetKey(KeyCode::Minus));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Minus));
    world.Step(0.1f);
    EXPECT_FALSE(Input::GetKeyUp(KeyCode::Minus));
}

TEST(Input, KeyNamesRoundTrip) {
    for (KeyCode k : {KeyCode::Escape, KeyCode::Minus, KeyCode::A, KeyCode::Z, KeyCode::Alpha5, KeyCode::F12})
        EXPECT_EQ(Input::ParseKey(Input::KeyName(k)), k);
    EXPECT_FALSE(Input::ParseKey("Nope"));
}

TEST(KeyScript, ParsesAndPlaysTimedKeys) {
    std::string error;
    auto script = KeyScript::Parse("# comment\n0.15 Escape\n0.3 A down\n\n0.5 A up\n", &error);
    ASSERT_TRUE(script) << error;
    World world;
    // The source is installed after the World exists and before its first step, so script time and
    // world time both begin at zero.
    Input::SetSource(std::make_shared<KeyScript>(std::move(*script)));
    world.Step(0.1f);
    EXPECT_FALSE(Input::anyKey());
    world.Step(0.1f);  // t = 0.2
    // An event fires in the first frame whose time has reached it: 0.15 is not due at 0.1 but is
    // at 0.2. A key with no action word is a tap, hence the release one frame later.
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    world.Step(0.1f);  // t = 0.3
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::A));
    world.Step(0.1f);
    world.Step(0.1f);  // t = 0.5
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::A));
}

TEST(KeyScript, RejectsBadLinesWithTheirNumber) {
    // The last two are a negative time and a decimal comma, which is refused rather than read as
    // 1.
    const char* bad[] = {"x Escape\n", "1.0\n", "1.0 Bogus\n", "1.0 A sideways\n", "-1 A\n", "1,5 A\n"};
    for (const char* text : bad) {
        std::string error;
        EXPECT_FALSE(KeyScript::Parse(text, &error)) << text;
        EXPECT_NE(error.find("line 1"), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace engine
