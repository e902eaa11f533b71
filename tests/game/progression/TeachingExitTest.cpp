// The base's hold on a lesson across a level exit and its hint panel: a lesson that stays ready
// begins its first step again on the frame after the exit, any other goes back to None with its
// chain rebuilt; a lifted widget is drawn on a canvas of its own that takes no taps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UIDriver.h"
#include "framework/time/Async.h"
#include "framework/time/RunTimeAction.h"
#include "game/progression/TeachingRunWorld.h"

namespace Game::Testing {
namespace {

// Two journalled steps; the first waits a frame under the lesson's owner, then notes "armed".
class TwoStepTeaching : public Teaching {
public:
    // The journal is only borrowed: it belongs to the fixture and has to outlive the lesson.
    TwoStepTeaching(TeachingName name, bool staysReady, std::vector<std::string>* journal)
        : Teaching(name), m_staysReady(staysReady), m_journal(journal) {}

protected:
    void AppendSteps() override {
        // Noted each time the chain is built, so a rebuild shows in the journal as another
        // "append".
        m_journal->push_back("append");
        sequence().Add(std::make_shared<Module::RunTimeAction>([this] { First(); }));
        sequence().Add(std::make_shared<Module::RunTimeAction>([this] { m_journal->push_back("second"); }));
    }
    bool StaysReadyOnExit() const override { return m_staysReady; }
    void OnDisarm() override { m_journal->push_back("disarm"); }

private:
    engine::Routine First() {
        m_journal->push_back("first");
        // Splits the step in two: "first" is written when it begins and "armed" only after the
        // wait, so the test has to run frames before leaving the level.
        co_await Module::Async::WaitForEndOfFrame(waitOwner());
        m_journal->push_back("armed");
    }
    bool m_staysReady;
    std::vector<std::string>* m_journal;
};

class TeachingExitTest : public TeachingRunWorld {
protected:
    void Register(TeachingName name, bool staysReady) {
        // The creator captures the fixture and hands over the address of its journal, so every
        // lesson made from it writes into the same list.
        TeachingManager::RegisterKind(name, [this, staysReady](TeachingName n) {
            return std::make_unique<TwoStepTeaching>(n, staysReady, &journal);
        });
    }
    std::vector<std::string> journal;
};

// The parameter is the answer the lesson gives from StaysReadyOnExit.
class TeachingExitKinds : public TeachingExitTest, public ::testing::WithParamInterface<bool> {};

TEST_P(TeachingExitKinds, ALessonThatStaysReadyBeginsAgainAfterTheExitAndAnotherGoesBackToNone) {
    const bool staysReady = GetParam();
    Register(TeachingName::WeaponFire, staysReady);
    Start({});
    ASSERT_TRUE(RunFirstLevel());
    Teaching& lesson = Lesson(TeachingName::WeaponFire);
    lesson.StartTeaching(true);
    Frames(2);
    EXPECT_TRUE(Held("WeaponFire"));
    ASSERT_TRUE(BattleController::Instance().ExitBattle(OutGameStation::Break));
    EXPECT_FALSE(Held("WeaponFire"));
    EXPECT_TRUE(TeachingManager::backKeyHolders().empty());
    // The second "append" is the chain being rebuilt. It is expected in both cases and before
    // another frame is run, so the reset happens inside ExitBattle itself.
    const std::vector<std::string> disarmed{"append", "first", "armed", "disarm", "append"};
    EXPECT_EQ(journal, disarmed);
    EXPECT_EQ(lesson.teachState, staysReady ? Teaching::TeachState::Ready : Teaching::TeachState::None);
    // The exit goes on over several frames; the lesson may begin again only once the level's
    // procedure is gone.
    ASSERT_TRUE(RunUntil([] { return !BattleController::Instance().ctrlProcedure(); }));
    Frames(3);
    std::vector<std::string> after = disarmed;
    // Only the ready lesson repeats its first step, and it does so from the start. "second"
    // appears in neither case, because the end of one step does not begin the next by itself.
    if (staysReady) after.insert(after.end(), {"first", "armed"});
    EXPECT_EQ(journal, after);
    // A begun step has left the chain: the ready lesson has started one of its two and keeps 1,
    // while the other lesson still has both.
    EXPECT_EQ(lesson.sequence().count(), staysReady ? 1 : 2);
    // Leaving a level halfway through a lesson must not store it as completed.
    EXPECT_TRUE(SavedRows().empty());
}

INSTANTIATE_TEST_SUITE_P(StaysReady, TeachingExitKinds, ::testing::Bool());

TEST_F(TeachingExitTest, ALiftedWidgetIsDrawnOnItsOwnCanvasAndItsTapsStillReachTheMask) {
    Register(TeachingName::CrouchTeaching, false);
    Start({});
    ASSERT_TRUE(RunFirstLevel());
    Teaching& lesson = Lesson(TeachingName::CrouchTeaching);
    engine::SceneObject* button = Hud()->crouchBtn->gameObject();
    // The button is switched on by hand, since no lesson has been started here that would show it.
    Hud()->crouchBtn->OnActive(true);
    std::vector<std::string> taps;
    // The tap is armed directly, without StartTeaching, which keeps the lesson's own steps out of
    // the test. The callback holds `taps` by reference, so the list must live until the tap is
    // over.
    lesson.ArmTap(button, 0, [&taps] { taps.push_back("tap"); });
    const engine::Canvas* lift = button->GetComponent<engine::Canvas>();
    ASSERT_NE(lift, nullptr);
    EXPECT_TRUE(lift->overrideSorting);
    EXPECT_EQ(lift->sortingOrder, Teaching::LiftSortingOrder);
    // The canvas is nested in the HUD's canvas, which is why it needs overrideSorting for its own
    // order to count.
    EXPECT_FALSE(lift->isRootCanvas());
    const engine::Vector2 at = engine::RectTransformUtility::CenterOnScreen(engine::RectTransform::Of(button));
    // The hit belongs to the mask although the button is drawn on top; the callback below still
    // runs, so the mask passes on a tap that lands within the button.
    EXPECT_EQ(engine::UIDriver::HitAt(at), Mask()->gameObject());
    engine::UIDriver::TapAt(at);
    Frames(1);
    EXPECT_EQ(taps, std::vector<std::string>{"tap"});
    lesson.RemoveTeachCanvas(button);
    // Checked without running a frame, so the canvas has to be gone as soon as RemoveTeachCanvas
    // returns.
    EXPECT_EQ(button->GetComponent<engine::Canvas>(), nullptr);
}

}  // namespace
}  // namespace Game::Testing
