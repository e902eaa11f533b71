/*
 * Checks how a controller and its owner work together, with TestAgent as the owner. A controller
 * reads its name, time and life state from the owner and adds a pause of its own; the owner passes
 * its life-cycle calls on to its controllers and finds one by class. RecordingCtrl writes those
 * calls into a list that several controllers share, so the order between them can be compared as
 * well. The last tests poll AgentArgs on its own, without an agent.
 */
#include "framework/actor/AgentCtrlBase.h"

#include <gtest/gtest.h>

#include "framework/actor/AgentArgs.h"
#include "TestAgent.h"
#include "framework/time/Clock.h"

namespace Module {
namespace {

using Testing::TestAgent;

// A controller that records its life-cycle calls into a shared list.
class RecordingCtrl : public AgentCtrlBase {
public:
    // Only the address of the list is kept, so the list must be alive whenever a life-cycle call
    // arrives. The tag tells apart controllers that write to the same list.
    RecordingCtrl(IAgentObject& owner, std::vector<std::string>& calls, std::string tag)
        : AgentCtrlBase(owner), m_calls(&calls), m_tag(std::move(tag)) {}
    void OnCreat() override { Note("OnCreat"); }
    void OnBorn() override { Note("OnBorn"); }
    void OnUpdate() override { Note("OnUpdate"); }
    void OnAgentDead() override { Note("OnAgentDead"); }
    void OnTransform(int32_t index) override { Note("OnTransform " + std::to_string(index)); }

private:
    void Note(const std::string& what) { m_calls->push_back(m_tag + "." + what); }
    std::vector<std::string>* m_calls;
    std::string m_tag;
};

// Adds no behaviour; it exists to be a different class from its base in the lookup test.
class DerivedCtrl : public RecordingCtrl {
public:
    using RecordingCtrl::RecordingCtrl;
};

// A plain controller with the base behaviour, not related to RecordingCtrl.
class OtherCtrl : public AgentCtrlBase {
public:
    using AgentCtrlBase::AgentCtrlBase;
};

TEST(AgentCtrlBase, ForwardsLogTimeAndLifeToTheOwner) {
    TestAgent agent;
    agent.name = "boss";
    agent.delta = 0.2f;
    agent.scale = 0.5f;
    auto& ctrl = agent.Add<OtherCtrl>();
    agent.Create();
    agent.Born();

    EXPECT_EQ(ctrl.logName(), "boss");
    EXPECT_TRUE(ctrl.isLog());
    EXPECT_TRUE(ctrl.isAlive());
    EXPECT_EQ(ctrl.initStation(), InitStation::Normal);
    EXPECT_FLOAT_EQ(ctrl.timeScale(), 0.5f);
    EXPECT_FLOAT_EQ(ctrl.GetUnscaleDelatime(false), 0.2f);
    // The scaled time is 0.2 * 0.5 = 0.1, while the unscaled call above leaves the factor out.
    EXPECT_FLOAT_EQ(ctrl.GetDelatime(false), 0.1f);
    agent.paused = true;
    EXPECT_FLOAT_EQ(ctrl.GetDelatime(false), 0.0f);
    // Passing true asks for the time in spite of the pause, so the scaled 0.1 comes back where
    // false gives 0.
    EXPECT_FLOAT_EQ(ctrl.GetDelatime(true), 0.1f);
    // The controller keeps no scale of its own: the new value lands in the agent.
    ctrl.SetTimescale(2.0f);
    EXPECT_FLOAT_EQ(agent.scale, 2.0f);

    LogFormat(ctrl, "{0} 开始释放技能 {1}", ctrl.logName(), "Strike");
    ASSERT_EQ(agent.log.size(), 1u);
    EXPECT_EQ(agent.log[0], "boss 开始释放技能 Strike");

    // The agent's station is left as it was; a missing owner alone is enough to end the
    // controller's life.
    agent.exists = false;
    EXPECT_FALSE(ctrl.isAlive());
}

TEST(AgentCtrlBase, APausedControllerIsUnActiveUntilItContinues) {
    TestAgent agent;
    auto& ctrl = agent.Add<OtherCtrl>();
    agent.Create();
    agent.Born();
    ctrl.Pause();
    EXPECT_EQ(ctrl.initStation(), InitStation::UnActive);
    EXPECT_TRUE(ctrl.isPause());
    // The controller's own pause hides the owner's station, even when that changes in the
    // meantime. Continue restores no saved station but shows the current one, PreDead and not
    // Normal.
    agent.station = InitStation::PreDead;
    EXPECT_EQ(ctrl.initStation(), InitStation::UnActive);
    ctrl.Continue();
    EXPECT_EQ(ctrl.initStation(), InitStation::PreDead);
}

TEST(AgentCtrlBase, GetAgentCtrlMatchesTheExactClassFromOwnerAndSiblings) {
    TestAgent agent;
    std::vector<std::string> calls;
    auto& derived = agent.Add<DerivedCtrl>(calls, "d");
    auto& other = agent.Add<OtherCtrl>();
    auto& plain = agent.Add<RecordingCtrl>(calls, "r");

    EXPECT_EQ(agent.GetAgentCtrl<OtherCtrl>(), &other);
    EXPECT_EQ(derived.GetAgentCtrl<OtherCtrl>(), &other);
    EXPECT_EQ(other.GetAgentCtrl<DerivedCtrl>(), &derived);
    // The exact class only: the RecordingCtrl is the third, not the DerivedCtrl before it.
    EXPECT_EQ(agent.GetAgentCtrl<RecordingCtrl>(), &plain);
    // A base class or interface finds nothing, although all three controllers derive from it,
    // because none is exactly of that class.
    EXPECT_EQ(agent.GetAgentCtrl<AgentCtrlBase>(), nullptr);
    EXPECT_EQ(agent.GetAgentCtrl<IAgentCtrl>(), nullptr);
}

TEST(AgentCtrlBase, TheOwnerDrivesItsControllersInListOrder) {
    TestAgent agent;
    std::vector<std::string> calls;
    agent.Add<RecordingCtrl>(calls, "a");
    agent.Add<RecordingCtrl>(calls, "b");
    agent.Create();
    // The index 1 reaches both controllers as OnTransform before either of them gets OnBorn.
    agent.Born(1);
    agent.Frame();
    agent.Die();
    agent.Frame();
    agent.station = InitStation::Dead;
    agent.Frame();
    const std::vector<std::string> expected{
        "a.OnCreat",     "b.OnCreat",     "a.OnTransform 1", "b.OnTransform 1", "a.OnBorn",
        "b.OnBorn",      "a.OnUpdate",    "b.OnUpdate",      "a.OnAgentDead",   "b.OnAgentDead",
        "a.OnUpdate",    "b.OnUpdate"};
    // Three frames give two rounds of OnUpdate: the frame after Die still updates the controllers,
    // the one at station Dead does not.
    EXPECT_EQ(calls, expected);
}

TEST(AgentCtrlBase, AControllerServesAsAClocksTimeOwner) {
    TestAgent agent;
    auto& ctrl = agent.Add<OtherCtrl>();
    agent.delta = 0.25f;
    agent.scale = 2.0f;
    Clock clock(10.0f);
    clock.SetOwner(&ctrl);
    // The clock takes the controller's scaled time: 0.25 * 2 = 0.5.
    EXPECT_FLOAT_EQ(clock.GetDelatime(), 0.5f);
}

TEST(AgentArgs, AFalseListenerKeepsTheCallbackArmedThenItFiresOnce) {
    int fired = 0;
    bool ready = false;
    AgentArgs<float> args(0.5f, [&] { return ready; }, [&] { ++fired; });
    args.OnUpdate();
    EXPECT_EQ(fired, 0);
    EXPECT_TRUE(static_cast<bool>(args.listener));
    ready = true;
    // The first true answer fires the callback and clears both functions, so the second call finds
    // nothing left to ask or fire. The value stays.
    args.OnUpdate();
    args.OnUpdate();
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(static_cast<bool>(args.listener));
    EXPECT_FALSE(static_cast<bool>(args.callback));
    EXPECT_FLOAT_EQ(args.value, 0.5f);
}

TEST(AgentArgs, AListenerWithoutCallbackIsDisarmedOnItsFirstTrue) {
    int asked = 0;
    // The listener counts its own calls and is true from the first one, so a count of 1 after two
    // updates proves that it was dropped.
    AgentArgs<int> args(3, [&] { return ++asked > 0; }, nullptr);
    args.OnUpdate();
    args.OnUpdate();
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(static_cast<bool>(args.listener));
}

}  // namespace
}  // namespace Module
