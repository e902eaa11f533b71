// The black fade overlay: real-time fades at any game clock, the one-shot completion kept by an
// instant close, the remark typed and then hidden by the entry's routine, and mask fades that
// never overlap.
#include "game/level/BlackMaskChange.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "framework/assets/IConfig.h"
#include "framework/time/TimeHelper.h"

namespace Game {
namespace {

// Stands in for the entry component: the hiding routine runs on it.
class EntryStandIn final : public engine::Behaviour, public Module::IConfig {
public:
    std::shared_ptr<Module::Config> config() const override { return nullptr; }
};

class BlackMaskChangeTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 0.05f;

    BlackMaskChangeTest() {
        engine::Time::SetFixedDeltaTime(0.0f);
        // The object takes the name held in EntryObject. The routine count read from this
        // component later shows that the hiding routine was started here and not on the overlay,
        // so it goes on after the overlay is deactivated.
        entry = world.CreateObject(BlackMaskChange::EntryObject)->AddComponent<EntryStandIn>();
        engine::SceneObject* holder = world.CreateObject("BlackMaskChange");
        mask = holder->AddComponent<engine::Image>();
        label = world.CreateObject("Text", holder->transform())->AddComponent<engine::Text>();
        overlay = holder->AddComponent<BlackMaskChange>();
        // The references are set after AddComponent and before any frame is stepped. A test that
        // finds the overlay hidden straight away therefore proves that it hid itself without
        // needing a frame.
        overlay->maskImage = engine::Ref<engine::Image>(mask);
        overlay->text = engine::Ref<engine::Text>(label);
    }
    ~BlackMaskChangeTest() override {
        // Time scale and pause are global and outlive the world, so a test that stops the clock
        // would freeze the next one without this reset.
        engine::Time::SetTimeScale(1.0f);
        Module::TimeHelper::Reset();
    }

    // Steps frames until `seconds` of real time have passed.
    void Seconds(float seconds) {
        // Adding half a frame before the cast rounds to the nearest whole frame: 0.55 / 0.05 may
        // come out just under 11, and plain truncation would then lose a frame.
        const int frames = static_cast<int>(seconds / kFrame + 0.5f);
        for (int i = 0; i < frames; ++i) world.Step(kFrame);
    }
    bool shown() const { return overlay->gameObject()->activeSelf(); }
    bool textShown() const { return label->gameObject()->activeSelf(); }

    // The world owns the objects; the pointers below only borrow them and dangle once their object
    // is destroyed.
    engine::World world;
    EntryStandIn* entry = nullptr;
    engine::Image* mask = nullptr;
    engine::Text* label = nullptr;
    BlackMaskChange* overlay = nullptr;
};

TEST_F(BlackMaskChangeTest, IsTheInstanceAndStartsHidden) {
    EXPECT_EQ(BlackMaskChange::Instance(), overlay);
    EXPECT_FALSE(shown());
    // Destroying the holder must also clear the static instance, otherwise later callers would get
    // a dead pointer. One frame is stepped before the check so that the destruction has been
    // carried out.
    world.Destroy(overlay->gameObject());
    world.Step(kFrame);
    EXPECT_EQ(BlackMaskChange::Instance(), nullptr);
}

struct ClockCase {
    const char* name;
    bool paused;
};

class BlackMaskChangeClockTest : public BlackMaskChangeTest, public ::testing::WithParamInterface<ClockCase> {};

// Runs the same timings with the game running and with it stopped both by the pause and by a zero
// time scale, so a fade tied to either would fail the second case.
TEST_P(BlackMaskChangeClockTest, ACutCoveredThenOpenedIsHiddenAboutHalfASecondLater) {
    if (GetParam().paused) {
        Module::TimeHelper::Pause();
        engine::Time::SetTimeScale(0.0f);
    }
    overlay->Black();
    EXPECT_TRUE(shown());
    EXPECT_EQ(mask->color, engine::Color(0, 0, 0, 1));
    Seconds(0.3f);
    // The 0.25 s fade begins at 0.3 s. After 0.2 s of it some black is left, and the next 0.1 s
    // carries it past its end at 0.55 s, where the overlay hides.
    overlay->Close(0.25f);
    Seconds(0.2f);
    EXPECT_TRUE(shown());
    EXPECT_GT(mask->color.a, 0.0f);
    Seconds(0.1f);
    EXPECT_FALSE(shown());  // about 0.55 s after Black
    EXPECT_EQ(mask->color.a, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Clock, BlackMaskChangeClockTest,
                         ::testing::Values(ClockCase{"Running", false}, ClockCase{"Paused", true}),
                         [](const ::testing::TestParamInfo<ClockCase>& info) { return std::string(info.param.name); });

TEST_F(BlackMaskChangeTest, AnInstantCloseKeepsTheCallbackForTheNextCompletedFade) {
    int calls = 0;
    overlay->OnComplete([&calls] { ++calls; });
    overlay->Black();
    // A zero duration hides the overlay at once without firing the callback or dropping it. The
    // half second that follows would expose a late call.
    overlay->Close(0.0f);
    EXPECT_FALSE(shown());
    EXPECT_EQ(mask->color.a, 0.0f);
    Seconds(0.5f);
    EXPECT_EQ(calls, 0);
    overlay->Open(1.0f);
    EXPECT_TRUE(shown());
    EXPECT_TRUE(textShown());
    Seconds(0.5f);
    EXPECT_EQ(calls, 0);
    // Brings the one-second fade to 1.05 s, just past its end. The callback registered before the
    // instant close fires here and is then used up.
    Seconds(0.55f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(mask->color.a, 1.0f);
    EXPECT_TRUE(shown());  // Open leaves it shown
    overlay->Close(0.25f);
    Seconds(0.5f);
    EXPECT_EQ(calls, 1);  // one-shot
}

TEST_F(BlackMaskChangeTest, AFadeOfAHiddenOverlayLeavesItHidden) {
    overlay->Close(0.25f);
    // Close sets the mask to full black before fading, even on a hidden overlay. The fade still
    // runs to zero on the inactive object, but nothing activates it.
    EXPECT_EQ(mask->color.a, 1.0f);
    EXPECT_FALSE(shown());
    Seconds(0.5f);
    EXPECT_FALSE(shown());
    EXPECT_EQ(mask->color.a, 0.0f);
}

TEST_F(BlackMaskChangeTest, ARemarkClosedAtOnceIsEmptiedAndItsLineHiddenLater) {
    // A fixed seed keeps whatever is drawn from the engine's random source the same in each run.
    engine::Random::InitState(7);
    overlay->Black();
    overlay->ShowText();
    EXPECT_TRUE(textShown());
    EXPECT_EQ(entry->RoutineCount(), 1u);  // the hiding routine runs on the entry
    overlay->Close(0.25f);
    EXPECT_EQ(label->text, "");
    Seconds(1.0f);
    EXPECT_EQ(label->text, "");  // the typing was stopped
    EXPECT_FALSE(overlay->tweener1.IsActive());
    EXPECT_FALSE(overlay->tweener2.IsActive());
    EXPECT_FALSE(shown());
    // The overlay is inactive by now, but activeSelf reads the line's own flag, which stays set
    // until the routine on the entry clears it.
    EXPECT_TRUE(textShown());
    Seconds(2.6f);  // 3.6 s
    EXPECT_TRUE(textShown());
    Seconds(0.5f);  // 4.1 s: faded out over 0.5 s and hidden
    EXPECT_FALSE(textShown());
    EXPECT_EQ(label->color.a, 0.0f);
}

TEST_F(BlackMaskChangeTest, ARemarkIsTypedInRealTime) {
    // A key without a text yields a fallback that contains the key, so the expected string is
    // known exactly.
    overlay->deathLabel = {"a-missing-key"};
    engine::Time::SetTimeScale(0.0f);
    overlay->Black();
    overlay->ShowText();
    Seconds(1.6f);
    EXPECT_EQ(label->text, "文本缺失 ID:a-missing-key");  // the whole localised text
    EXPECT_EQ(label->color, engine::Color::white());
}

TEST_F(BlackMaskChangeTest, NoRemarksNoText) {
    // With no remark to choose from, the call must leave before it starts either the routine or
    // the typing.
    overlay->deathLabel.clear();
    overlay->ShowText();
    EXPECT_EQ(entry->RoutineCount(), 0u);
    EXPECT_FALSE(overlay->tweener2.IsActive());
}

TEST_F(BlackMaskChangeTest, AGivenTextIsTypedOnGameTimeWithoutShowingItsLine) {
    label->gameObject()->SetActive(false);
    overlay->ShowText("<b>Hi</b>");
    // The scale drops to zero before any frame runs, so no visible letter is typed. The opening
    // tag is there all the same, since markup is put out whole and takes no typing time.
    engine::Time::SetTimeScale(0.0f);
    Seconds(2.0f);
    EXPECT_EQ(label->text, "<b>");  // game time stands still
    engine::Time::SetTimeScale(1.0f);
    Seconds(1.6f);
    EXPECT_EQ(label->text, "<b>Hi</b>");
    EXPECT_FALSE(textShown());
}

TEST_F(BlackMaskChangeTest, TheEndTextShowsAtOnceAndHidesOnGameTime) {
    overlay->endText = "an-end-key";
    overlay->ShowEndText();
    EXPECT_EQ(label->text, "文本缺失 ID:an-end-key");
    Seconds(0.5f);
    EXPECT_EQ(label->color, engine::Color::white());
    engine::Time::SetTimeScale(0.0f);
    Seconds(5.0f);
    EXPECT_TRUE(textShown());  // the hiding routine waits on game time
    engine::Time::SetTimeScale(1.0f);
    // Only 0.5 s of game time had passed before the stop, so this makes about 4.1 s; the five real
    // seconds in between do not count.
    Seconds(3.6f);
    EXPECT_FALSE(textShown());
    EXPECT_EQ(label->text, "");
}

TEST_F(BlackMaskChangeTest, MaskFadesDoNotOverlap) {
    int calls = 0;
    overlay->OnComplete([&calls] { ++calls; });
    overlay->Black();
    overlay->Close(0.25f);
    Seconds(0.1f);
    overlay->Black();  // the next cut covers again during the fade-out
    Seconds(0.5f);
    EXPECT_TRUE(shown());
    EXPECT_EQ(mask->color.a, 1.0f);
    EXPECT_EQ(calls, 0);  // the ended fade did not complete
    overlay->Close(0.25f);
    Seconds(0.1f);
    // Had the old fade-out kept running, it would have hidden the overlay and pulled the alpha
    // down. Shown and fully black after 0.5 s means only the fade-in finished.
    overlay->Open(0.25f);  // a fade-in ends the fade-out
    Seconds(0.5f);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(shown());
    EXPECT_EQ(mask->color.a, 1.0f);
}

TEST_F(BlackMaskChangeTest, ResurrectionFadesAlongItsCurveThenHides) {
    // On a straight curve from 0 to 1 the alpha equals the elapsed share of the fade, so half a
    // second gives 0.5. The tolerance of 0.06 allows for one frame of 0.05 s.
    overlay->resurrectionCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    int calls = 0;
    overlay->OnComplete([&calls] { ++calls; });
    overlay->Resurrection(1.0f);
    EXPECT_TRUE(shown());
    Seconds(0.5f);
    EXPECT_NEAR(mask->color.a, 0.5f, 0.06f);
    Seconds(0.55f);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(shown());
}

}  // namespace
}  // namespace Game
