// The animation step of a skill: it ends with its play, and a broken play breaks the skill
// through the skill controller, at once when the action itself is broken.
#include "framework/actor/AnimationAction.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AnimTestKit.h"
#include "engine/core/Log.h"
#include "framework/actor/SkillCtrl.h"

namespace Module {
namespace {

using SkillAction::AnimationAction;

// A skill kind whose chain plays `animations` on `layer`, with a time cool-down.
class AnimSkill : public Skill, public IActiveSkill {
public:
    std::vector<std::string> animations;
    int32_t layer = 0;
    float cooldown = 1;

    int32_t weight() const override { return 1; }
    // The base class is loaded first, then one action is pushed per name, so Step(0) is the first
    // animation and Step(1) the second. The cool-down goes in through cd and takes no place among
    // the indexed animation steps.
    void OnLoadToOwner(ISkillObject& owner) override {
        Skill::OnLoadToOwner(owner);
        for (const std::string& name : animations) PushAction(std::make_unique<AnimationAction>(name, layer, owner));
        cd(std::make_unique<SkillAction::TimeAction>(cooldown, owner));
    }
    AnimationAction& Step(int32_t index) const { return *GetAction<AnimationAction>(index); }
};

// Builds the skill before it has an owner, so it has no actions yet. Tests reach the loaded skill
// through Loaded.
std::shared_ptr<Skill> Asset(std::vector<std::string> animations, int32_t layer = 0) {
    auto asset = std::make_shared<AnimSkill>();
    asset->animations = std::move(animations);
    asset->layer = layer;
    return asset;
}

class AnimationActionTest : public Testing::AnimatorCtrlFixture {
protected:
    void SetUp() override {
        // The base set-up must run first: it resets the skill registry, which would drop a kind
        // registered earlier, and it creates the agent used below.
        AnimatorCtrlFixture::SetUp();
        SkillRegistry::Register<AnimSkill>("AnimSkill")
            .Field("animations", &AnimSkill::animations)
            .Field("layer", &AnimSkill::layer)
            .Field("cooldown", &AnimSkill::cooldown);
        skills = &agent->Add<SkillCtrl>();
    }
    // Loads the assets as level 0 and brings the owner to life.
    void Load(std::vector<std::shared_ptr<Skill>> assets) {
        // The level is filled before Begin, because Begin runs the owner's Create and Born.
        agent->levels[0] = std::move(assets);
        Begin();
    }
    // The index follows the order given to Load. The cast is to a reference, so a skill of another
    // kind throws instead of yielding null.
    AnimSkill& Loaded(size_t index) const { return dynamic_cast<AnimSkill&>(*skills->allSkill()[index]); }
    // Notes the outcome together with the controller's state at the moment of the call: "true
    // busy" means the release completed while the controller still counted as busy.
    std::function<void(bool)> Callback() {
        return [this](bool complete) { results.push_back(std::string(complete ? "true" : "false") + (skills->isBusy() ? " busy" : " idle")); };
    }

    SkillCtrl* skills = nullptr;
    std::vector<std::string> results;
};

TEST_F(AnimationActionTest, ACompletedPlayEndsTheActionOnceAndTheRelease) {
    Load({Asset({"Attack"})});
    AnimSkill& skill = Loaded(0);
    int32_t ends = 0;
    skill.Step(0).onEnd.Add([&](ISkillAction*) { ++ends; });
    ASSERT_TRUE(skills->TryRelease(&skill, Callback()));
    ASSERT_TRUE(skill.Step(0).play());
    EXPECT_EQ(ctrl->GetPlayingName(0), "Attack");
    // Attack lasts 1 s, which is eight frames of 0.125 s: after seven (0.875 s) the skill is still
    // releasing, and the eighth ends it.
    Frames(7);
    EXPECT_EQ(skill.station(), SkillStation::OnRelease);
    Frames(1);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(results, (std::vector<std::string>{"true busy"}));
    EXPECT_EQ(skill.station(), SkillStation::CD);
    EXPECT_FALSE(skills->isBusy());
}

TEST_F(AnimationActionTest, BreakingTheSkillCascadesThroughTheAnimationOnce) {
    Load({Asset({"Slow"})});
    AnimSkill& skill = Loaded(0);
    int32_t breaks = 0;
    skill.Step(0).onBreak.Add([&](ISkillAction*) { ++breaks; });
    ASSERT_TRUE(skills->TryRelease(&skill, Callback()));
    Frames(2);
    // The break comes 0.25 s into a 2 s clip. It reaches the play and returns through the action,
    // yet the result, onBreak and the owner's event must each appear once.
    EXPECT_TRUE(skills->BreakSkill(BreakSkillFlag::WithAnimation | BreakSkillFlag::BreakAction));
    EXPECT_EQ(results, (std::vector<std::string>{"false busy"}));
    EXPECT_EQ(skill.station(), SkillStation::CD);
    EXPECT_FALSE(skills->isBusy());
    EXPECT_EQ(breaks, 1);
    EXPECT_EQ(skill.Step(0).play()->station(), AnimationPlayStation::Break);
    EXPECT_EQ(Count("broken 0 Slow event"), 1u);
    // The animator needs one more step to enter the layer's default state.
    Frames(1);
    EXPECT_TRUE(InState("Idle"));
}

TEST_F(AnimationActionTest, APlayBrokenFromOutsideBreaksTheWholeSkill) {
    Load({Asset({"Slow", "Attack"})});
    AnimSkill& skill = Loaded(0);
    ASSERT_TRUE(skills->TryRelease(&skill, Callback()));
    Frames(2);
    // Taking layer 0 breaks the Slow play, and the skill's break runs inside this call, so the
    // results are checked without a frame in between. The new play must survive that break.
    auto other = ctrl->Play("Leave", 0, AnimationFlag::None);
    EXPECT_EQ(results, (std::vector<std::string>{"false busy"}));
    EXPECT_EQ(skill.station(), SkillStation::CD);
    EXPECT_FALSE(skills->isBusy());
    EXPECT_FALSE(skill.Step(1).play());  // the chain went no further
    EXPECT_EQ(other->station(), AnimationPlayStation::Playing);
    EXPECT_EQ(ctrl->layer()[0]->currentPlay(), other);
}

TEST_F(AnimationActionTest, WithoutAPlayTheActionLogsAnErrorAndEndsAtOnce) {
    Load({Asset({"Missing", "Attack"})});
    AnimSkill& skill = Loaded(0);
    engine::LogCapture capture;
    ASSERT_TRUE(skills->TryRelease(&skill, Callback()));
    // The failed step ends within TryRelease itself, so the chain already stands at Attack before
    // a frame has run.
    EXPECT_TRUE(capture.HasError("no animation Missing to play on layer 0"));
    EXPECT_EQ(skill.runningAction(), &skill.Step(1));
    EXPECT_EQ(ctrl->GetPlayingName(0), "Attack");
    Frames(8);
    EXPECT_EQ(results, (std::vector<std::string>{"true busy"}));
}

TEST_F(AnimationActionTest, AStalePlayOfAnotherSkillBreaksNothing) {
    Load({Asset({"Slow"}), Asset({"Wave"}, 1)});
    AnimSkill& first = Loaded(0);
    AnimSkill& second = Loaded(1);
    ASSERT_TRUE(skills->TryRelease(&first, Callback()));
    // Without BreakAction the skill ends but its play stays on layer 0. The second skill uses
    // layer 1, so its release leaves that old play alone.
    EXPECT_TRUE(skills->BreakSkill(BreakSkillFlag::WithAnimation));  // the animation plays on
    EXPECT_EQ(first.Step(0).play()->station(), AnimationPlayStation::Playing);
    ASSERT_TRUE(skills->TryRelease(&second, Callback()));
    ctrl->Play("Attack", 0, AnimationFlag::None);  // breaks the first skill's old play
    EXPECT_EQ(first.Step(0).play()->station(), AnimationPlayStation::Break);
    EXPECT_EQ(second.station(), SkillStation::OnRelease);
    EXPECT_EQ(skills->currActive(), &second);
    EXPECT_EQ(results, (std::vector<std::string>{"false busy"}));
}

TEST_F(AnimationActionTest, ProgressIsThePlaysPercentAndFrameCallbacksFireOneByOne) {
    Load({Asset({"Slow"})});
    AnimSkill& skill = Loaded(0);
    std::vector<std::string> fired;
    // Set before the 0.125 callback although it is due later, so the firing order comes from
    // progress and not from the order of setting.
    skill.Step(0).SetTimeCallback(0.25f, [&](float at) { fired.push_back(std::to_string(frames) + "@" + std::to_string(at).substr(0, 4)); });
    skill.Step(0).SetTimeCallback(0.125f, [&](float at) { fired.push_back(std::to_string(frames) + "@" + std::to_string(at).substr(0, 4)); });
    std::vector<float> progress;
    skill.Step(0).onUpdate.Add([&](ISkillAction*, float p) { progress.push_back(p); });
    ASSERT_TRUE(skills->TryRelease(&skill, Callback()));
    Frames(5);
    // One frame is 0.125 s of a 2 s clip, so progress grows by 0.0625. The callback times are
    // fractions too: 0.125 is reached in the second update and 0.25 in the fourth. The labels read
    // 1 and 3 because frames is raised after the update, and 0.125 is cut to "0.12".
    EXPECT_EQ(progress, (std::vector<float>{0.0625f, 0.125f, 0.1875f, 0.25f, 0.3125f}));
    EXPECT_EQ(fired, (std::vector<std::string>{"1@0.12", "3@0.25"}));
}

}  // namespace
}  // namespace Module
