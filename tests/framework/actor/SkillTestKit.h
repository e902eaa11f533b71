#pragma once
// A skill owner for the controller tests, a skill kind whose chain and cool-down are authored as
// text ("A" a hand-ended action named A, "time:0.5" a time action, "pred" a condition wait on the
// owner's flag, "anim" a stand-in animation action whose break reports back at once), and one
// event list where the skill's hooks, its station events, the release callbacks and the owner's
// log lines meet in the order they happen.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "TestAgent.h"
#include "framework/actor/IActiveSkill.h"
#include "framework/actor/IPassiveSkill.h"
#include "framework/actor/ITimelineSkillObject.h"
#include "framework/actor/PredicateAction.h"
#include "framework/actor/Skill.h"
#include "framework/actor/SkillCtrl.h"
#include "framework/actor/SkillRegistry.h"
#include "framework/actor/TimeAction.h"
#include "framework/core/StringFormat.h"
#include "framework/time/Clock.h"

namespace Module::Testing {

class TestSkillAgent : public TestAgent, public virtual ITimelineSkillObject {
public:
    // Appends a controller built with this owner (in its skill-owner role) and returns it.
    template <class T, class... A>
    T& Add(A&&... args) {
        return Adopt(std::make_unique<T>(static_cast<ITimelineSkillObject&>(*this), std::forward<A>(args)...));
    }

    // ILogObject: log lines join the event list.
    void LogFormat(std::string_view obj, std::span<const FormatArg> args) override {
        events.push_back("log " + StringFormat::FormatList(obj, args.data(), args.size()));
    }

    // ISwitchEventObject, IAssailant.
    Delegate<>& onSwitchStation() override { return switchStation; }
    bool SwitchTarget(ITarget*) override { return false; }

    // ISkillObject.
    bool canReleaseSkill() const override { return willing && isAlive(); }
    float stopMoveDistance() const override { return 1.5f; }
    void OnSkillLoad(Skill& skill) override { events.push_back("load " + skill.name()); }
    void OnSkillUnLoad(Skill& skill) override { events.push_back("unload " + skill.name()); }
    std::vector<std::shared_ptr<Skill>> GetSkills(int32_t index) override { return levels[index]; }
    IActiveSkill* RefreshReadySkill() override {
        if (ready) return ready;
        auto* ctrl = GetAgentCtrl<SkillCtrl>();
        if (!ctrl) return nullptr;
        for (const auto& skill : ctrl->allSkill())
            if (auto* active = dynamic_cast<IActiveSkill*>(skill.get())) return active;
        return nullptr;
    }

    // ITimelineSkillObject.
    engine::PlayableDirector* timeLinePlayer() const override { return director; }

    Delegate<> switchStation;
    bool willing = true;
    bool predicateReady = false;
    IActiveSkill* ready = nullptr;
    engine::PlayableDirector* director = nullptr;
    std::map<int32_t, std::vector<std::shared_ptr<Skill>>> levels;
    std::vector<std::string> events;
};

// An action ended by the test.
class ManualAction : public ISkillAction {
public:
    ManualAction(std::string name, std::vector<std::string>& events) : name(std::move(name)), m_events(&events) {}
    void Start() override { Note("Start"); }
    void End() override { onEnd.Invoke(this); }
    void Break() override { Note("Break"); }
    void Pause() override { Note("Pause"); }
    void Continue() override { Note("Continue"); }
    void Dispose() override { Note("Dispose"); }
    void OnUpdate() override { onUpdate.Invoke(this, 0.5f); }
    void SetTimeCallback(float, std::function<void(float)>) override {}

    const std::string name;

private:
    void Note(const char* what) { m_events->push_back(name + "." + what); }
    std::vector<std::string>* m_events;
};

// Stands in for an animation action: its break breaks the animation, which reports back to the
// skill controller at once.
class AnimStandIn : public ManualAction {
public:
    AnimStandIn(ISkillObject& owner, std::vector<std::string>& events) : ManualAction("anim", events), m_owner(&owner) {}
    void Break() override {
        ManualAction::Break();
        if (auto* ctrl = m_owner->GetAgentCtrl<SkillCtrl>()) ctrl->BreakSkill(BreakSkillFlag::WithAnimation);
    }

private:
    ISkillObject* m_owner;
};

// The skill kind of the tests.
class ChainSkill : public Skill, public IActiveSkill {
public:
    std::vector<std::string> chain;
    std::string cdKind;  // "", "manual" or "time:<seconds>"

    int32_t weight() const override { return 1; }

    void OnLoadToOwner(ISkillObject& owner) override {
        Skill::OnLoadToOwner(owner);
        auto& agent = dynamic_cast<TestSkillAgent&>(owner);
        m_events = &agent.events;
        for (const std::string& step : chain) PushAction(Make(step, agent));
        if (!cdKind.empty()) cd(Make(cdKind == "manual" ? "cd" : cdKind, agent));
        onStationChanged.Add([this](bool active, SkillStation station) {
            Note(std::string("station ") + (active ? "true " : "false ") + EnumToString(station));
        });
    }

protected:
    void OnRelesePrepare() override { Note("OnRelesePrepare"); }
    void OnReleaseStart() override { Note("OnReleaseStart"); }
    void OnActionEnter(ISkillAction* a) override { Note("OnActionEnter " + Name(a)); }
    void OnActionEnd(ISkillAction* a) override { Note("OnActionEnd " + Name(a)); }
    void OnReleaseEnd(bool complete) override { Note(std::string("OnReleaseEnd ") + (complete ? "true" : "false")); }
    void OnCdStart() override { Note("OnCdStart"); }
    void OnCdEnd() override { Note("OnCdEnd"); }
    void OnBreak(bool withAnimation) override { Note(std::string("OnBreak ") + (withAnimation ? "true" : "false")); }
    void OnDispose() override { Note("OnDispose"); }

private:
    static std::unique_ptr<ISkillAction> Make(const std::string& step, TestSkillAgent& agent) {
        if (step.rfind("time:", 0) == 0) return std::make_unique<SkillAction::TimeAction>(std::stof(step.substr(5)), agent);
        if (step == "pred")
            return std::make_unique<SkillAction::PredicateAction>(agent, [&agent] { return agent.predicateReady; });
        if (step == "anim") return std::make_unique<AnimStandIn>(agent, agent.events);
        return std::make_unique<ManualAction>(step, agent.events);
    }
    std::string Name(ISkillAction* a) const {
        if (auto* manual = dynamic_cast<ManualAction*>(a)) return manual->name;
        return a ? "action" : "none";
    }
    void Note(std::string what) {
        if (m_events) m_events->push_back(std::move(what));
    }
    std::vector<std::string>* m_events = nullptr;
};

// A passive kind.
class PassiveSkill : public ChainSkill, public IPassiveSkill {};

inline void RegisterTestSkills() {
    SkillRegistry::Register<ChainSkill>("ChainSkill").Field("chain", &ChainSkill::chain).Field("cdKind", &ChainSkill::cdKind);
    SkillRegistry::Register<PassiveSkill>("PassiveSkill").Field("chain", &ChainSkill::chain);
}

// A ChainSkill asset.
inline std::shared_ptr<Skill> ChainAsset(std::vector<std::string> chain, std::string cdKind) {
    auto asset = std::make_shared<ChainSkill>();
    asset->chain = std::move(chain);
    asset->cdKind = std::move(cdKind);
    return asset;
}

}  // namespace Module::Testing
