#pragma once
// BehaviorTree: the runner component. It runs one external tree, one tick per frame in its
// update hook, on its own task instances.
//
// - Starting (EnableBehavior, or enabling the component with startWhenEnabled) makes the task
//   instances when there are none (OnAwake on each) and runs the tree from its root at the next
//   update. Disabling the component pauses the tree when pauseWhenDisabled, else stops it.
// - A tick runs the root: a sequence or selector goes on to its next child in the same tick when
//   a child finishes; a parallel ends at its first failing child or when every child succeeded; a
//   repeater starts its child at most once per tick.
// - When the root finishes, onBehaviorEnd(runner, status) is raised; with restartWhenComplete the
//   tree starts again at the next tick, on the same task instances (fields as they are) or, with
//   resetValuesOnRestart, on new ones. Without it the runner rests with the end status.
// - Stopping (DisableBehavior(false), a new external tree, destruction) ends the running tasks,
//   children first, and raises onBehaviorEnd(runner, Inactive). Pausing (DisableBehavior(true))
//   sends OnPause(true) and keeps every task as it is; EnableBehavior resumes (OnPause(false)).
// - A stop, a pause, a new external tree or the destruction of the runner's object asked for from
//   inside a tick ends that tick at once: the old tree's running tasks get OnEnd (a pause keeps
//   them), the old instances live until the tick unwinds, and the new tree first ticks at the
//   next update.
// - A runner on an inactive object does not tick. A throwing task is logged and fails.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/behaviour/ExternalBehaviorTree.h"
#include "engine/behaviour/TaskStatus.h"
#include "engine/core/Behaviour.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class TreeInstance;

class BehaviorTree final : public Behaviour {
public:
    BehaviorTree();
    ~BehaviorTree() override;

    // Settings (as authored).
    bool startWhenEnabled = true;
    bool pauseWhenDisabled = false;
    bool restartWhenComplete = false;
    bool resetValuesOnRestart = false;

    // The tree it runs (null: none).
    const std::shared_ptr<ExternalBehaviorTree>& externalBehavior() const { return external_; }
    // A different tree stops the running one (see above) and drops its task instances; the new
    // tree starts at once when the runner is active and enabled and startWhenEnabled is set.
    void SetExternalBehavior(std::shared_ptr<ExternalBehaviorTree> tree);

    // Starts the tree, or resumes it when paused. Nothing without a tree.
    void EnableBehavior();
    // Pauses (pause) or stops the tree.
    void DisableBehavior(bool pause = false);

    // Running while started or paused; the end status after a completion; Inactive otherwise.
    TaskStatus ExecutionStatus() const { return status_; }
    bool isPaused() const { return paused_; }
    // The running instances (null before the first start and after a new tree).
    TreeInstance* instance() const { return instance_.get(); }
    // Ticks run so far.
    int64_t tickCount() const { return ticks_; }

    // Raised when a started tree ends: completed (Success, Failure) or stopped (Inactive).
    UIEvent<BehaviorTree&, TaskStatus> onBehaviorEnd;

    // One tick now (what the update hook does).
    void Tick();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    friend class TreeTick;
    void StartTree(bool resetValues);
    void StopTree();
    void RaiseEnd(TaskStatus status);
    // True when the running tick must end: a stop or pause was asked for, or the object is being
    // destroyed (which stops the tree first).
    bool TickCut();

    class Busy;
    // Makes `next` the instance; the old one is kept aside while tasks run.
    void Replace(std::unique_ptr<TreeInstance> next);

    std::shared_ptr<ExternalBehaviorTree> external_;
    std::unique_ptr<TreeInstance> instance_;
    std::vector<std::unique_ptr<TreeInstance>> retired_;
    int32_t busy_ = 0;
    TaskStatus status_ = TaskStatus::Inactive;
    bool running_ = false;       // started and not stopped or completed
    bool paused_ = false;
    bool restartPending_ = false;
    bool ticking_ = false;
    int64_t ticks_ = 0;
};

}  // namespace engine
