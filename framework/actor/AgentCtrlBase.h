#pragma once
// The forwarding every controller does: it holds no clock, log or liveness of its own and answers
// its companion interfaces with its owner's, so a controller can stand wherever a time owner or
// log owner is expected (a clock's time owner, for instance).
//
//   logName, isLog, LogFormat, isAlive, timeScale, GetUnscaleDelatime, GetDelatime, SetTimescale,
//   GetAgentCtrl                                   the owner's
//   initStation                                    UnActive while this controller is paused,
//                                                  else the owner's
//   OnDrawGizmos, OnGUI, OnTransform and the life-cycle operations: empty unless overridden;
//   Pause and Continue set and clear the pause flag.
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>

#include "framework/actor/IAgentCtrl.h"

namespace Module {

class AgentCtrlBase : public IAgentCtrl {
public:
    // The owner must outlive the controller.
    explicit AgentCtrlBase(IAgentObject& agent) : m_agent(&agent) {}
    AgentCtrlBase(const AgentCtrlBase&) = delete;
    AgentCtrlBase& operator=(const AgentCtrlBase&) = delete;

    // Life cycle.
    void OnCreat() override {}
    void OnBorn() override {}
    void OnUpdate() override {}
    void Pause() override { m_isPause = true; }
    void Continue() override { m_isPause = false; }
    void OnAgentDead() override {}
    void OnDestroy() override {}

    // IAgentObject.
    InitStation initStation() const override { return m_isPause ? InitStation::UnActive : m_agent->initStation(); }
    bool isAlive() const override { return m_agent->isAlive(); }
    IAgentCtrl* GetAgentCtrlByType(std::type_index type) const override { return m_agent->GetAgentCtrlByType(type); }

    // ILogObject.
    std::string logName() const override { return m_agent->logName(); }
    bool isLog() const override { return m_agent->isLog(); }
    void LogFormat(std::string_view obj, std::span<const FormatArg> args) override { m_agent->LogFormat(obj, args); }
    void OnDrawGizmos() override {}
    void OnGUI() override {}

    // ITimeCtrl.
    float timeScale() const override { return m_agent->timeScale(); }
    float GetUnscaleDelatime(bool ignorePause) const override { return m_agent->GetUnscaleDelatime(ignorePause); }
    float GetDelatime(bool ignorePause) const override { return m_agent->GetDelatime(ignorePause); }
    void SetTimescale(float timeScale) override { m_agent->SetTimescale(timeScale); }
    std::shared_ptr<ITimeScaleTween> SetTimescale(float timeScale, float time) override {
        return m_agent->SetTimescale(timeScale, time);
    }

    // ITransformBody.
    void OnTransform(int32_t) override {}

    // This controller's own pause flag.
    bool isPause() const { return m_isPause; }

protected:
    void SetPause(bool pause) { m_isPause = pause; }
    IAgentObject& agent() const { return *m_agent; }

private:
    IAgentObject* m_agent;
    bool m_isPause = false;
};

}  // namespace Module
