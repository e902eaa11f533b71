/*
 * Gives tasks their names, their scene access and a default tick step, read through the runner and
 * template pointers that TreeInstance::Make sets on each new task.
 */
#include "engine/behaviour/Task.h"

#include "engine/behaviour/BehaviorTree.h"
#include "engine/behaviour/ExternalBehaviorTree.h"

namespace engine {

std::string_view TaskStatusName(TaskStatus status) {
    switch (status) {
        case TaskStatus::Inactive: return "Inactive";
        case TaskStatus::Failure: return "Failure";
        case TaskStatus::Success: return "Success";
        case TaskStatus::Running: return "Running";
    }
    return "Inactive";
}

const std::string& Task::path() const { return template_->path; }

const std::string& Task::typeName() const { return template_->type->name; }

SceneObject* Task::gameObject() const { return owner_ ? owner_->gameObject() : nullptr; }

Transform* Task::transform() const { return owner_ ? owner_->transform() : nullptr; }

// TreeTick::Run calls OnUpdate on leaves directly, so this default serves parent tasks that do not
// override Execute.
TaskStatus Task::Execute(TreeTick&) { return OnUpdate(); }

}  // namespace engine
