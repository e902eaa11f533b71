// A level exit in the middle of a movement lesson: at once the mask is closed at its own place,
// the lifts and moved widgets are back, the hints hidden, the lesson's pause key gone and the back
// key working; nothing is saved, and the lesson starts again from its start event in the next run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UIDriver.h"
#include "game/progression/CrouchTeaching.h"
#include "game/progression/RotateTeaching.h"
#include "game/progression/RunTeaching.h"
#include "game/progression/TeachingRunWorld.h"

namespace Game::Testing {
namespace {

using engine::UIDriver;
using engine::Vector2;

struct ExitCase {
    const char* label;
    void (*kind)();
    TeachingName lesson;
    const char* startArg;  // the "TeachEvent" argument, none for the level's start
    int32_t hint;          // the hint shown when the level is left
};

class MovementTeachingExitTest : public TeachingRunWorld, public ::testing::WithParamInterface<ExitCase> {
protected:
    // Starts the lesson and brings it to the step whose hint the case names.
    void BringToStep(const ExitCase& c) {
        if (c.startArg) Module::EventCenter::Dispatch(EventKey::TeachEvent, std::string(c.startArg));
        ASSERT_TRUE(RunUntil([&c] { return HintShown(c.lesson, 0); }));
        if (c.hint == 0) return;
        // The look step: one drag longer than 100 px.
        const Vector2 look = engine::RectTransformUtility::CenterOnScreen(engine::RectTransform::Of(Hud()->rightJoyStick->gameObject()));
        UIDriver::Press(look, 2);
        Frames(1);
        UIDriver::Move(look + Vector2{150, 0}, 2);
        Frames(1);
        UIDriver::Release(look + Vector2{150, 0}, 2);
        Frames(1);
        ASSERT_TRUE(HintShown(c.lesson, c.hint));
    }
};

TEST_P(MovementTeachingExitTest, TheExitDisarmsTheLessonAndTheNextRunStartsItAgain) {
    const ExitCase& c = GetParam();
    Start({c.kind});
    ASSERT_TRUE(RunFirstLevel());
    BringToStep(c);
    GameUI* hud = Hud();
    engine::Transform* lookPlace = hud->transform();
    EXPECT_TRUE(Held(ToString(c.lesson)));

    ASSERT_TRUE(BattleController::Instance().ExitBattle(OutGameStation::Break));
    TeachingMaskUI* mask = Mask();
    ASSERT_NE(mask, nullptr);
    EXPECT_FALSE(mask->gameObject()->activeSelf());
    EXPECT_EQ(mask->transform()->parent(), mask->maskParent());
    EXPECT_EQ(mask->transform()->GetSiblingIndex(), mask->maskChildIndex());
    EXPECT_FLOAT_EQ(mask->GetComponent<engine::Image>()->color.a, TeachingMaskUI::DarkAlpha);
    EXPECT_FALSE(Held(ToString(c.lesson)));
    EXPECT_TRUE(TeachingManager::backKeyHolders().empty());
    EXPECT_FALSE(PanelShown(c.lesson));
    EXPECT_FALSE(HintShown(c.lesson, c.hint));
    EXPECT_EQ(Lesson(c.lesson).teachState, Teaching::TeachState::None);
    if (GameUI* still = Hud()) {
        EXPECT_EQ(still->crouchBtn->GetComponent<engine::Canvas>(), nullptr);
        EXPECT_TRUE(still->rightJoyStick->transform()->IsChildOf(lookPlace));
    }

    ASSERT_TRUE(RunUntil([] { return !BattleController::Instance().ctrlProcedure(); }));
    ASSERT_NE(Mask(), nullptr);
    EXPECT_FALSE(Mask()->gameObject()->activeSelf());
    EXPECT_TRUE(BackKey());
    EXPECT_TRUE(SavedRows().empty());

    ASSERT_TRUE(RunFirstLevel());
    if (c.startArg) Module::EventCenter::Dispatch(EventKey::TeachEvent, std::string(c.startArg));
    ASSERT_TRUE(RunUntil([&c] { return HintShown(c.lesson, 0); }));
    EXPECT_TRUE(Held(ToString(c.lesson)));
    EXPECT_EQ(Lesson(c.lesson).labelPre()->parent(), Mask()->transform());
    for (const std::string& line : heard) EXPECT_EQ(line.rfind("complete", 0), std::string::npos) << line;
}

INSTANTIATE_TEST_SUITE_P(Lessons, MovementTeachingExitTest,
                         ::testing::Values(ExitCase{"Look", &RotateTeaching::Register, TeachingName::MoveTeaching, nullptr, 0},
                                           ExitCase{"Walk", &RotateTeaching::Register, TeachingName::MoveTeaching, nullptr, 1},
                                           ExitCase{"Crouch", &CrouchTeaching::Register, TeachingName::CrouchTeaching, "5001", 0},
                                           ExitCase{"Run", &RunTeaching::Register, TeachingName::RunTeaching, "5003", 0}),
                         [](const ::testing::TestParamInfo<ExitCase>& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace Game::Testing
