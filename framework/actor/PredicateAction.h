#pragma once
// A wait until a condition holds, tested once per update on the owner's time. Its progress is the
// time since the start, in seconds.
#include <functional>

#include "framework/actor/FrameCallbacks.h"
#include "framework/actor/ISkillAction.h"
#include "framework/actor/ISkillObject.h"

namespace Module::SkillAction {

class PredicateAction : public ISkillAction {
public:
    // The owner must outlive the action.
    PredicateAction(ISkillObject& owner, std::function<bool()> predicate);

    // Started, time 0.
    void Start() override;
    // Not started, frame callbacks dropped, raises onEnd.
    void End() override;
    // Not started, frame callbacks dropped, time 0; no event.
    void Break() override;
    void Pause() override { m_isPause = true; }
    void Continue() override { m_isPause = false; }
    // Not started nor paused; predicate and frame callbacks dropped.
    void Dispose() override;
    // While started and not paused: the time grows by the owner's delta; the predicate may end
    // it; onUpdate with the time (also in the update that ended it); then the due frame callback.
    void OnUpdate() override;
    void SetTimeCallback(float percent, std::function<void(float)> callback) override;

    bool isStart() const { return m_isStart; }
    bool isPause() const { return m_isPause; }
    float currTime() const { return m_currTime; }

private:
    std::function<bool()> m_predicate;
    bool m_isStart = false;
    bool m_isPause = false;
    float m_currTime = 0;
    FrameCallbacks m_callbacks;
    ISkillObject* m_owner;
};

}  // namespace Module::SkillAction
