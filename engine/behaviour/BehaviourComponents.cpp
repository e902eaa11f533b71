/*
 * Binds the names used in stored data to the built-in task types and the runner component. Tree
 * files find their tasks through these names, so this must run before a tree that uses them is
 * read. Renaming a string here makes existing files fail to load.
 */
#include "engine/behaviour/BehaviourComponents.h"

#include "engine/assets/AssetField.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/behaviour/BehaviorTree.h"
#include "engine/behaviour/Composites.h"
#include "engine/behaviour/Decorators.h"
#include "engine/behaviour/TaskRegistry.h"
#include "engine/behaviour/Wait.h"

namespace engine {

void RegisterBehaviourComponents() {
    TaskRegistry::Register<Sequence>("Sequence");
    TaskRegistry::Register<Selector>("Selector");
    TaskRegistry::Register<Parallel>("Parallel");
    TaskRegistry::Register<Repeater>("Repeater")
        .Field("count", &Repeater::count)
        .Field("repeatForever", &Repeater::repeatForever)
        .Field("endOnFailure", &Repeater::endOnFailure);
    TaskRegistry::Register<Inverter>("Inverter");
    TaskRegistry::Register<ReturnSuccess>("ReturnSuccess");
    TaskRegistry::Register<ReturnFailure>("ReturnFailure");
    TaskRegistry::Register<Wait>("Wait").Field("waitTime", &Wait::waitTime);

    ComponentRegistry::Register<BehaviorTree>("BehaviorTree")
        .Setter("externalBehavior",
                [](BehaviorTree& runner, const Json& value, const FieldContext& context) {
                    std::shared_ptr<ExternalBehaviorTree> tree;
                    // On a failed read the runner keeps the tree it had.
                    if (!ReadAssetField(tree, value, context, "behaviour tree")) return false;
                    runner.SetExternalBehavior(std::move(tree));
                    return true;
                })
        .Field("startWhenEnabled", &BehaviorTree::startWhenEnabled)
        .Field("pauseWhenDisabled", &BehaviorTree::pauseWhenDisabled)
        .Field("restartWhenComplete", &BehaviorTree::restartWhenComplete)
        .Field("resetValuesOnRestart", &BehaviorTree::resetValuesOnRestart);
}

}  // namespace engine
