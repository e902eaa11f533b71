/*
 * Drives one task instance tree through start, tick, pause, stop and restart. Task code and end
 * handlers can call back into the runner at any point, so flags are set before such calls and
 * checked again after them. Replaced instances stay alive until the outermost call into tasks
 * returns.
 */
#include "engine/behaviour/BehaviorTree.h"

#include "engine/behaviour/TreeInstance.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

// While tasks run (a tick, awakes, ends, pauses) an instance that is replaced is kept aside and
// freed only once the outermost of those calls returned.
class BehaviorTree::Busy {
public:
    explicit Busy(BehaviorTree& runner) : runner_(runner) { ++runner_.busy_; }
    ~Busy() {
        if (--runner_.busy_ == 0) runner_.retired_.clear();
    }
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;

private:
    BehaviorTree& runner_;
};

BehaviorTree::BehaviorTree() = default;
BehaviorTree::~BehaviorTree() = default;

void BehaviorTree::Replace(std::unique_ptr<TreeInstance> next) {
    // Tasks of the old instance may still be on the call stack, so it is set aside. When nothing
    // is busy, the assignment below frees it directly.
    if (busy_ > 0 && instance_) retired_.push_back(std::move(instance_));
    instance_ = std::move(next);
}

void BehaviorTree::SetExternalBehavior(std::shared_ptr<ExternalBehaviorTree> tree) {
    if (tree == external_) return;
    // Stopping comes first so that the old tasks end and the end event is raised while the old
    // tree is still set.
    StopTree();
    Replace(nullptr);
    external_ = std::move(tree);
    // StopTree returns early for a tree that had already completed, so its end status is cleared
    // here.
    status_ = TaskStatus::Inactive;
    if (external_ && startWhenEnabled && isActiveAndEnabled()) EnableBehavior();
}

void BehaviorTree::EnableBehavior() {
    if (!external_) return;
    if (paused_) {
        paused_ = false;
        if (instance_) {
            const Busy busy(*this);
            instance_->Pause(false);
        }
        return;
    }
    if (!running_) StartTree(false);
}

void BehaviorTree::DisableBehavior(bool pause) {
    if (!running_) return;
    if (!pause) {
        StopTree();
        return;
    }
    if (paused_) return;
    paused_ = true;
    if (!instance_) return;
    if (ticking_) instance_->aborted = true;
    const Busy busy(*this);
    instance_->Pause(true);
}

void BehaviorTree::StartTree(bool resetValues) {
    if (!external_ || !external_->root()) return;
    const Busy busy(*this);
    if (!instance_ || resetValues) Replace(std::make_unique<TreeInstance>(*this, *external_));
    if (!instance_->root()) return;
    running_ = true;
    paused_ = false;
    restartPending_ = false;
    status_ = TaskStatus::Running;
    instance_->Awake();
}

void BehaviorTree::StopTree() {
    if (!running_) return;
    // Cleared before any task ends, so a nested StopTree from an end hook returns at once and the
    // event isn't raised twice.
    running_ = false;
    paused_ = false;
    restartPending_ = false;
    status_ = TaskStatus::Inactive;
    if (TreeInstance* tree = instance_.get()) {
        const Busy busy(*this);
        if (ticking_) tree->aborted = true;
        tree->EndAll();
    }
    RaiseEnd(TaskStatus::Inactive);
}

void BehaviorTree::RaiseEnd(TaskStatus status) {
    Guarded("BehaviorTree.onBehaviorEnd", [this, status] { onBehaviorEnd.Invoke(*this, status); });
}

bool BehaviorTree::TickCut() {
    // A pending destruction is turned into a stop, which also marks a ticking instance as aborted.
    if (!world().DestroyPending(this)) return false;
    StopTree();
    return true;
}

void BehaviorTree::Tick() {
    if (!running_ || paused_ || ticking_) return;
    const Busy busy(*this);
    if (restartPending_) {
        restartPending_ = false;
        if (resetValuesOnRestart) {
            Replace(std::make_unique<TreeInstance>(*this, *external_));
            TreeInstance* fresh = instance_.get();
            fresh->Awake();
            // Awake runs task code that may have stopped, paused or replaced the tree.
            if (instance_.get() != fresh || !running_ || paused_) return;
        }
    }
    TreeInstance* tree = instance_.get();
    if (!tree || !tree->root()) return;
    World& world = tree->world();
    if (world.DestroyPending(this)) {
        StopTree();
        return;
    }
    tree->aborted = false;
    ticking_ = true;
    ++ticks_;
    TreeTick tick(*tree, tree->aborted, world, ticks_);
    const TaskStatus s = tick.Run(*tree->root());
    ticking_ = false;
    // The aborted mark catches what the flags can't: a task that stops the tree and enables it
    // again leaves the same instance running, yet this tick's result must not count.
    if (tree->aborted || tree != instance_.get() || !running_ || paused_ || s == TaskStatus::Running) return;
    status_ = s;
    if (restartWhenComplete) {
        restartPending_ = true;
    } else {
        running_ = false;
    }
    // Raised last, when the state is settled, so a handler may stop the runner or give it another
    // tree.
    RaiseEnd(s);
}

void BehaviorTree::OnEnable() {
    // A paused tree resumes even when startWhenEnabled is off.
    if (paused_ || startWhenEnabled) EnableBehavior();
}

void BehaviorTree::OnDisable() { DisableBehavior(pauseWhenDisabled); }

void BehaviorTree::OnDestroy() { StopTree(); }

void BehaviorTree::Update() { Tick(); }

}  // namespace engine
