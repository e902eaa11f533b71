// KeyScript's refusals: times that are not finite, folders and unreadable paths.
#include "engine/core/KeyScript.h"

#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "TempFolder.h"

namespace engine {
namespace {

// One refused time: the name labels the generated test, and the text is both spliced into the
// script and searched for in the error.
struct BadTime {
    const char* name;
    const char* text;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const BadTime& c, std::ostream* os) { *os << c.name; }

class KeyScriptBadTime : public ::testing::TestWithParam<BadTime> {};

TEST_P(KeyScriptBadTime, IsRefusedWithItsLineNumber) {
    // The bad time sits on the third line, after a comment and a good line.
    const std::string text = std::string("# warm-up\n0.5 Escape\n") + GetParam().text + " Escape\n4 A\n";
    std::string error;
    // The good lines around the bad one do not rescue the script: Parse yields nothing, and the
    // counted line number includes the comment line.
    EXPECT_FALSE(KeyScript::Parse(text, &error));
    EXPECT_NE(error.find("line 3"), std::string::npos) << error;
    EXPECT_NE(error.find(GetParam().text), std::string::npos) << error;
}

// The last case, 1e999, is written as an ordinary number but exceeds the range of a double, so it
// has to be refused like a spelled-out infinity.
INSTANTIATE_TEST_SUITE_P(Times, KeyScriptBadTime,
                         ::testing::Values(BadTime{"Nan", "nan"}, BadTime{"UpperNan", "NAN"}, BadTime{"Inf", "inf"},
                                           BadTime{"Infinity", "infinity"}, BadTime{"NegativeInf", "-inf"},
                                           BadTime{"Overflow", "1e999"}),
                         [](const ::testing::TestParamInfo<BadTime>& info) { return std::string(info.param.name); });

TEST(KeyScript, LargeFiniteTimesAreKept) {
    std::string error;
    const auto script = KeyScript::Parse("1e300 Escape\n0 A\n", &error);
    ASSERT_TRUE(script) << error;
    ASSERT_EQ(script->events().size(), 2u);
    // Events come out sorted by time, not in file order: the second line, at 0, precedes the
    // first, at 1e300. That value is huge but still finite in a double.
    EXPECT_EQ(script->events()[0].at, 0.0);
    EXPECT_EQ(script->events()[1].at, 1e300);
}

TEST(KeyScript, DeveloperCommandsGoToTheCommandHandlerInTimeOrder) {
    std::string error;
    // The third line has the gm word with nothing after it, which refuses the whole script even
    // though the two lines before it are valid.
    auto script = KeyScript::Parse("2 gm item 20012 5 \n1 gm skip\n3 gm\n", &error);
    EXPECT_FALSE(script) << "a command needs its text";
    EXPECT_NE(error.find("line 3"), std::string::npos) << error;
    script = KeyScript::Parse("2 gm item 20012 5 \n1 gm skip\n", &error);
    ASSERT_TRUE(script) << error;
    std::vector<std::string> taken;
    // The handler gets the text after gm, with the trailing space of the first line removed and
    // the inner spaces kept.
    script->SetCommandHandler([&taken](const std::string& command) {
        taken.push_back(command);
        return true;
    });
    // One Poll delivers everything due up to and including its time, so both commands arrive here,
    // the one at 1 before the one at 2.
    script->Poll(2);
    EXPECT_EQ(taken, (std::vector<std::string>{"skip", "item 20012 5"}));
    EXPECT_EQ(script->events()[0].action, KeyScript::Action::Command);
}

TEST(KeyScript, WindowExpectationsFailWithTheFirstWindowNotOnTop) {
    std::string error;
    EXPECT_FALSE(KeyScript::Parse("1 expect window\n", &error)) << "an expectation needs its window";
    EXPECT_FALSE(KeyScript::Parse("1 expect MainUI\n", &error));
    auto script = KeyScript::Parse("1 expect window MainUI\n2 expect window GameUI\n3 expect window SuccessUI\n", &error);
    ASSERT_TRUE(script) << error;
    EXPECT_EQ(script->events()[0].action, KeyScript::Action::ExpectWindow);
    std::string onTop = "MainUI";
    std::vector<std::string> asked;
    // The check answers with an empty string when the window is on top, and otherwise with a
    // reason that is carried into failure().
    script->SetWindowCheck([&](const std::string& window) {
        asked.push_back(window);
        return window == onTop ? std::string() : "the top window is " + onTop;
    });
    script->Poll(1);
    EXPECT_EQ(script->failure(), "");
    // Both remaining expectations are due. MainUI is still on top, so GameUI fails first;
    // SuccessUI is asked about as well, yet the failure must still name GameUI.
    script->Poll(3);
    EXPECT_EQ(asked, (std::vector<std::string>{"MainUI", "GameUI", "SuccessUI"}));
    EXPECT_NE(script->failure().find("expected window GameUI"), std::string::npos) << script->failure();
    EXPECT_NE(script->failure().find("the top window is MainUI"), std::string::npos) << script->failure();
}

TEST(KeyScript, WindowExpectationsFailWithoutAWindowCheck) {
    std::string error;
    auto script = KeyScript::Parse("0 expect window MainUI\n", &error);
    ASSERT_TRUE(script) << error;
    // With no check installed the expectation cannot be answered, and that counts as a failure
    // instead of passing silently. Time 0 is already due at Poll(0).
    script->Poll(0);
    EXPECT_NE(script->failure().find("no window check"), std::string::npos) << script->failure();
}

TEST(KeyScript, LoadRefusesAFolder) {
    tomb::testing::TempFolder folder("keyscript");
    std::string error;
    // A folder can exist and still not be a script, so the error has to say what was found at the
    // path.
    EXPECT_FALSE(KeyScript::Load(folder.path().string(), &error));
    EXPECT_NE(error.find("folder"), std::string::npos) << error;
}

TEST(KeyScript, LoadReadsAFileAndRefusesAMissingOne) {
    tomb::testing::TempFolder folder("keyscript");
    const std::string path = (folder.path() / "taps.script").string();
    // The temporary stream is closed at the end of this statement, which flushes the text before
    // Load opens the file. The widget path contains a space, so it must be taken up to the line
    // end, not up to the next blank.
    std::ofstream(path) << "1 Escape\n2 tap UIRoot/Canvas/Windows/Main UI/Start\n";
    std::string error;
    const auto script = KeyScript::Load(path, &error);
    ASSERT_TRUE(script) << error;
    ASSERT_EQ(script->events().size(), 2u);
    EXPECT_EQ(script->events()[1].widget, "UIRoot/Canvas/Windows/Main UI/Start");
    EXPECT_FALSE(KeyScript::Load((folder.path() / "missing.script").string(), &error));
    EXPECT_NE(error.find("cannot read"), std::string::npos) << error;
}

}  // namespace
}  // namespace engine
