// The tip lesson on the real HUD and message box, driven by taps: the level event "5002" starts
// it, its first hint comes no earlier than a second of real time later, the tip button asks the
// hint question and the lesson completes on the question's second option before that option's
// own action. A box that is not the hint question is never taken.
#include "game/progression/TipTeaching.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ScreenLessonWorld.h"
#include "framework/assets/Language.h"
#include "framework/core/LocalFileMgr.h"
#include "framework/ui/CommonPopup.h"
#include "game/screens/TopBtnsGroup.h"

namespace Game::Testing {
namespace {

using State = Teaching::TeachState;
// The lesson is registered, the game is booted into the first level, and the level event is sent
// by hand to start it; taps on the tip button and the message box then carry it forward. After
// each stage the tests read the lesson's state, the hint shown, the mask, the pause key, the back
// key and the saved rows. Hint "0" belongs to the tip button and hint "1" to the question that it
// opens.
constexpr TeachingName Name = TeachingName::TipTeaching;
// Options are numbered from 0, so "Button1" is the second one.
constexpr const char* Box = "UIRoot/Canvas/CommonPopup/Panel/Buttons/";

class TipTeachingTest : public ScreenLessonWorld {
protected:
    void SetUp() override {
        ScreenLessonWorld::SetUp();
        // Comes before the boot, which is when the manager creates the registered lessons.
        TipTeaching::Register();
        BootWith({Name});
        ASSERT_TRUE(RunFirstLevel());
        // With the key gone, its return later in the first test shows that the chosen option
        // really did its work.
        Module::LocalFileMgr::RemoveKey(TopBtnsGroup::FreeTipKey);  // the free hint: no offer
    }
    static TopBtnsGroup* Row() { return Part<TopBtnsGroup>("TopBtnsGroup"); }
    static void Level(const std::string& arg) { Module::EventCenter::Dispatch(EventKey::TeachEvent, arg); }
    // Empty unless a box is open at the moment, so the text of a closed box cannot pass for a
    // current one.
    static std::string BoxContent() {
        const Module::CommonPopup* box = Module::CommonPopup::Instance();
        return Module::CommonPopup::isPopup && box && box->content ? box->content->text : std::string();
    }
};

TEST_F(TipTeachingTest, TheTipButtonAndTheHintQuestionsSecondOptionCompleteTheLessonBeforeTheOptionActs) {
    // Neighbouring arguments and an empty one leave the lesson unstarted.
    for (const char* other : {"5000", "5001", "5003", ""}) Level(other);
    EXPECT_EQ(Lesson(Name).teachState, State::None);
    EXPECT_FALSE(Shown(Row()->bagBtn)) << "the bag button waits for the lesson";

    Level(TipTeaching::StartArg);
    EXPECT_EQ(Lesson(Name).teachState, State::Ready);
    EXPECT_TRUE(Held("TipTeaching"));
    EXPECT_FALSE(BackKey());
    EXPECT_GE(SecondsToFirstHint(Name), TipTeaching::StartDelay);
    EXPECT_EQ(heard, std::vector<std::string>{"start TipTeaching"});
    EXPECT_TRUE(MaskShown());
    EXPECT_TRUE(Shown(Row()->tipBtn));
    EXPECT_TRUE(Shown(Row()->bagBtn));

    Tap(Win("GameUI/TopBtnsGroup/Row/TipBtn"));
    ASSERT_TRUE(Shows(Name, "1"));
    EXPECT_EQ(BoxContent(), Module::Language::GetContent(TipTeaching::QuestionKey));
    std::vector<std::string> atOption;
    // Notes, at the moment of the click, the latest announcement and whether the lesson still
    // pauses the level. "complete TipTeaching free" thus means that completion was announced and
    // the pause released before this listener ran.
    Module::CommonPopup::Instance()->buttons[1].button->onClick.AddListener(
        [this, &atOption] { atOption.push_back(heard.back() + (Held("TipTeaching") ? " held" : " free")); });

    Tap(std::string(Box) + "Button1");
    EXPECT_EQ(atOption, std::vector<std::string>{"complete TipTeaching free"}) << "complete before the option's action";
    EXPECT_EQ(Lesson(Name).teachState, State::Complete);
    EXPECT_EQ(heard, (std::vector<std::string>{"start TipTeaching", "complete TipTeaching"}));
    EXPECT_FALSE(Module::CommonPopup::isPopup);
    // The claim may take effect some frames after the tap, so it is waited for.
    EXPECT_TRUE(RunUntil([] { return Module::LocalFileMgr::ContainKey(TopBtnsGroup::FreeTipKey); }, 60)) << "the hint was claimed";
    EXPECT_EQ(HintsShown(Name), "");
    EXPECT_FALSE(MaskShown());
    EXPECT_FALSE(Held("TipTeaching"));
    EXPECT_TRUE(BackKey());
    EXPECT_EQ(Rows(Name), std::vector<std::string>{"TipTeaching|1"});
    EXPECT_TRUE(SentOnce(CompletionEvent(Name)));
    EXPECT_TRUE(TeachingManager::CompleteTeaching(Name));
    EXPECT_TRUE(Shown(Row()->bagBtn));
    // The start event is sent once more; heard stays at its two entries because completion is
    // final.
    Level(TipTeaching::StartArg);
    EXPECT_EQ(heard.size(), 2u) << "a completed lesson does not start again";

    // Leaving and entering again builds a fresh HUD, whose bag button must not wait for a lesson
    // already completed.
    ASSERT_TRUE(Leave(OutGameStation::Break));
    ASSERT_TRUE(RunFirstLevel());
    EXPECT_TRUE(Shown(Row()->bagBtn)) << "a new HUD shows the bag button";
}

TEST_F(TipTeachingTest, ABoxThatIsNotTheHintQuestionIsLeftAlone) {
    Level(TipTeaching::StartArg);
    ASSERT_TRUE(Shows(Name, "0"));
    // Another box takes the message box's place right after the question, within the tap.
    Row()->tipBtn->AddListener([] { Module::CommonPopup::Popup("701", "another box", nullptr, {}); });
    // The tap first opens the question and then, through the listener just added, replaces it. By
    // the time the lesson looks for its question the box shows other text, so it keeps waiting in
    // Ready.
    Tap(Win("GameUI/TopBtnsGroup/Row/TipBtn"));
    Frames(30);
    EXPECT_EQ(BoxContent(), "another box");
    EXPECT_EQ(HintsShown(Name), "") << "no hint on a box that is not the question";
    EXPECT_EQ(Lesson(Name).teachState, State::Ready);

    Module::CommonPopup::Close();
    // Calls the handler directly instead of tapping, so the listener that swaps the box does not
    // run again.
    Row()->OnTipBtn();  // the question, asked again
    ASSERT_TRUE(Shows(Name, "1"));
    Tap(std::string(Box) + "Button1");
    EXPECT_EQ(Lesson(Name).teachState, State::Complete);
}

TEST_F(TipTeachingTest, ALevelLeftAtTheQuestionFreesEverythingAndTheLevelEventStartsItAgain) {
    Level(TipTeaching::StartArg);
    ASSERT_TRUE(Shows(Name, "0"));
    Tap(Win("GameUI/TopBtnsGroup/Row/TipBtn"));
    ASSERT_TRUE(Shows(Name, "1"));

    // Leaving with the second hint on screen drops the lesson back to None, not Complete, and
    // writes no row.
    ASSERT_TRUE(Leave(OutGameStation::Break));
    EXPECT_EQ(Lesson(Name).teachState, State::None);
    EXPECT_EQ(HintsShown(Name), "");
    EXPECT_TRUE(MaskAtItsPlace());
    EXPECT_TRUE(BackKey());
    EXPECT_TRUE(Rows(Name).empty());

    ASSERT_TRUE(RunFirstLevel());
    // A new run alone does not resume the lesson; it takes the level event again and begins at
    // hint "0", not at the question where it was left.
    EXPECT_FALSE(Held("TipTeaching"));
    Level(TipTeaching::StartArg);
    EXPECT_TRUE(Held("TipTeaching"));
    ASSERT_TRUE(Shows(Name, "0")) << "from its first step";
}

}  // namespace
}  // namespace Game::Testing
