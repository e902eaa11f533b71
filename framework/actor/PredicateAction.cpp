/*
 * Ends itself once its predicate returns true, checking it in OnUpdate after adding the owner's
 * delta. Without a predicate it runs until End, Break or Dispose is called.
 */
#include "framework/actor/PredicateAction.h"

namespace Module::SkillAction {

PredicateAction::PredicateAction(ISkillObject& owner, std::function<bool()> predicate)
    : m_predicate(std::move(predicate)), m_owner(&owner) {}

void PredicateAction::Start() {
    m_isStart = true;
    m_currTime = 0;
}

void PredicateAction::End() {
    m_isStart = false;
    m_callbacks.Clear();
    onEnd.Invoke(this);
}

void PredicateAction::Break() {
    m_isStart = false;
    m_callbacks.Clear();
    m_currTime = 0;
}

void PredicateAction::Dispose() {
    m_isStart = false;
    m_isPause = false;
    m_predicate = nullptr;
    m_callbacks.Clear();
}

void PredicateAction::OnUpdate() {
    if (!m_isStart || m_isPause) return;
    m_currTime += m_owner->GetDelatime(false);
    // The time is copied, and the end kept in a local, because an onEnd listener may call Start
    // again: onUpdate must still report the finished run's time, and that time must not fire
    // callbacks registered for the new run.
    const float time = m_currTime;
    bool ended = false;
    if (m_predicate && m_predicate()) {
        ended = true;
        End();
    }
    onUpdate.Invoke(this, time);
    if (!ended) m_callbacks.Fire(time);
}

void PredicateAction::SetTimeCallback(float percent, std::function<void(float)> callback) {
    m_callbacks.Add(percent, std::move(callback));
}

}  // namespace Module::SkillAction
