#pragma once
// Task: one node of a behaviour tree, made from a stored tree for one runner (BehaviorTree).
//
// Hooks, each run inside a guard (a throwing hook is logged with the task's path; a throwing
// OnStart or OnUpdate makes the task fail):
// - OnAwake: once per instance, as its runner starts the tree that holds it.
// - OnStart: each time the task begins running.
// - OnUpdate: once per tick while running; Running keeps it running, Success or Failure ends it.
// - OnEnd: when it stops running (it finished, its parent ended it, or the tree stopped).
// - OnPause(paused): when its runner pauses or resumes while the task is running.
// Action and Conditional are the bases of leaf tasks; ParentTask the base of composites and
// decorators.
#include <cstdint>
#include <string>

#include "engine/behaviour/TaskStatus.h"

namespace engine {

class BehaviorTree;
class ParentTask;
class SceneObject;
class Transform;
class TreeTick;
struct TaskTemplate;

class Task {
public:
    virtual ~Task() = default;
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;

    virtual void OnAwake() {}
    virtual void OnStart() {}
    virtual TaskStatus OnUpdate() { return TaskStatus::Success; }
    virtual void OnEnd() {}
    virtual void OnPause(bool paused) { (void)paused; }

    // The runner running this task (set before OnAwake; never null once awake).
    BehaviorTree* Owner() const { return owner_; }
    // The runner's object and its transform.
    SceneObject* gameObject() const;
    Transform* transform() const;
    // The first component of type T on the runner's object, or null.
    template <class T> T* GetComponent() const;

    // Where the task sits in its stored tree: "root", "root/children/1", ...
    const std::string& path() const;
    // The registered type name.
    const std::string& typeName() const;
    // Between OnStart and OnEnd.
    bool isRunning() const { return running_; }
    // The latest result: Running while running, Inactive before the first run.
    TaskStatus status() const { return status_; }

protected:
    Task() = default;

private:
    friend class TreeTick;
    friend class TreeInstance;
    friend class ParentTask;
    // One tick of a running task: OnUpdate for leaves, the child logic for parent tasks.
    virtual TaskStatus Execute(TreeTick& tick);

    BehaviorTree* owner_ = nullptr;
    ParentTask* asParent_ = nullptr;  // this task when it is a parent, else null
    const TaskTemplate* template_ = nullptr;  // what it was made from (kept by its tree)
    bool running_ = false;
    bool awake_ = false;
    bool builtInParent_ = false;  // runs no hooks of its own outside its children's
    TaskStatus status_ = TaskStatus::Inactive;
};

// Base of leaf tasks that act on the world.
class Action : public Task {
protected:
    Action() = default;
};

// Base of leaf tasks that test a condition: success when it holds, failure otherwise.
class Conditional : public Task {
protected:
    Conditional() = default;
};

}  // namespace engine

#include "engine/core/SceneObject.h"

template <class T>
T* engine::Task::GetComponent() const {
    SceneObject* o = gameObject();
    return o ? o->GetComponent<T>() : nullptr;
}
