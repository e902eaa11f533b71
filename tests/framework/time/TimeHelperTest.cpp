/*
 * Checks the game clock that sits on top of engine::Time: scale, pause and game speed, the
 * animated scale, and the marks that tell a new day or hour. Tests set a scale or pause, step the
 * world so that the frame deltas are refreshed, and then compare TimeHelper's values with the
 * engine's. The calendar tests move the fake wall clock instead, and their marks live in the
 * preference store. TimeHelper's state is static, so the tests rely on the fixture's TearDown to
 * reset it.
 */
#include "framework/time/TimeHelper.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TimeFixture.h"
#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"

namespace Module {
namespace {

using Trace = std::vector<std::string>;

class TimeHelperTest : public testing::TimeFixture {
protected:
    // Moves the fake wall clock to a local time with zero seconds, forwards or backwards, without
    // running a frame.
    void SetAt(int32_t y, int32_t mo, int32_t d, int32_t h, int32_t mi) { wall->SetLocalTicks(DateTime(y, mo, d, h, mi).Ticks()); }
};

TEST_F(TimeHelperTest, WhilePausedTheDeltasAreZeroExceptTheTwoThatIgnoreThePause) {
    engine::Time::SetFixedDeltaTime(0.02f);
    TimeHelper::SetTimeScale(0.5f);
    Step(0.1f);
    // A frame of 0.1 s at scale 0.5 gives 0.05 s, and the fixed step of 0.02 s shrinks to 0.01 s
    // in the same way.
    EXPECT_FLOAT_EQ(TimeHelper::deltaTime(), 0.05f);
    EXPECT_FLOAT_EQ(TimeHelper::unscaledDeltaTime(), 0.1f);
    EXPECT_FLOAT_EQ(TimeHelper::fixedDeltaTime(), 0.01f);
    EXPECT_FLOAT_EQ(TimeHelper::fixedUnscaledDeltaTime(), 0.02f);
    TimeHelper::Pause();
    Step(0.1f);
    EXPECT_EQ(TimeHelper::deltaTime(), 0.0f);
    EXPECT_EQ(TimeHelper::unscaledDeltaTime(), 0.0f);
    EXPECT_EQ(TimeHelper::fixedDeltaTime(), 0.0f);
    EXPECT_EQ(TimeHelper::fixedUnscaledDeltaTime(), 0.0f);
    EXPECT_FLOAT_EQ(TimeHelper::unscaledDeltaTimeIgnorePause(), 0.1f);
    EXPECT_EQ(TimeHelper::deltaTimeIgnorePause(), 0.0f) << "the engine's scale is 0 while paused";
    TimeHelper::SetGameSpeed(2.0f);
    // The game speed multiplies the unscaled delta, 0.1 * 2 = 0.2, and divides a duration passed
    // to GetTime, 3 / 2 = 1.5.
    EXPECT_FLOAT_EQ(TimeHelper::unscaledDeltaTimeIgnorePause(), 0.2f);
    EXPECT_FLOAT_EQ(TimeHelper::GetTime(3.0f), 1.5f);
}

class FixedCounter : public engine::Behaviour {
public:
    int steps = 0;

protected:
    void FixedUpdate() override { ++steps; }
};

TEST_F(TimeHelperTest, ThePhysicsStepFollowsTheScaleAndStopsAtZero) {
    auto* counter = world->CreateObject("Body")->AddComponent<FixedCounter>();
    struct Case {
        float scale, step;
        int stepsIn10Frames;  // frames of 0.02 s
    } cases[] = {{1.0f, 0.02f, 10}, {0.5f, 0.01f, 10}, {2.0f, 0.04f, 10}, {0.0f, 0.0f, 0}};
    // The fixture left the fixed step at 0, so the expected steps come from the scale setter
    // alone: 0.02 s times the scale. Frame time and step grow together, which is why scale 2 (0.04
    // s of game time, 0.04 s step) still gives one step per frame.
    for (const Case& k : cases) {
        TimeHelper::SetTimeScale(k.scale);
        EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), k.step) << k.scale;
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), k.scale);
        EXPECT_FLOAT_EQ(TimeHelper::timeScale(), k.scale);
        Step(0.02f);  // settles the accumulator
        counter->steps = 0;
        Step(0.02f, 10);
        EXPECT_NEAR(counter->steps, k.stepsIn10Frames, 1) << k.scale;
        // The tolerance of 1 above would let a single step pass, but a stopped clock must give
        // none.
        if (k.scale == 0.0f) {
            EXPECT_EQ(counter->steps, 0);
        }
    }
}

TEST_F(TimeHelperTest, PauseTwiceThenContinueRestoresTheScaleContinueAloneDoesNothing) {
    Trace audio;
    TimeHelper::SetAudioHooks({[&] { audio.push_back("pause"); }, [&] { audio.push_back("continue"); },
                               [&] { audio.push_back("refresh"); }});
    TimeHelper::Continue();
    EXPECT_TRUE(audio.empty());
    TimeHelper::SetTimeScale(0.7f);
    TimeHelper::Pause();
    TimeHelper::Pause();
    EXPECT_TRUE(TimeHelper::isPause());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    TimeHelper::Continue();
    EXPECT_FALSE(TimeHelper::isPause());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.7f);
    // One refresh for each change of the scale, to 0.7, to 0 and back to 0.7, ahead of the pause
    // or continue sound. The lone Continue and the second Pause add nothing.
    EXPECT_EQ(audio, (Trace{"refresh", "refresh", "pause", "refresh", "continue"}));
}

TEST_F(TimeHelperTest, PauseThenContinueAtAnyGameSpeedGivesBackTheScaleItStartedFrom) {
    for (const float speed : {1.0f, 2.0f, 0.5f}) {
        SCOPED_TRACE(speed);
        TimeHelper::SetGameSpeed(speed);
        TimeHelper::SetTimeScale(0.7f);
        const float engineScale = engine::Time::timeScale();
        const float fixedStep = engine::Time::fixedDeltaTime();
        const float scale = TimeHelper::timeScale();
        // Several rounds, so that a game speed applied once too often would build up: at speed 2
        // an extra factor would double the scale each time.
        for (int round = 0; round < 3; ++round) {
            TimeHelper::Pause();
            TimeHelper::Continue();
        }
        EXPECT_FLOAT_EQ(engine::Time::timeScale(), engineScale);
        EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), fixedStep);
        EXPECT_FLOAT_EQ(TimeHelper::timeScale(), scale);
    }
}

TEST_F(TimeHelperTest, ResetTimeScaleAndChangeBattleSceneClearThePause) {
    Trace audio;
    // The refresh hook is left empty, and the scale changes below must cope with that.
    TimeHelper::SetAudioHooks({[&] { audio.push_back("pause"); }, [&] { audio.push_back("continue"); }, nullptr});
    TimeHelper::SetTimeScale(0.3f);
    TimeHelper::Pause();
    TimeHelper::ResetTimeScale();
    EXPECT_FALSE(TimeHelper::isPause());
    // The scale returns to 1, not to the 0.3 that was set before the pause.
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    TimeHelper::Pause();
    TimeHelper::ChangeBattleScene();
    EXPECT_FALSE(TimeHelper::isPause());
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_EQ(audio, (Trace{"pause", "continue", "pause"})) << "ChangeBattleScene leaves the sounds alone";
}

// A stand-in for the tween facility: records what the game clock asks of its animation.
struct FakeTween : ITimeScaleTween {
    // The trace is borrowed, so it has to outlive the tween.
    explicit FakeTween(Trace* t, std::string n) : trace(t), name(std::move(n)) {}
    bool IsActive() const override { return active; }
    // A killed tween does not count as playing, even though Kill leaves the playing flag as it
    // was.
    bool IsPlaying() const override { return active && playing; }
    void Kill() override {
        active = false;
        trace->push_back(name + " kill");
    }
    void Pause() override {
        playing = false;
        trace->push_back(name + " pause");
    }
    void Play() override {
        playing = true;
        trace->push_back(name + " play");
    }
    Trace* trace;
    std::string name;
    bool active = true, playing = true;
    std::function<void(float)> setter;
};

TEST_F(TimeHelperTest, TheAnimatedScaleGoesThroughTheTweenSeam) {
    Trace trace;
    std::vector<std::shared_ptr<FakeTween>> made;
    // The vector shares ownership of the tweens, so the test can still drive one through its
    // setter after the clock has dropped it. Names follow the order of creation: t1, t2, t3.
    TimeHelper::SetTimeScaleTweenFactory([&](float from, float to, float duration, std::function<void(float)> setter) {
        auto tween = std::make_shared<FakeTween>(&trace, "t" + std::to_string(made.size() + 1));
        tween->setter = std::move(setter);
        // std::to_string writes 0.2 as 0.200000; the first three characters are enough for the
        // trace.
        trace.push_back(tween->name + " " + std::to_string(from).substr(0, 3) + "->" + std::to_string(to).substr(0, 3) +
                        " in " + std::to_string(duration).substr(0, 3));
        made.push_back(tween);
        return tween;
    });
    auto first = TimeHelper::SetTimeScale(0.2f, 1.0f);
    EXPECT_EQ(first, TimeHelper::timeTween());
    made[0]->setter(0.6f);  // a step of the animation writes through the scale setter
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.6f);
    TimeHelper::SetTimeScale(1.0f, 0.5f);  // replaces the running one from the scale reached
    TimeHelper::Pause();
    TimeHelper::SetTimeScale(0.5f, 0.5f);  // a paused animation is not killed, only replaced
    TimeHelper::Continue();
    // t2 starts from 0.6, the scale t1 had reached. t3 starts from 0.0 because the pause holds the
    // engine at 0, and there is no kill of t2 before it. Continue then plays t3, the latest one.
    EXPECT_EQ(trace, (Trace{"t1 1.0->0.2 in 1.0", "t1 kill", "t2 0.6->1.0 in 0.5", "t2 pause", "t3 0.0->0.5 in 0.5",
                            "t3 play"}));
    TimeHelper::ChangeBattleScene();
    EXPECT_EQ(trace.back(), "t3 kill");
    EXPECT_EQ(TimeHelper::timeTween(), nullptr);
}

TEST_F(TimeHelperTest, TheAnimatedScaleRunsOnUnscaledTimeAndReachesItsTarget) {
    auto tween = TimeHelper::SetTimeScale(0.0f, 1.0f);
    ASSERT_NE(tween, nullptr);
    EXPECT_TRUE(tween->IsPlaying());
    world->Step(0.5f);
    const float halfway = TimeHelper::timeScale();
    // Only bounds are checked here, so the test does not depend on the shape of the easing.
    EXPECT_GT(halfway, 0.0f);
    EXPECT_LT(halfway, 1.0f);
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 0.02f * halfway);
    world->Step(0.5f);  // the scale falling to 0 does not stop an unscaled animation
    EXPECT_FLOAT_EQ(TimeHelper::timeScale(), 0.0f);
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 0.0f);
    EXPECT_FALSE(tween->IsActive());
}

TEST_F(TimeHelperTest, PausingHoldsTheAnimatedScaleAndContinuingResumesIt) {
    auto tween = TimeHelper::SetTimeScale(0.5f, 1.0f);
    world->Step(0.25f);
    TimeHelper::Pause();
    EXPECT_FALSE(tween->IsPlaying());
    // Far longer than the 0.75 s left, so the animation would end here if paused time counted. The
    // later 1 s step covers the rest.
    world->Step(2.0f);
    EXPECT_TRUE(tween->IsActive()) << "a paused animation does not run out";
    TimeHelper::Continue();
    world->Step(1.0f);
    EXPECT_FLOAT_EQ(TimeHelper::timeScale(), 0.5f);
}

TEST_F(TimeHelperTest, NowTodayAndTheTimeToMidnightComeFromTheWallClock) {
    SetAt(2024, 3, 10, 21, 15);
    EXPECT_EQ(TimeHelper::now(), DateTime(2024, 3, 10, 21, 15));
    EXPECT_EQ(TimeHelper::today(), DateTime(2024, 3, 10));
    // From 21:15 to 24:00 is 2 h 45 min, or 165 minutes.
    EXPECT_EQ(TimeHelper::remainTomorrow(), TimeSpan::FromMinutes(165));
}

TEST_F(TimeHelperTest, IsNewDayIsTrueOncePerCalendarDay) {
    struct Case {
        int32_t d, h, mi;
        bool expected;
    } steps[] = {{10, 9, 30, true}, {10, 9, 31, false}, {10, 23, 59, false}, {11, 0, 1, true},
                 {11, 12, 0, false}, {10, 12, 0, false} /* clock set back: nothing stored */, {11, 23, 0, false},
                 {12, 0, 0, true}};
    // The cases build on each other through the stored mark. Had the set back clock stored day 10,
    // the case after it, day 11 at 23:00, would wrongly be new.
    for (const Case& k : steps) {
        SetAt(2024, 3, k.d, k.h, k.mi);
        EXPECT_EQ(TimeHelper::IsNewDay("x"), k.expected) << k.d << " " << k.h << ":" << k.mi;
    }
    // The mark holds the date at midnight, not the moment of the call.
    EXPECT_EQ(engine::Prefs::GetString("newDayx"), std::optional<std::string>("2024-03-12 00:00:00"));
    EXPECT_TRUE(TimeHelper::IsNewDay("y")) << "each key has its own mark";
}

TEST_F(TimeHelperTest, IsNewHourIsTrueAtANewHourOfTheDayAndAfterADayChange) {
    struct Case {
        int32_t d, h, mi;
        bool expected;
    } steps[] = {{10, 9, 59, true}, {10, 9, 59, false}, {10, 10, 0, true}, {10, 10, 30, false}, {11, 3, 0, true},
                 {11, 3, 10, false}};
    // What counts is the hour on the clock, not sixty minutes gone by: 10:00 is new one minute
    // after 9:59. On day 11 hour 3 is new although it is lower than 10.
    for (const Case& k : steps) {
        SetAt(2024, 3, k.d, k.h, k.mi);
        EXPECT_EQ(TimeHelper::IsNewHour("shop"), k.expected) << k.d << " " << k.h << ":" << k.mi;
    }
}

TEST_F(TimeHelperTest, TheMarksSurviveARestart) {
    EXPECT_TRUE(TimeHelper::IsNewDay("supply"));
    Restart();
    EXPECT_FALSE(TimeHelper::IsNewDay("supply"));
    wall->AdvanceSeconds(24 * 3600);
    Restart();
    EXPECT_TRUE(TimeHelper::IsNewDay("supply"));
}

TEST_F(TimeHelperTest, OnNewDayIsRaisedAtTheFirstTickAndAtEachMidnight) {
    int raised = 0;
    TimeHelper::onNewDay().Add([&] { ++raised; });
    SetAt(2024, 3, 10, 23, 59);
    Step();
    EXPECT_EQ(raised, 1);
    Step(0.1f, 3);
    EXPECT_EQ(raised, 1);
    SetAt(2024, 3, 11, 0, 0);
    // The first frame at midnight raises the event and the second finds the day already marked.
    Step();
    Step();
    EXPECT_EQ(raised, 2);
}

TEST_F(TimeHelperTest, AFailingNewDayHandlerIsNotCalledAgainEveryFrame) {
    int raised = 0;
    TimeHelper::onNewDay().Add([&] {
        ++raised;
        throw std::runtime_error("supply broke");
    });
    // Update is called directly so that the handler's exception arrives here. The day counts as
    // seen although the handler threw; otherwise the next Update would raise it again.
    EXPECT_THROW(TimeHelper::Update(), std::runtime_error);
    TimeHelper::Update();
    EXPECT_EQ(raised, 1);
}

}  // namespace
}  // namespace Module
