#pragma once
// A skill step that plays an animation on the owner's animation controller (AnimatorCtrl) and
// ends when the play completes. A play broken with events (another animation on the layer, a
// layer fade-out) breaks the whole skill through the owner's skill controller (WithAnimation);
// Break breaks the layer's animation itself, so that report arrives before Break returns. Its
// progress is the play's percent; its frame callbacks survive its end and its breaks.
//
// Decisions: without a play (an unknown name, a dead owner, no animation controller) the action
// logs an error and ends at once rather than holding its skill for ever. A broken play breaks the
// skill only while it is still its layer's current play and the action belongs to the skill
// controller's active skill. Each Start follows only its own play (the previous one is let go).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "framework/actor/AnimationPlay.h"
#include "framework/actor/FrameCallbacks.h"
#include "framework/actor/ISkillAction.h"
#include "framework/actor/ISkillObject.h"
#include "framework/core/Delegate.h"

namespace Module::SkillAction {

class AnimationAction : public ISkillAction {
public:
    // The owner must outlive the action.
    AnimationAction(std::string name, int32_t layer, ISkillObject& owner);

    // Plays `name` on `layer` (no flags) and follows the play.
    void Start() override;
    // Raises onEnd.
    void End() override;
    // Breaks the layer's animation (with events), then raises onBreak.
    void Break() override;
    void Pause() override {}
    void Continue() override {}
    void Dispose() override {}
    // Fires the due frame callback, then raises onUpdate, with the play's percent.
    void OnUpdate() override;
    void SetTimeCallback(float percent, std::function<void(float)> callback) override;

    // The play of the last start (null before, or when it gave none).
    const std::shared_ptr<AnimationPlay>& play() const { return m_play; }
    float progress() const { return m_play ? m_play->percent() : 0.0f; }
    ISkillObject& owner() const { return *m_owner; }

    const std::string name;
    const int32_t layer;
    // Raised by Break (the skill does not subscribe to it).
    Delegate<ISkillAction*> onBreak;

private:
    void OnStation(AnimationPlay& play);
    bool BelongsToActiveSkill() const;

    ISkillObject* m_owner;
    std::shared_ptr<AnimationPlay> m_play;
    Subscription m_station;
    FrameCallbacks m_callbacks;
};

}  // namespace Module::SkillAction
