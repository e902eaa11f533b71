/*
 * Drives one skill step from an animator play: Start asks the owner's AnimatorCtrl for the play
 * and subscribes to its station changes, which lead to onEnd or to a break of the skill. OnUpdate
 * reports progress and ends nothing itself. The controllers are looked up on the owner at each
 * use, and each lookup allows for null.
 */
#include "framework/actor/AnimationAction.h"

#include <algorithm>
#include <utility>

#include "framework/actor/AnimatorCtrl.h"
#include "framework/actor/Skill.h"
#include "framework/actor/SkillCtrl.h"
#include "framework/core/GameDebug.h"

namespace Module::SkillAction {

AnimationAction::AnimationAction(std::string name, int32_t layer, ISkillObject& owner)
    : name(std::move(name)), layer(layer), m_owner(&owner) {}

void AnimationAction::Start() {
    // Let go first: playing on the same layer breaks the previous play while it still counts as
    // current, and that report would otherwise break the skill that is restarting this action.
    m_station.Reset();
    AnimatorCtrl* ctrl = m_owner->GetAgentCtrl<AnimatorCtrl>();
    m_play = ctrl ? ctrl->Play(name, layer, AnimationFlag::None) : nullptr;
    if (!m_play) {
        GameDebug::LogErrorFormat("{0}: no animation {1} to play on layer {2}", m_owner->logName(), name, layer);
        // Here onEnd is raised inside Start, so subscribers must be in place before the call.
        End();
        return;
    }
    m_station = m_play->onStationChange.Subscribe([this](AnimationPlay* changed) { OnStation(*changed); });
}

void AnimationAction::OnStation(AnimationPlay& play) {
    switch (play.station()) {
        case AnimationPlayStation::Complete:
            End();
            break;
        case AnimationPlayStation::Break:
            // The layer's own handler has already let go of the play by now, yet isCurrent stays
            // true until the whole report is delivered.
            if (!play.isCurrent() || !BelongsToActiveSkill()) break;
            if (SkillCtrl* skills = m_owner->GetAgentCtrl<SkillCtrl>()) skills->BreakSkill(BreakSkillFlag::WithAnimation);
            break;
        default:
            break;
    }
}

bool AnimationAction::BelongsToActiveSkill() const {
    const SkillCtrl* skills = m_owner->GetAgentCtrl<SkillCtrl>();
    const auto* skill = skills ? dynamic_cast<const Skill*>(skills->currActive()) : nullptr;
    if (!skill) return false;
    const auto& chain = skill->actions();
    return std::any_of(chain.begin(), chain.end(), [this](const auto& action) { return action.get() == this; });
}

void AnimationAction::End() { onEnd.Invoke(this); }

void AnimationAction::Break() {
    if (AnimatorCtrl* ctrl = m_owner->GetAgentCtrl<AnimatorCtrl>()) ctrl->BreakAnimation(layer, true, AnimationFlag::None);
    onBreak.Invoke(this);
}

void AnimationAction::OnUpdate() {
    // Read once, so the frame callbacks and the subscribers get the same percent even if a
    // callback restarts the action.
    const float value = progress();
    m_callbacks.Fire(value);
    onUpdate.Invoke(this, value);
}

void AnimationAction::SetTimeCallback(float percent, std::function<void(float)> callback) {
    m_callbacks.Add(percent, std::move(callback));
}

}  // namespace Module::SkillAction
