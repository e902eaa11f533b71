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
struct TaskTypeInfo {
    using Setter = std::function<bool(Task&, const Json&, const FieldContext&)>;
    std::string name;
    std::type_index type = typeid(void);
    std::function<std::unique_ptr<Task>()> make;
    std::vector<std::pair<std::string, Setter>> fields;

    const Setter* FindField(std::string_view field) const;
};

// The builder that Register returns; adds fields to one registered type.
template <class T>
class TaskType {
public:
    explicit TaskType(TaskTypeInfo& info) : info_(&info) {}

    // A member of T or of one of its bases.
    template <class M, class B>
        requires std::is_base_of_v<B, T>
    TaskType& Field(std::string name, M B::*member) {
        info_->fields.emplace_back(std::move(name), [member](Task& t, const Json& v, const FieldContext& c) {
            return FieldReader<M>::Read(v, c, static_cast<T&>(t).*member);
        });
        return *this;
    }

    // A field read by hand: setter(T&, const Json&, const FieldContext&) is false when it does not fit.
    template <class F>
    TaskType& Setter(std::string name, F setter) {
        info_->fields.emplace_back(std::move(name), [setter = std::move(setter)](Task& t, const Json& v, const FieldContext& c) {
            return static_cast<bool>(setter(static_cast<T&>(t), v, c));
        });
        return *this;
    }

private:
    TaskTypeInfo* info_;
};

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
