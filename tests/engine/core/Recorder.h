/*
 * Gives the tests a readable record of hook order, which they compare as a list of strings. An
 * optional tag tells several recorders in one journal apart, and callbacks let a test act from
 * inside Awake, OnEnable or Update.
 */
#pragma once
// A component that writes each hook it receives into a shared journal, for the lifecycle tests.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine::testing {

using Journal = std::vector<std::string>;

class Recorder : public Behaviour {
public:
    explicit Recorder(Journal* journal, std::string tag = "") : journal_(journal), tag_(std::move(tag)) {}

    std::function<void(Recorder&)> onUpdate;
    // On an active object Awake and OnEnable have already run when AddComponent returns, so these
    // two callbacks need an inactive object or a construction scope.
    std::function<void(Recorder&)> onAwake;
    std::function<void(Recorder&)> onEnable;

protected:
    void Awake() override { Write("Awake"); if (onAwake) onAwake(*this); }
    void OnEnable() override { Write("OnEnable"); if (onEnable) onEnable(*this); }
    void Start() override { Write("Start"); }
    // The entry is written first, so it is kept even if the callback throws or destroys this
    // component.
    void Update() override { Write("Update"); if (onUpdate) onUpdate(*this); }
    void FixedUpdate() override { Write("FixedUpdate"); }
    void LateUpdate() override { Write("LateUpdate"); }
    void OnDisable() override { Write("OnDisable"); }
    void OnDestroy() override { Write("OnDestroy"); }
    void OnApplicationPause(bool p) override { Write(p ? "Pause(true)" : "Pause(false)"); }
    void OnApplicationFocus(bool f) override { Write(f ? "Focus(true)" : "Focus(false)"); }
    void OnApplicationQuit() override { Write("Quit"); }

private:
    void Write(const std::string& hook) { journal_->push_back(tag_.empty() ? hook : tag_ + "." + hook); }
    // Not owned. It must outlive the component, whose OnDisable and OnDestroy still write to it.
    Journal* journal_;
    std::string tag_;
};

// A world without fixed steps, for tests about the other phases.
struct FrameWorld : World {
    FrameWorld() { Time::SetFixedDeltaTime(0.0f); }
};

}  // namespace engine::testing
