#pragma once
// The task types that stored trees may name, each with its type name, its factory and its fields.
// Registration is explicit, at start-up (RegisterBehaviourComponents registers the built-in
// ones; the game registers its own):
//
//   engine::TaskRegistry::Register<Wait>("Wait").Field("waitTime", &Wait::waitTime);
//
// Field kinds and their JSON are those of ComponentRegistry (numbers, bool, text, enumerations,
// vectors, arrays, engine::Json as it stands); references to scene objects are not stored in trees.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/behaviour/ParentTask.h"
#include "engine/behaviour/Task.h"

namespace engine {

// A registered task type. Stored trees keep the type they were read with.
struct TaskTypeInfo : FieldList<Task> {
    std::string name;
    std::type_index type = typeid(void);
    std::function<std::unique_ptr<Task>()> make;
};

// The builder that Register returns.
template <class T>
using TaskType = FieldBuilder<Task, T>;

class TaskRegistry {
public:
    // Registers T under `typeName` with no fields yet. Registering the name again for the same
    // type starts afresh (trees read before keep the old entry); for another type it throws
    // std::invalid_argument.
    template <class T>
    static TaskType<T> Register(std::string typeName) {
        static_assert(std::is_base_of_v<Task, T>, "a registered task type derives from engine::Task");
        TaskTypeInfo& info = Slot(typeName, typeid(T));
        info.make = [] { return std::unique_ptr<Task>(new T()); };
        return TaskType<T>(info);
    }

    // The type registered under that name, or null.
    static std::shared_ptr<const TaskTypeInfo> Find(std::string_view typeName);
    // Forgets every registration (tests).
    static void Reset();

private:
    static TaskTypeInfo& Slot(const std::string& typeName, std::type_index type);
};

}  // namespace engine
