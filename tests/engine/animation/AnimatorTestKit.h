#pragma once
// A world without fixed steps, controllers authored as JSON in the asset registry, and a receiver
// component that writes every event it takes into a shared journal with the frame it came in.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/AnimatorSystem.h"
#include "engine/animation/IAnimationEventReceiver.h"
#include "engine/animation/StateMachineBehaviourRegistry.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine::Testing {

// Lines of what happened, "<frame> <what>".
inline std::vector<std::string>& Journal() {
    static std::vector<std::string> lines;
    return lines;
}
inline void Note(const std::string& what) { Journal().push_back(std::to_string(Time::frameCount()) + " " + what); }

// Takes the events named in `functions` (every event when empty) and notes "<tag><function>".
class EventJournal : public Behaviour, public IAnimationEventReceiver {
public:
    std::vector<std::string> functions;
    std::string tag;
    std::function<void(const AnimationEvent&)> onEvent;

    bool OnAnimationEvent(const AnimationEvent& event) override {
        if (!functions.empty() && std::find(functions.begin(), functions.end(), event.functionName) == functions.end())
            return false;
        Note(tag + event.functionName);
        if (onEvent) onEvent(event);
        return true;
    }
};

// A state behaviour that notes "enter <state>" and "exit <state>" (its `label`).
class StateJournal : public StateMachineBehaviour {
public:
    std::string label;
    void OnStateEnter(Animator&, const AnimatorStateInfo&, int32_t) override { Note("enter " + label); }
    void OnStateExit(Animator&, const AnimatorStateInfo&, int32_t) override { Note("exit " + label); }
};

class AnimatorFixture : public ::testing::Test {
public:
    void SetUp() override {
        Assets::Reset();
        Journal().clear();
        StateMachineBehaviourRegistry::Register<StateJournal>("StateJournal").Field("label", &StateJournal::label);
        world = std::make_unique<World>();
        Time::SetFixedDeltaTime(0);
    }
    void TearDown() override {
        world.reset();
        Assets::Reset();
        StateMachineBehaviourRegistry::Reset();
        ComponentRegistry::Reset();
        Time::Reset();
    }

    // A controller read from `json` (null when it does not read).
    std::shared_ptr<AnimatorController> Controller(const std::string& json) {
        const std::string address = "Assets/Bundles/Test/C" + std::to_string(++controllers) + ".controller";
        Assets::RegisterText(address, json);
        return Assets::Load<AnimatorController>(address);
    }

    // A new object `name` with an animator running `json` and an event journal.
    Animator* Make(const std::string& json, const std::string& name = "Model") {
        SceneObject* o = world->CreateObject(name);
        auto* animator = o->AddComponent<Animator>();
        animator->SetController(Controller(json));
        journal = o->AddComponent<EventJournal>();
        return animator;
    }

    void Frames(int n, float dt = kFrame) {
        for (int i = 0; i < n; ++i) world->Step(dt);
    }

    // The layer's current state by name (among the given ones), or "?".
    static std::string StateName(const Animator& a, std::initializer_list<const char*> names, int32_t layer = 0) {
        const AnimatorStateInfo info = a.GetCurrentAnimatorStateInfo(layer);
        for (const char* n : names)
            if (info.IsName(n)) return n;
        return "?";
    }

    static constexpr float kFrame = 0.125f;  // exact in binary, so frame sums are exact
    std::unique_ptr<World> world;
    EventJournal* journal = nullptr;
    int32_t controllers = 0;
};

}  // namespace engine::Testing
