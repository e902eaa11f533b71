// The cut-scene action on a real director: manual time, progress, end, bindings, typed clips.
#include "framework/actor/TimelineAction.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "SkillTestKit.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/timeline/PlayableDirector.h"

namespace Module::SkillAction {
namespace {

// Only typeName matters here: it equals the "type" string of the Animation tracks in the JSON
// below, so both spellings have to stay the same for the typed clip lookup to find anything.
struct AnimationTrack {
    static constexpr std::string_view typeName = "Animation";
};
struct AnimationClip {
    static constexpr std::string_view typeName = "AnimationClip";
};
struct ActivationTrack {
    static constexpr std::string_view typeName = "Activation";
};

// One director in a world, an agent pointing at it and a one-second asset. Each test makes its
// action as a local, so the action is gone before the agent and the world it works on.
class TimelineActionTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Time::SetFixedDeltaTime(0);
        engine::SceneObject* holder = world.CreateObject("Director");
        // playOnAwake is cleared while the holder is inactive, so the flag is already false when
        // activation wakes the director.
        holder->SetActive(false);
        director = holder->AddComponent<engine::PlayableDirector>();
        director->playOnAwake = false;
        holder->SetActive(true);
        agent.director = director;
        std::string error;
        // Two tracks share the name "Player", and Boss's AudioClip stands ahead of its
        // AnimationClip. The tests use this to tell a lookup by name from one by type.
        asset = engine::TimelineAsset::Read("Assets/Bundles/Timeline/Strike.playable", R"({
            "duration": 1.0,
            "tracks": [{"name": "Player", "type": "Activation"},
                       {"name": "Player", "type": "Animation"},
                       {"name": "Boss", "type": "Animation",
                        "clips": [{"type": "AudioClip", "start": 0.0, "duration": 1.0},
                                  {"type": "AnimationClip", "start": 0.25, "duration": 0.5}]}]})",
                                             error);
        // A fatal failure in SetUp keeps the test body from running, so no test works with a null
        // asset.
        ASSERT_TRUE(asset) << error;
    }

    engine::World world;
    engine::PlayableDirector* director = nullptr;
    Testing::TestSkillAgent agent;
    std::shared_ptr<engine::TimelineAsset> asset;
};

// Time comes from agent.delta alone: four updates of 0.25 over a duration of 1.0 report 0.25, 0.5,
// 0.75 and 1.0, and only the fourth ends the action. These steps are exact in binary, so the
// floats can be compared directly.
TEST_F(TimelineActionTest, PlaysUnderManualTimeAndEndsAtFullProgress) {
    TimelineAction action(asset, agent);
    std::vector<float> progress;
    int32_t ends = 0;
    auto update = action.onUpdate.Subscribe([&](ISkillAction*, float p) { progress.push_back(p); });
    auto end = action.onEnd.Subscribe([&](ISkillAction*) { ++ends; });
    std::vector<float> fired;
    // Registered before Start and still due after it. It fires once, on the second update, when
    // progress reaches 0.5.
    action.SetTimeCallback(0.5f, [&](float v) { fired.push_back(v); });

    action.OnUpdate();  // the director is not playing
    EXPECT_TRUE(progress.empty());
    action.Start();
    EXPECT_EQ(director->timeUpdateMode, engine::DirectorUpdateMode::Manual);
    EXPECT_EQ(director->state(), engine::PlayState::Playing);
    world.Step(0.25f);  // manual: the world's frame does not move it
    EXPECT_DOUBLE_EQ(director->time(), 0.0);

    agent.delta = 0.25f;
    action.OnUpdate();
    action.OnUpdate();
    EXPECT_EQ(fired, std::vector<float>{0.5f});
    action.OnUpdate();
    EXPECT_EQ(ends, 0);
    action.OnUpdate();
    EXPECT_EQ(progress, (std::vector<float>{0.25f, 0.5f, 0.75f, 1.0f}));
    EXPECT_EQ(ends, 1);
    // The end takes the asset off the director, and the extra update below must not report a
    // second end.
    EXPECT_EQ(director->playableAsset, nullptr);
    EXPECT_EQ(director->state(), engine::PlayState::Paused);
    EXPECT_EQ(agent.events.back(), "log 动画结束: Strike");
    action.OnUpdate();
    EXPECT_EQ(ends, 1);
}

TEST_F(TimelineActionTest, PausesResumesAndBreaksWithoutAnEnd) {
    TimelineAction action(asset, agent);
    int32_t ends = 0;
    auto end = action.onEnd.Subscribe([&](ISkillAction*) { ++ends; });
    agent.delta = 0.25f;
    action.Start();
    action.OnUpdate();
    // Time spent paused is neither counted nor made up later: the paused update leaves 0.25, and
    // the first one after Continue gives 0.5.
    action.Pause();
    action.OnUpdate();
    EXPECT_DOUBLE_EQ(director->time(), 0.25);
    action.Continue();
    action.OnUpdate();
    EXPECT_DOUBLE_EQ(director->time(), 0.5);
    // Broken off at 0.5 of 1.0. The director is released as at a normal end, but onEnd stays
    // silent, even on a later update.
    action.Break();
    EXPECT_EQ(director->playableAsset, nullptr);
    EXPECT_FALSE(director->isPrepared());
    action.OnUpdate();
    EXPECT_EQ(ends, 0);
}

TEST_F(TimelineActionTest, BindsByStreamNameAndFindsTypedClips) {
    TimelineAction action(asset, agent);
    // Three tracks but two names, so the second "Player" track adds no entry.
    ASSERT_EQ(action.bindings().size(), 2u);
    EXPECT_EQ(action.bindings().at("Player").outputType, "Activation");  // the first of the name
    engine::SceneObject* boss = world.CreateObject("BossModel");
    action.SetValue("Boss", boss);
    // A name that no track carries is dropped and leaves no binding on the director.
    action.SetValue("Nobody", boss);
    EXPECT_EQ(director->GetGenericBinding("Boss"), boss);
    EXPECT_EQ(director->GetGenericBinding("Nobody"), nullptr);

    // The extra parentheses keep the macro from splitting the template arguments at their comma.
    EXPECT_EQ((action.GetPlayableAsset<AnimationTrack, AnimationClip>()), nullptr);  // no asset yet
    action.Start();
    // Player's Animation track has no clips and Boss's first clip is an AudioClip, so the search
    // has to pass both to reach the clip at 0.25.
    const engine::TimelineClip* clip = action.GetPlayableAsset<AnimationTrack, AnimationClip>();
    ASSERT_NE(clip, nullptr);
    EXPECT_DOUBLE_EQ(clip->start, 0.25);
    EXPECT_DOUBLE_EQ(clip->duration, 0.5);
    EXPECT_EQ((action.GetPlayableAsset<ActivationTrack, AnimationClip>()), nullptr);
    action.Dispose();
    EXPECT_FALSE(director->isPrepared());
}

// With no length to divide the time by, the action still has to finish on its first update and
// report one end.
TEST_F(TimelineActionTest, AZeroLengthTimelineEndsAtItsFirstUpdate) {
    auto empty = std::make_shared<engine::TimelineAsset>("Empty");
    TimelineAction action(empty, agent);
    int32_t ends = 0;
    auto end = action.onEnd.Subscribe([&](ISkillAction*) { ++ends; });
    action.Start();
    action.OnUpdate();
    EXPECT_EQ(ends, 1);
}

}  // namespace
}  // namespace Module::SkillAction
