// The movement lessons on the real first level, driven by the finger: looking then walking,
// crouching through the lifted button, running through the run zone; their start events, the
// level locks, the hints, the completion row and what each leaves behind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UIDriver.h"
#include "game/player/Player.h"
#include "game/player/PlayerCtrl.h"
#include "game/progression/CrouchTeaching.h"
#include "game/progression/RotateTeaching.h"
#include "game/progression/RunTeaching.h"
#include "game/progression/TeachingRunWorld.h"
#include "game/screens/TopBtnsGroup.h"

namespace Game::Testing {
namespace {

using engine::UIDriver;
using engine::Vector2;

// Each test registers one lesson through Start, enters the first level, waits with RunUntil for
// the lesson's hint, and then plays the finger through UIDriver. Start has to come before
// RunFirstLevel, because the lesson must be registered before the level can trigger it. The
// inherited list `heard` collects the start and complete notices in order, so comparing the whole
// list also catches a notice sent twice. The mask is shared by the lessons and is moved,
// recoloured or given a button to guard while one runs, so the tests end by checking that it was
// put back.
class MovementTeachingTest : public TeachingRunWorld {
protected:
    static Vector2 Centre(engine::Component* c) {
        return engine::RectTransformUtility::CenterOnScreen(engine::RectTransform::Of(c->gameObject()));
    }
    // A finger held on `from` and moved by each offset in turn, a frame after each move.
    void Drag(Vector2 from, const std::vector<Vector2>& moves) {
        // Press, Move and Release get the same finger number, which makes them one gesture rather
        // than three unrelated touches.
        UIDriver::Press(from, 3);
        Frames(1);
        Vector2 at = from;
        for (Vector2 m : moves) {
            // Offsets add up from the last position, not from the start: {60, 0} then {50, 0}
            // visits from + 60 and then from + 110.
            at = at + m;
            UIDriver::Move(at, 3);
            Frames(1);
        }
        UIDriver::Release(at, 3);
        Frames(1);
    }
    // Null until a level has a player controller, so the tests dereference it only after
    // RunFirstLevel has succeeded.
    static Player* Hero() { return PlayerCtrl::Current() ? PlayerCtrl::Current()->player.Get() : nullptr; }
    static bool TopRowShown() { return Hud()->topBtnsGroup->gameObject()->activeSelf(); }
    // The argument is wrapped in a std::string so that the event carries a string and not the raw
    // character pointer.
    static void Teach(const char* arg) { Module::EventCenter::Dispatch(EventKey::TeachEvent, std::string(arg)); }
    void ExpectCompleted(TeachingName name) {
        EXPECT_TRUE(Lesson(name).IsComplete());
        EXPECT_FALSE(Held(ToString(name)));
        EXPECT_TRUE(BackKey());
        // The whole table is compared, so a duplicate row or a row written for another lesson
        // fails here too.
        EXPECT_EQ(SavedRows(), std::vector<std::string>{ToString(name) + "|1"});
        EXPECT_FALSE(PanelShown(name));
        EXPECT_FALSE(Mask()->gameObject()->activeSelf());
        // A lesson may reparent the mask, so both the parent and the position among its siblings
        // must be back; the parent alone would miss a wrong drawing order.
        EXPECT_EQ(Mask()->transform()->parent(), Mask()->maskParent());
        EXPECT_EQ(Mask()->transform()->GetSiblingIndex(), Mask()->maskChildIndex());
    }
};

TEST_F(MovementTeachingTest, TheLookDragThenTheWalkDragCompleteTheMoveLesson) {
    Start({&RotateTeaching::Register});
    ASSERT_TRUE(RunFirstLevel());
    ASSERT_TRUE(RunUntil([] { return HintShown(TeachingName::MoveTeaching, 0); }));
    GameUI* hud = Hud();
    EXPECT_TRUE(Held("MoveTeaching"));
    EXPECT_FALSE(BackKey());
    EXPECT_TRUE(Mask()->gameObject()->activeSelf());
    // The mask is active but fully transparent during this lesson: it covers the screen without
    // darkening the view the player has to look around in.
    EXPECT_FLOAT_EQ(Mask()->GetComponent<engine::Image>()->color.a, 0.0f);
    EXPECT_EQ(hud->rightJoyStick->transform()->parent(), Mask()->transform());
    // The stick currently sits under the mask, so the HUD's transform is kept to check later that
    // the stick came back somewhere below it.
    engine::Transform* lookPlace = hud->transform();

    // Opposite movements cancel: 80 right and 80 left leave the look step running.
    const Vector2 look = Centre(hud->rightJoyStick.Get());
    Drag(look, {{80, 0}, {-80, 0}});
    EXPECT_TRUE(HintShown(TeachingName::MoveTeaching, 0));
    // The drag before had a frame at a net 80 and the step survived it; this one reaches 60 + 50 =
    // 110 and ends it.
    Drag(look, {{60, 0}, {50, 0}});
    EXPECT_FALSE(HintShown(TeachingName::MoveTeaching, 0));
    EXPECT_TRUE(HintShown(TeachingName::MoveTeaching, 1));
    EXPECT_TRUE(hud->rightJoyStick->transform()->IsChildOf(lookPlace));
    engine::Transform* stick = hud->leftJoyStick->transform();
    EXPECT_EQ(Mask()->transform()->parent(), stick->parent());
    // The mask sits directly before the walk stick among the siblings, so the stick is drawn over
    // it and stays reachable while the siblings further back are covered.
    EXPECT_EQ(Mask()->transform()->GetSiblingIndex() + 1, stick->GetSiblingIndex());
    EXPECT_FALSE(TopRowShown());
    // The moved mask still covers the whole screen.
    const Vector2 far{static_cast<float>(engine::Screen::width()) - 2, static_cast<float>(engine::Screen::height()) - 2};
    // Two opposite corners are enough: an upright rectangle that contains both contains the whole
    // screen between them.
    for (Vector2 corner : {Vector2{2, 2}, far})
        EXPECT_TRUE(engine::RectTransformUtility::RectangleContainsScreenPoint(Mask()->MRT(), corner)) << corner.x;
    // Finishing the first step must not report the lesson as complete, and this lesson sends no
    // start notice either.
    EXPECT_TRUE(heard.empty());

    Drag(Centre(hud->leftJoyStick.Get()), {{12, 0}, {2, 0}});
    EXPECT_EQ(heard, std::vector<std::string>{"complete MoveTeaching"});
    ExpectCompleted(TeachingName::MoveTeaching);
    EXPECT_TRUE(TopRowShown());
    EXPECT_FALSE(HintShown(TeachingName::MoveTeaching, 1));
    // The darkness is restored at the end, or the next lesson would inherit a transparent mask.
    EXPECT_FLOAT_EQ(Mask()->GetComponent<engine::Image>()->color.a, TeachingMaskUI::DarkAlpha);
}

TEST_F(MovementTeachingTest, TheCrouchLessonLiftsTheButtonAndATapOnItCompletesThenCrouches) {
    Start({&CrouchTeaching::Register});
    ASSERT_TRUE(RunFirstLevel());
    for (const char* other : {"5000", "5002", "5003", "x"}) Teach(other);
    // A few frames pass so that a start that is merely delayed would show up before the state is
    // checked.
    Frames(3);
    EXPECT_EQ(Lesson(TeachingName::CrouchTeaching).teachState, Teaching::TeachState::None);
    Teach("5001");
    ASSERT_TRUE(RunUntil([] { return HintShown(TeachingName::CrouchTeaching, 0); }));
    GameUI* hud = Hud();
    EXPECT_EQ(heard, std::vector<std::string>{"start CrouchTeaching"});
    EXPECT_TRUE(Held("CrouchTeaching"));
    EXPECT_FALSE(BackKey());
    EXPECT_TRUE(hud->crouchBtn->gameObject()->activeInHierarchy());
    const auto* lift = hud->crouchBtn->GetComponent<engine::Canvas>();
    ASSERT_NE(lift, nullptr);
    EXPECT_TRUE(lift->overrideSorting);
    EXPECT_EQ(lift->sortingOrder, 101);
    const Vector2 button = Centre(hud->crouchBtn.Get());
    // The button is drawn above the mask, yet the hit lands on the mask, which is how the lesson
    // gets to see the tap first.
    EXPECT_EQ(UIDriver::HitAt(button), Mask()->gameObject());

    UIDriver::TapAt({5, 5});  // outside the button: nothing
    Frames(1);
    EXPECT_FALSE(Lesson(TeachingName::CrouchTeaching).IsComplete());
    // The lesson completes before the button's own crouch runs.
    std::vector<bool> squatAtCompletion;
    // The vector is declared before `done`, so it is destroyed after it and the callback never
    // writes into a dead list.
    auto done = Module::EventCenter::Subscribe(EventKey::GameTeachComplete, [&squatAtCompletion](TeachingName) {
        squatAtCompletion.push_back(Hero()->isSquat);
    });
    UIDriver::TapAt(button);
    Frames(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"start CrouchTeaching", "complete CrouchTeaching"}));
    ExpectCompleted(TeachingName::CrouchTeaching);
    EXPECT_EQ(hud->crouchBtn->GetComponent<engine::Canvas>(), nullptr);
    // One entry that is false proves two things: completion was announced once, and the hero was
    // still standing at that moment.
    EXPECT_EQ(squatAtCompletion, std::vector<bool>{false});
    EXPECT_TRUE(Hero()->isSquat);
}

TEST_F(MovementTeachingTest, TheRunLessonStandsTheHeroUpRefillsAndCompletesWhenTheHeroRuns) {
    Start({&RunTeaching::Register});
    ASSERT_TRUE(RunFirstLevel());
    Player* hero = Hero();
    ASSERT_NE(hero, nullptr);
    EXPECT_TRUE(hero->NotRun());
    hero->StandOrSquat();
    ASSERT_TRUE(hero->isSquat);
    // Leaves exactly 1 strength whatever the hero had: from 80 the change is -79. Together with
    // the squat this is a state that the lesson has to repair before running is possible.
    hero->ChangeStrength(-hero->strength + 1);
    Teach("5003");
    ASSERT_TRUE(RunUntil([] { return HintShown(TeachingName::RunTeaching, 0); }));
    GameUI* hud = Hud();
    EXPECT_FALSE(hero->isSquat);
    EXPECT_FLOAT_EQ(hero->strength, hero->playerAtt.strength);
    EXPECT_EQ(heard, std::vector<std::string>{"start RunTeaching"});
    EXPECT_TRUE(Held("RunTeaching"));
    // NotRun was true before the lesson, so the lesson's start is what unlocks running.
    EXPECT_FALSE(hero->NotRun());
    EXPECT_FALSE(TopRowShown());
    EXPECT_EQ(Mask()->transform()->parent(), hud->leftJoyStick->transform()->parent());

    // Into the run zone and held there.
    const Vector2 stick = Centre(hud->leftJoyStick.Get());
    UIDriver::Press(stick, 4);
    UIDriver::Move(stick + Vector2{0, 10}, 4);
    Frames(2);
    UIDriver::Move(Centre(hud->runRt.Get()), 4);
    // The finger is still down here, so the lesson has to complete while the hero runs and not on
    // the release.
    ASSERT_TRUE(RunUntil([] { return Lesson(TeachingName::RunTeaching).IsComplete(); }, 30));
    UIDriver::Release(Centre(hud->runRt.Get()), 4);
    Frames(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"start RunTeaching", "complete RunTeaching"}));
    ExpectCompleted(TeachingName::RunTeaching);
    EXPECT_TRUE(TopRowShown());
}

}  // namespace
}  // namespace Game::Testing
