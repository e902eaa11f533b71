#pragma once
// A small agent for the controller tests: it keeps its controllers in one list and drives them in
// the contract's order (create, birth, frames, death); its time and liveness are set by the test,
// and its diagnostic lines are kept formatted.
#include <memory>
#include <span>
#include <string>
#include <typeindex>
#include <vector>

#include "framework/actor/AgentCtrlList.h"
#include "framework/core/StringFormat.h"

namespace Module::Testing {

class TestAgent : public virtual IAgentObject {
public:
    // Appends a controller built with this owner and returns it.
    template <class T, class... A>
    T& Add(A&&... args) {
        return Adopt(std::make_unique<T>(*this, std::forward<A>(args)...));
    }
    // Appends a built controller and returns it.
    template <class T>
    T& Adopt(std::unique_ptr<T> ctrl) {
        return ctrls.Add(std::move(ctrl));
    }

    // Creation: OnCreat on each controller in list order.
    void Create() {
        station = InitStation::OnlyCreat;
        ctrls.OnCreat();
    }
    // Birth: Normal, OnTransform(level) on each, then OnBorn on each.
    void Born(int32_t level = 0) {
        station = InitStation::Normal;
        ctrls.OnTransform(level);
        ctrls.OnBorn();
    }
    // One frame: OnUpdate on each while Normal or PreDead.
    void Frame() {
        if (station != InitStation::Normal && station != InitStation::PreDead) return;
        ctrls.OnUpdate();
    }
    // Death: OnAgentDead on each, then PreDead.
    void Die() {
        ctrls.OnAgentDead();
        station = InitStation::PreDead;
    }

    // IAgentObject.
    InitStation initStation() const override { return station; }
    bool isAlive() const override { return station == InitStation::Normal && exists; }
    IAgentCtrl* GetAgentCtrlByType(std::type_index type) const override {
        return ctrls.Find(type);
    }

    // ILogObject.
    std::string logName() const override { return name; }
    bool isLog() const override { return true; }
    void LogFormat(std::string_view obj, std::span<const FormatArg> args) override {
        log.push_back(StringFormat::FormatList(obj, args.data(), args.size()));
    }
    void OnDrawGizmos() override {}
    void OnGUI() override {}

    // ITimeCtrl: delta and scale set by the test; 0 while paused unless ignorePause.
    float timeScale() const override { return scale; }
    float GetUnscaleDelatime(bool ignorePause) const override { return paused && !ignorePause ? 0.0f : delta; }
    float GetDelatime(bool ignorePause) const override { return GetUnscaleDelatime(ignorePause) * scale; }
    void SetTimescale(float value) override { scale = value; }
    std::shared_ptr<ITimeScaleTween> SetTimescale(float value, float) override {
        scale = value;
        return nullptr;
    }

    // ITransformBody.
    void OnTransform(int32_t index) override { level = index; }

    std::string name = "agent";
    InitStation station = InitStation::UnActive;
    bool exists = true;
    float delta = 0.1f;
    float scale = 1.0f;
    bool paused = false;
    int32_t level = -1;
    std::vector<std::string> log;
    AgentCtrlList ctrls;
};

}  // namespace Module::Testing
