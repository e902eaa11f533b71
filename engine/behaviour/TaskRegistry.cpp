/*
 * Maps type names to shared task type entries: Slot puts a fresh entry in place on each
 * registration, and Find hands entries out with shared ownership.
 */
#include "engine/behaviour/TaskRegistry.h"

#include <map>

namespace engine {
namespace {

std::map<std::string, std::shared_ptr<TaskTypeInfo>, std::less<>>& Types() {
    static std::map<std::string, std::shared_ptr<TaskTypeInfo>, std::less<>> types;
    return types;
}

}  // namespace

TaskTypeInfo& TaskRegistry::Slot(const std::string& typeName, std::type_index type) {
    auto& types = Types();
    const auto it = types.find(typeName);
    // Checked before the map changes, so a refused registration leaves the existing entry in
    // force.
    if (it != types.end() && it->second->type != type)
        throw std::invalid_argument("task type name '" + typeName + "' is registered for another type");
    // A fresh entry: trees read earlier keep the one they were read with.
    auto info = std::make_shared<TaskTypeInfo>();
    info->name = typeName;
    info->type = type;
    // Only the map's pointer is replaced; an older entry lives on while someone still holds it.
    types[typeName] = info;
    return *info;
}

std::shared_ptr<const TaskTypeInfo> TaskRegistry::Find(std::string_view typeName) {
    const auto& types = Types();
    const auto it = types.find(typeName);
    return it == types.end() ? nullptr : it->second;
}

void TaskRegistry::Reset() { Types().clear(); }

}  // namespace engine
