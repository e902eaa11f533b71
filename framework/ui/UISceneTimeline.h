#pragma once
// The main menu's timeline: until the intro is asked for, a marker at the end of its first
// section (signal "CheckLoop") sends it back to 0, so the menu scene loops; Play leaves loop mode
// for good, jumps to the intro at 13.3 s, and the completion runs the caller's callback once.
// The player model stands in the menu scene only before the first game (preference key
// "UITimeline" absent).
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "framework/ui/TimelineController.h"

namespace Module {

class UISceneTimeline : public TimelineController {
public:
    static constexpr double kIntroStart = 13.3;
    static constexpr const char* kLoopSignal = "CheckLoop";
    static constexpr const char* kIntroSeenKey = "UITimeline";

    engine::Ref<engine::SceneObject> playerModel;
    bool loop = true;

    // While looping: back to time 0, playing.
    void CheckLoop();
    // Clears loop, keeps callBack as onFinishEvent, plays from 13.3 s and reports the
    // PlayAnimation analytics event with `key` (the running mission attached). The base's
    // binding collection and back-key block are not run.
    void Play(engine::Component* player, engine::Component* enemy, std::function<void()> callBack,
              const Args& args) override;

protected:
    void Start() override;
    // "CheckLoop" runs CheckLoop; the others go to the base.
    void OnSignal(const engine::TimelineMarker& marker) override;
};

}  // namespace Module
