#pragma once
// An agent component for the animation tests (a skill owner too) with its model child carrying an
// animator and an AnimationCallback, a three-layer controller authored as JSON, and frames that
// drive the owner's controllers before the world's step, as an agent's update does.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "SkillTestKit.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/StateMachineBehaviourRegistry.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "framework/actor/AnimationAction.h"
#include "framework/actor/AnimationCallback.h"
#include "framework/actor/AnimatorCtrl.h"
#include "framework/actor/IAnimatorObject.h"

namespace Module::Testing {

// The owner: answers set by the test; broken plays and clip events are noted in `events`.
class AnimAgent : public engine::Behaviour, public TestSkillAgent, public virtual IAnimatorObject {
public:
    engine::Animator* animator() const override { return model.Get(); }
    bool canReceiveEvent() const override { return receive; }
    float animatorSpeed() const override { return speed; }
    float GetTranslateTime(std::string_view) override { return translate; }
    float GetLayerFadeTime(AnimationTranslate type, std::string_view) override {
        return type == AnimationTranslate::Enter ? fadeIn : fadeOut;
    }
    float getBreakTranslation(int32_t, std::string_view) override { return breakTranslation; }
    std::string GetLayerDefaultAnimation(int32_t layer) override {
        auto it = defaults.find(layer);
        return it == defaults.end() ? std::string() : it->second;
    }
    void OnBreakAnamition(int32_t layer, std::string_view name, bool sendEvent) override {
        events.push_back("broken " + std::to_string(layer) + " " + std::string(name) + (sendEvent ? " event" : " silent"));
    }
    void OnAnimationCallback(std::string_view animation, int32_t index, float percent) override {
        events.push_back("callback " + std::string(animation) + " " + std::to_string(index) + " " +
                         std::to_string(percent).substr(0, 4));
    }

    engine::Ref<engine::Animator> model;
    bool receive = true;
    float speed = 1;
    float translate = 0;
    float fadeIn = 0.25f;
    float fadeOut = 0.25f;
    float breakTranslation = 0;
    std::map<int32_t, std::string> defaults{{0, "Idle"}};
};

// Base: Idle (loops), Attack (1 s), Leave (1 s, leaves for Idle at half), Charge (2 s, its speed
// parameter, leaves at half), ChargeStay (2 s, its speed parameter), Slow (2 s), Loop (loops).
// Upper: Empty (loops), Wave, Point, Nod (1 s). Face: Blank (loops), Smile (1 s, an event at 0.5).
inline constexpr const char* kAgentController = R"({
  "parameters": [{"name": "Charge", "type": "float", "default": 1},
                 {"name": "ChargeStay", "type": "float", "default": 1},
                 {"name": "Blend", "type": "float", "default": 0}],
  "layers": [
    {"name": "Base", "states": [
      {"name": "Idle", "clip": {"length": 1, "loop": true}},
      {"name": "Attack", "clip": {"length": 1}},
      {"name": "Leave", "clip": {"length": 1}, "transitions": [{"to": "Idle", "exitTime": 0.5, "duration": 0}]},
      {"name": "Charge", "clip": {"length": 2}, "speedParameter": "Charge",
       "transitions": [{"to": "Idle", "exitTime": 0.5, "duration": 0}]},
      {"name": "ChargeStay", "clip": {"length": 2}, "speedParameter": "ChargeStay"},
      {"name": "Slow", "clip": {"length": 2}},
      {"name": "Loop", "clip": {"length": 1, "loop": true}},
      {"name": "Move", "blendTree": {"parameter": "Blend", "children": [
        {"threshold": 0, "clip": {"name": "Walk", "length": 1, "loop": true}},
        {"threshold": 1, "clip": {"name": "Run", "length": 0.5, "loop": true}}]}}]},
    {"name": "Upper", "states": [
      {"name": "Empty", "clip": {"length": 1, "loop": true}},
      {"name": "Wave", "clip": {"length": 1}},
      {"name": "Point", "clip": {"length": 1}},
      {"name": "Nod", "clip": {"length": 1}}]},
    {"name": "Face", "states": [
      {"name": "Blank", "clip": {"length": 1, "loop": true}},
      {"name": "Smile", "clip": {"length": 1},
       "events": [{"time": 0.5, "function": "OnAnimationCallback", "string": "smile", "int": 3, "float": 0.5}]}]}]})";

class AnimatorCtrlFixture : public ::testing::Test {
public:
    void SetUp() override {
        engine::Assets::Reset();
        SkillRegistry::Reset();
        Clock::KillAll();
        engine::Time::SetFixedDeltaTime(0);
        world = std::make_unique<engine::World>();
        engine::SceneObject* body = world->CreateObject("Agent");
        agent = body->AddComponent<AnimAgent>();
        engine::SceneObject* model = world->CreateObject("Model");
        model->transform()->SetParent(body->transform());
        engine::Assets::RegisterText("Assets/Bundles/Test/Agent.controller", kAgentController);
        auto* animator = model->AddComponent<engine::Animator>();
        animator->SetController(engine::Assets::Load<engine::AnimatorController>("Assets/Bundles/Test/Agent.controller"));
        callback = model->AddComponent<AnimationCallback>();
        agent->model = animator;
        ctrl = &agent->Adopt(std::make_unique<AnimatorCtrl>(static_cast<IAnimatorObject&>(*agent)));
    }
    void TearDown() override {
        agent->ctrls.Clear();
        world.reset();
        Clock::KillAll();
        SkillRegistry::Reset();
        engine::Assets::Reset();
        engine::Time::Reset();
    }

    // Creation, birth and the animator's first phase (its default states start).
    void Begin() {
        agent->Create();
        agent->Born(0);
        world->Step(kFrame);
        agent->events.clear();
    }
    // Frames: the owner's controllers, then the world's step (the animator phase, the tweens).
    void Frames(int32_t n) {
        for (int32_t i = 0; i < n; ++i) {
            agent->delta = kFrame;
            agent->Frame();
            world->Step(kFrame);
            ++frames;
        }
    }
    engine::Animator& animator() const { return *agent->model; }
    float Weight(int32_t layer) const { return animator().GetLayerWeight(layer); }
    bool InState(const char* state, int32_t layer = 0) const {
        return animator().GetCurrentAnimatorStateInfo(layer).IsName(state);
    }
    size_t Count(const std::string& event) const {
        return static_cast<size_t>(std::count(agent->events.begin(), agent->events.end(), event));
    }

    static constexpr float kFrame = 0.125f;  // exact in binary, so frame sums are exact
    std::unique_ptr<engine::World> world;
    AnimAgent* agent = nullptr;
    AnimationCallback* callback = nullptr;
    AnimatorCtrl* ctrl = nullptr;
    int32_t frames = 0;
};

}  // namespace Module::Testing
