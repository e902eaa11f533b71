/*
 * Drives one run as a loop over level nodes. StartBattle leads into OnRestart, which picks the
 * first node and enters it; entering broadcasts to the systems, queues loading steps and begins
 * the chain. Reported tags advance the chain, and its completion handlers start the fight, request
 * a save or leave the run. Level events come in through TryNextNode, which either loses the run or
 * moves on through SkipNode to another node or to the win. The flag isResult closes this loop:
 * once it is set, further events, node entries and results are ignored until OnRestart resets it.
 */
#include "game/level/BattleProcedure.h"

#include "engine/core/FrameProfile.h"
#include "framework/audio/AudioPlay.h"
#include "framework/core/ExtendUtil.h"
#include "framework/core/GameDebug.h"
#include "framework/core/StringFormat.h"
#include "framework/data/LocalSave.h"
#include "framework/data/LocalSaveFile.h"
#include "framework/events/EventCenter.h"
#include "framework/native/Analytics.h"
#include "framework/native/AnalyticsType.h"
#include "framework/time/TimeHelper.h"
#include "framework/ui/CommonPopup.h"
#include "game/level/EventKey.h"
#include "game/level/TaskNode.h"

namespace Game {
namespace {

// A step of the chain with the tag its system reports when it is done.
class TaggedStep final : public Module::RunTimeAction {
public:
    TaggedStep(std::shared_ptr<Module::RunTimeAction> step, std::string tag)
        : m_step(std::move(step)), m_tag(std::move(tag)) {}
    void BeginAction() override { m_step->BeginAction(); }
    // Marks both the wrapper and the wrapped step as complete: the sequence holds the wrapper,
    // while the system that made the step may hold the inner one.
    void Complete() override {
        RunTimeAction::Complete();
        m_step->Complete();
    }
    const std::string& tag() const { return m_tag; }

private:
    std::shared_ptr<Module::RunTimeAction> m_step;
    std::string m_tag;
};

void Report(Module::AnalyticsType type, std::string_view target, const Mission* mission) {
    Module::Analytics::SendEvent(static_cast<int32_t>(type), target, mission ? mission->id() : 0);
}

}  // namespace

BattleProcedure::BattleProcedure(Mission* runMission, std::function<void()> onFight)
    : mission(runMission), callback(std::move(onFight)) {}

// The popup handler captures this procedure, so it has to go before the object does. The list is
// emptied before the member destructors free the owned systems, so no pointer in it outlives its
// system.
BattleProcedure::~BattleProcedure() {
    Module::CommonPopup::onPopup.Clear();
    battleCtrl.clear();
}

void BattleProcedure::Call(const std::function<void()>& hook) const {
    if (hook) hook();
}

void BattleProcedure::BattlePrepare(EnterNodeType type) {
    enterType = type;
    RunMethod([&](IBattleEvent& system) { system.BattlePrepare(type); });
}

void BattleProcedure::StartBattle(EnterNodeType type) {
    Report(Module::AnalyticsType::GameStart, "", mission);
    Module::EventCenter::Dispatch(EventKey::EnterBattle);
    Module::CommonPopup::onPopup.Clear();
    // The handler looks the hook up when a popup shows or hides, so hooks set after this point
    // still take effect.
    Module::CommonPopup::onPopup.Add([this](bool shown) {
        const auto& hook = shown ? m_hooks.pause : m_hooks.resume;
        if (hook) hook(PopupKey);
    });
    RunMethod([&](IBattleEvent& system) { system.StartBattle(type); });
    OnRestart(type);
}

void BattleProcedure::OnRestart(EnterNodeType type) {
    isResult = false;
    gameTime = 0.0f;
    if (type != EnterNodeType::Restart) {
        // Written raw, without the mission prefix; missing, empty or not a number: 0.
        const auto saved = Module::LocalSaveFile::GetString(Module::LocalSave::savePath, GameTimeKey);
        if (saved) gameTime = Module::ExtendUtil::TryParseFloat(*saved).value_or(0.0f);
    }
    finishAction.Clear();
    m_onComplete.clear();
    // Registered before the node is entered, because entering begins the chain that runs it. The
    // lambda reads currentNode when the chain completes, not now.
    OnChainComplete([this] { OnStartFight(currentNode); });
    currentNode = graph() ? graph()->GetFirstNode() : nullptr;
    RunMethod([&](IBattleEvent& system) { system.OnRestart(type); });
    if (!currentNode) {
        // Nothing to start or resume at (a saved run with no running node): leave, keeping the save.
        Module::GameDebug::LogErrorFormat("BattleProcedure: mission {0} has no node to run", mission ? mission->id() : 0);
        if (m_hooks.exitBattle) m_hooks.exitBattle(OutGameStation::Break);
        return;
    }
    OnNodeEnter(currentNode, type);
}

void BattleProcedure::OnNodeExit(NodeBase* node) { RunMethod([&](IBattleEvent& system) { system.OnNodeExit(node); }); }

// Systems hear of the node before SortAction runs, so steps they prepare in response can still be
// queued. The save handler is added only for NextNode and SkipNode, so a restarted or resumed run
// does not save on its first entry. BeginChain comes last, since it may run the handlers at once
// when no step is queued.
void BattleProcedure::OnNodeEnter(NodeBase* node, EnterNodeType type) {
    if (isResult) return;
    Report(Module::AnalyticsType::StartNode, node ? node->name() : std::string(), mission);
    Module::EventCenter::Dispatch(EventKey::OnNodeEnter, node);
    RunMethod([&](IBattleEvent& system) { system.OnNodeEnter(node, type); });
    SortAction();
    if (type == EnterNodeType::NextNode || type == EnterNodeType::SkipNode) OnChainComplete([this] { Call(m_hooks.save); });
    BeginChain();
}

void BattleProcedure::OnStartFight(NodeBase* node) {
    RunMethod([&](IBattleEvent& system) { system.OnStartFight(node); });
    if (callback) callback();
    isStartFight = true;
}

void BattleProcedure::OnPlayerDead() { RunMethod([](IBattleEvent& system) { system.OnPlayerDead(); }); }

void BattleProcedure::OnTaskResult(bool result) {
    if (isResult) return;
    Module::AudioPlay::StopPlayBGM();
    // Set before the broadcast, so a system that raises another level event from its OnTaskResult
    // cannot decide the run twice. It also stops gameTime in OnUpdate.
    isResult = true;
    if (result && mission) mission->Complete(gameTime);
    RunMethod([&](IBattleEvent& system) { system.OnTaskResult(result); });
    SortResultAction(mission, result);
    OnChainComplete([this, result] {
        if (m_hooks.exitBattle) m_hooks.exitBattle(result ? OutGameStation::Win : OutGameStation::Fail);
    });
    Report(Module::AnalyticsType::GameEnd, "", mission);
    BeginChain();
}

void BattleProcedure::OnContinue() {
    isPause = false;
    RunMethod([](IBattleEvent& system) { system.OnContinue(); });
}

void BattleProcedure::OnPause() {
    isPause = true;
    Module::EventCenter::Dispatch(EventKey::OnPause);
    RunMethod([](IBattleEvent& system) { system.OnPause(); });
}

// Emptying the list makes GetCtrl return null and ends later broadcasts, but owned systems stay
// alive in m_owned until the procedure is destroyed.
void BattleProcedure::ExitBattle(OutGameStation station) {
    RunMethod([&](IBattleEvent& system) { system.ExitBattle(station); });
    battleCtrl.clear();
}

void BattleProcedure::Save() {
    if (MissionGraph* level = graph()) {
        for (NodeBase* node : level->levelNodes())
            if (auto* task = dynamic_cast<TaskNode*>(node)) Module::LocalSave::Write(*task);
    }
    const std::string path(Module::LocalSave::savePath);
    Module::LocalSaveFile::SetString(path, {MissionGroup, BattleMissionKey, std::to_string(mission ? mission->id() : 0)});
    Module::LocalSaveFile::SetString(path, {MissionGroup, GameTimeKey, Module::StringFormat::Format("{0}", gameTime)});
    RunMethod([](IBattleEvent& system) { system.Save(); });
}

// Play time stands still during a pause and after the result, yet the systems are updated in both
// cases and must check for themselves. The loops go by index because a system may append another
// one during its update, which would invalidate iterators.
void BattleProcedure::OnUpdate() {
    if (!isResult && !isPause) gameTime += Module::TimeHelper::deltaTime();
    if (!engine::FrameProfile::enabled()) {
        for (size_t i = 0; i < battleCtrl.size(); ++i) battleCtrl[i]->OnUpdate();
        return;
    }
    for (size_t i = 0; i < battleCtrl.size(); ++i) {
        engine::FrameProfile::Scope part(ProfileName(i));
        battleCtrl[i]->OnUpdate();
    }
}

SaveStation BattleProcedure::GetSaveStation(int32_t, int32_t, int32_t) const { return SaveStation::None; }

void BattleProcedure::TryNextNode(PredicateType predicate, const std::vector<std::string>& args) {
    if (predicate == PredicateType::AlwayTrue || predicate == PredicateType::AlwayFalse) {
        // They serve skipping a node; as an event AlwayTrue would also match every fail predicate.
        Module::GameDebug::LogErrorFormat("BattleProcedure: {0} is no level event", Module::EnumToString(predicate));
        return;
    }
    if (isResult || !currentNode) return;
    // Failure is tested first, so an event that matches both the fail predicate and a next node
    // loses the run.
    if (currentNode->IsFail(predicate, args)) {
        OnTaskResult(false);
        return;
    }
    SkipNode(predicate, EnterNodeType::NextNode, args);
}

void BattleProcedure::SkipNode(PredicateType predicate, EnterNodeType type, const std::vector<std::string>& args) {
    if (isResult || !currentNode) return;
    NodeBase* next = currentNode->TryGetNextNode(predicate, args);
    if (!next) return;
    // The exit is broadcast while currentNode is still the old node. For a task node, RunningNode
    // and the change of currentNode then come before OnNodeEnter, so systems that handle the entry
    // already see the new node.
    OnNodeExit(currentNode);
    if (dynamic_cast<TaskEnd*>(next)) {
        OnTaskResult(true);
    } else if (auto* task = dynamic_cast<TaskNode*>(next)) {
        task->RunningNode();
        currentNode = task;
        OnNodeEnter(task, type);
    } else {
        Module::GameDebug::LogErrorFormat("node出错: {0}", next->name());
    }
}

IBattleEvent* BattleProcedure::AppendCtrl(std::unique_ptr<IBattleEvent> system) {
    if (!system) return nullptr;
    m_owned.push_back(std::move(system));
    battleCtrl.push_back(m_owned.back().get());
    return battleCtrl.back();
}

// The caller keeps ownership, and the system must stay alive until ExitBattle or the destructor
// empties the list.
void BattleProcedure::AppendCtrl(IBattleEvent* system) {
    if (system) battleCtrl.push_back(system);
}

void BattleProcedure::AddAction(std::shared_ptr<Module::RunTimeAction> step, std::string tag) {
    if (step) finishAction.Add(std::make_shared<TaggedStep>(std::move(step), std::move(tag)));
}

std::string BattleProcedure::runningTag() const {
    // The cast gives null when no step runs, which covers the idle case without a separate check.
    const auto* step = dynamic_cast<const TaggedStep*>(finishAction.run());
    return step ? step->tag() : std::string();
}

// With "A" running and "B" queued, reporting "B" is logged and returns false; reporting "A" raises
// onStepEnded with "A" and then begins "B".
bool BattleProcedure::NextFinishAction(const std::string& tag) {
    const auto* step = dynamic_cast<const TaggedStep*>(finishAction.run());
    if (!step || step->tag() != tag) {
        Module::GameDebug::LogErrorFormat("BattleProcedure: \"{0}\" is not the running step ({1})", tag,
                                          step ? step->tag() : std::string("none"));
        return false;
    }
    if (!onStepEnded.Empty()) onStepEnded.Invoke(tag);
    Step();
    return true;
}

void BattleProcedure::BeginChain() {
    if (finishAction.run()) return;  // the new steps wait behind the running one
    Step();
}

void BattleProcedure::Step() {
    finishAction.NextAction();
    // Completed: the sequence has cleared itself; the handlers run now, so what they queue stays.
    if (finishAction.run() || finishAction.count() != 0 || m_onComplete.empty()) return;
    // The handlers are moved out before they run because one may enter a node or queue a new
    // chain. Whatever it registers lands in the emptied member and waits for the next completion
    // instead of changing the vector being iterated.
    std::vector<std::function<void()>> handlers = std::move(m_onComplete);
    m_onComplete.clear();
    for (const auto& handler : handlers) handler();
}

}  // namespace Game
