// The cut-scene controller base: the output table, one end per play, a replay from the
// completion callback, the hide at start, the root speed and a controller destroyed mid-play.
#include "framework/ui/TimelineController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/timeline/PlayableDirector.h"
#include "framework/ui/UIController.h"

namespace Module {
namespace {

// One cut-scene lasting 3 s whose end signal sits at 2 s, so the two ways a play can end fall at
// different times. Play starts it, Seconds moves the clock, and the tests watch the callback, the
// object's visibility and the back key.
class TimelineControllerTest : public ::testing::Test {
protected:
    // Half a second is exact in binary, so four frames add up to exactly the 2 s of the end
    // signal.
    static constexpr float kFrame = 0.5f;

    TimelineControllerTest() {
        engine::Time::SetFixedDeltaTime(0);
        // UIController is shared by all tests; starting with the back key enabled means a false
        // reading comes from the play under test.
        UIController::Instance().SetCanPhysiceback(true);
        asset = std::make_shared<engine::TimelineAsset>("Cut");
        asset->SetDuration(3);
        asset->AddTrack("PlayerAnim", "Animation");
        asset->AddTrack("MonsterAnim", "Animation");
        // Repeats the name of track 0 with another output type, for the test of the output table.
        asset->AddTrack("PlayerAnim", "Activation");
        asset->AddMarker(2, TimelineController::EndSignal);
        engine::SceneObject* cut = world.CreateObject("Cut");
        // Wired up while inactive, so the components find the director, its asset and playOnAwake
        // = false when they are activated.
        cut->SetActive(false);
        director = cut->AddComponent<engine::PlayableDirector>();
        director->playableAsset = asset;
        director->playOnAwake = false;
        controller = cut->AddComponent<TimelineController>();
        controller->playable = director;
        cut->SetActive(true);
    }
    ~TimelineControllerTest() override { engine::Time::Reset(); }

    static bool BackKey() { return UIController::Instance().canPhysiceback(); }
    // The callback is in place before the controller's Play, which builds the table and marks the
    // play as running. The object is then shown, since the start hook or an earlier end may have
    // hidden it, and the director runs last.
    void Play(std::function<void()> callBack) {
        controller->onFinishEvent = std::move(callBack);
        controller->Play(nullptr, nullptr, nullptr, {});
        director->gameObject()->SetActive(true);
        director->Play();
    }
    void Seconds(float s) {
        // Adding 0.5 rounds to the nearest frame count: 2.5 s gives 5 frames, even if the division
        // came out slightly below 5.
        for (int i = 0; i < static_cast<int>(s / kFrame + 0.5f); ++i) world.Step(kFrame);
    }

    engine::World world;
    std::shared_ptr<engine::TimelineAsset> asset;
    engine::PlayableDirector* director = nullptr;
    TimelineController* controller = nullptr;
    std::vector<std::string> calls;
};

TEST_F(TimelineControllerTest, AtStartTheDirectorsObjectHidesUntilThePlay) {
    world.Step(kFrame);
    EXPECT_FALSE(director->gameObject()->activeSelf());
}

TEST_F(TimelineControllerTest, APlayBeforeTheStartHookKeepsItsObjectShown) {
    Play(nullptr);
    world.Step(kFrame);
    EXPECT_TRUE(director->gameObject()->activeSelf()) << "initialised: the start hook leaves it";
}

TEST_F(TimelineControllerTest, TheOutputTableKeepsTheFirstOutputOfEachName) {
    Play(nullptr);
    // Three tracks but two names: the second "PlayerAnim", at index 2, does not replace the one at
    // index 0.
    ASSERT_EQ(controller->bindingDict.size(), 2u);
    EXPECT_EQ(controller->bindingDict.at("PlayerAnim").outputType, "Animation");
    EXPECT_EQ(controller->bindingDict.at("PlayerAnim").track, 0);
    EXPECT_TRUE(controller->isInit);
    EXPECT_FALSE(BackKey());
}

TEST_F(TimelineControllerTest, TheEndSignalAndTheStopEndAPlayOnce) {
    Play([this] { calls.push_back("done"); });
    Seconds(2);
    EXPECT_EQ(calls, std::vector<std::string>{"done"}) << "the end signal at 2 s";
    EXPECT_FALSE(controller->isPlaying());
    EXPECT_TRUE(BackKey());
    EXPECT_FALSE(director->gameObject()->activeSelf());
    // Shown again so that the director can run on past 3 s and stop. That is a second end for the
    // same play, and it must not call back again.
    director->gameObject()->SetActive(true);
    Seconds(2);  // on to the end: the director stops
    EXPECT_EQ(calls, std::vector<std::string>{"done"});
}

TEST_F(TimelineControllerTest, ACallbackThatPlaysAgainKeepsItsNewCallbackAndItsShownObject) {
    asset->AddTrack("Late", "Animation");
    // The callback replays from inside the end handling. The old callback must be taken out and
    // the object hidden before it is called; done afterwards, either step would undo the new play.
    Play([this] {
        calls.push_back("first");
        Play([this] { calls.push_back("second"); });
    });
    // Added after the first play has built the table, so the replay does not pick it up.
    asset->AddTrack("Later", "Animation");
    Seconds(2);
    EXPECT_EQ(calls, std::vector<std::string>{"first"});
    EXPECT_TRUE(director->gameObject()->activeSelf());
    EXPECT_TRUE(controller->isPlaying());
    EXPECT_NEAR(director->time(), 0.0, 1e-9) << "the replay starts from the beginning";
    EXPECT_EQ(controller->bindingDict.count("Later"), 0u) << "the table is built once";
    // 2.5 s reaches the new signal at 2 s but not the stop at 3 s.
    Seconds(2.5f);
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
}

TEST_F(TimelineControllerTest, PauseAndContinueSetTheRootSpeed) {
    controller->Pause();
    EXPECT_EQ(director->speed(), 0.0);
    controller->Continue();
    EXPECT_EQ(director->speed(), 1.0);
}

TEST_F(TimelineControllerTest, ACutSceneDestroyedMidPlayRunsTheCallbackOnceAndFreesTheBackKey) {
    // The lambda holds its own share of the counter, so it can run while the controller is being
    // torn down.
    auto count = std::make_shared<int>(0);
    Play([count] { ++*count; });
    Seconds(1);
    world.Destroy(controller->gameObject());
    // Destroy takes effect during this Step, 1 s before the end signal would have come.
    world.Step(kFrame);
    EXPECT_EQ(*count, 1);
    EXPECT_TRUE(BackKey());
}

TEST_F(TimelineControllerTest, ACutSceneDestroyedBetweenPlaysRunsNothing) {
    auto count = std::make_shared<int>(0);
    Play([count] { ++*count; });
    Seconds(2);
    // Adding 10 makes a wrong call unmistakable: the count would be 11. With no play running, the
    // destruction has nothing to finish.
    controller->onFinishEvent = [count] { *count += 10; };  // set outside a play
    world.Destroy(controller->gameObject());
    world.Step(kFrame);
    EXPECT_EQ(*count, 1);
}

}  // namespace
}  // namespace Module
