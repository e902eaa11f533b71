#include "engine/behaviour/BehaviorTree.h"

#include "engine/behaviour/TreeInstance.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

BehaviorTree::BehaviorTree() = default;
BehaviorTree::~BehaviorTree() = default;

void BehaviorTree::SetExternalBehavior(std::shared_ptr<ExternalBehaviorTree> tree) {
    if (tree == external_) return;
    StopTree();
    // A tick in progress keeps its own hold on the old instances until it unwinds.
    instance_.reset();
    external_ = std::move(tree);
    status_ = TaskStatus::Inactive;
    if (external_ && startWhenEnabled && isActiveAndEnabled()) EnableBehavior();
}

void BehaviorTree::EnableBehavior() {
    if (!external_) return;
    if (paused_) {
        paused_ = false;
        if (instance_) instance_->Pause(false);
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
    if (ticking_ && instance_) instance_->aborted = true;
    if (instance_) instance_->Pause(true);
}

void BehaviorTree::StartTree(bool resetValues) {
    if (!external_ || !external_->root()) return;
    if (!instance_ || resetValues) instance_ = std::make_shared<TreeInstance>(*this, *external_);
    if (!instance_->root()) return;
    running_ = true;
    paused_ = false;
    restartPending_ = false;
    status_ = TaskStatus::Running;
    const std::shared_ptr<TreeInstance> keep = instance_;
    keep->Awake();
}

void BehaviorTree::StopTree() {
    if (!running_) return;
    running_ = false;
    paused_ = false;
    restartPending_ = false;
    status_ = TaskStatus::Inactive;
    const std::shared_ptr<TreeInstance> keep = instance_;
    if (keep) {
        if (ticking_) keep->aborted = true;
        keep->EndAll();
    }
    RaiseEnd(TaskStatus::Inactive);
}

void BehaviorTree::RaiseEnd(TaskStatus status) {
    Guarded("BehaviorTree.onBehaviorEnd", [this, status] { onBehaviorEnd.Invoke(*this, status); });
}

bool BehaviorTree::TickCut() {
    if (!world().DestroyPending(this)) return false;
    StopTree();
    return true;
}

void BehaviorTree::Tick() {
    if (!running_ || paused_ || ticking_) return;
    if (restartPending_) {
        restartPending_ = false;
        if (resetValuesOnRestart) {
            instance_ = std::make_shared<TreeInstance>(*this, *external_);
            const std::shared_ptr<TreeInstance> fresh = instance_;
            fresh->Awake();
            if (instance_ != fresh || !running_ || paused_) return;
        }
    }
    const std::shared_ptr<TreeInstance> keep = instance_;
    if (!keep || !keep->root() || TickCut()) return;
    keep->aborted = false;
    ticking_ = true;
    ++ticks_;
    TreeTick tick(*keep, ticks_);
    const TaskStatus s = tick.Run(*keep->root());
    ticking_ = false;
    if (keep->aborted || keep != instance_ || !running_ || paused_ || s == TaskStatus::Running) return;
    status_ = s;
    if (restartWhenComplete) {
        restartPending_ = true;
    } else {
        running_ = false;
    }
    RaiseEnd(s);
}

void BehaviorTree::OnEnable() {
    if (paused_ || startWhenEnabled) EnableBehavior();
}

void BehaviorTree::OnDisable() { DisableBehavior(pauseWhenDisabled); }

void BehaviorTree::OnDestroy() { StopTree(); }

void BehaviorTree::Update() { Tick(); }

}  // namespace engine
