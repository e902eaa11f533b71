#pragma once
// The state behaviour types that controller assets may name, each with its type name and fields,
// registered explicitly at start-up like the component types (ComponentRegistry.h), with the same
// field kinds:
//
//   engine::StateMachineBehaviourRegistry::Register<AnimationAudio>("AnimationAudio")
//       .Field("audioPart", &AnimationAudio::audioPart)
//       .Field("isOneShot", &AnimationAudio::isOneShot);
//
// A controller read names a behaviour {"type": ..., "fields": {...}}; the asset keeps one
// instance with those fields and every animator takes a copy of it (T must be copyable).
// References ({"ref": ...}) have no tree to resolve against in a controller and read as none.
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/animation/StateMachineBehaviour.h"
#include "engine/assets/ComponentRegistry.h"

namespace engine {

// A registered behaviour type.
struct StateMachineBehaviourTypeInfo : FieldList<StateMachineBehaviour> {
    std::string name;
    std::type_index type = typeid(void);
    std::function<std::unique_ptr<StateMachineBehaviour>()> create;
    std::function<std::unique_ptr<StateMachineBehaviour>(const StateMachineBehaviour&)> clone;
};

// The builder that Register returns.
template <class T>
using StateMachineBehaviourType = FieldBuilder<StateMachineBehaviour, T>;

class StateMachineBehaviourRegistry {
public:
    // Registers T under `typeName` (its fields start empty). The same name for the same type
    // again starts its field list afresh; for another type it throws std::invalid_argument.
    template <class T>
    static StateMachineBehaviourType<T> Register(std::string typeName) {
        static_assert(std::is_base_of_v<StateMachineBehaviour, T>, "a state behaviour derives from StateMachineBehaviour");
        static_assert(std::is_copy_constructible_v<T>, "every animator takes a copy of a state behaviour");
        StateMachineBehaviourTypeInfo& info = Slot(typeName, typeid(T));
        info.create = [] { return std::unique_ptr<StateMachineBehaviour>(std::make_unique<T>()); };
        info.clone = [](const StateMachineBehaviour& b) {
            return std::unique_ptr<StateMachineBehaviour>(std::make_unique<T>(static_cast<const T&>(b)));
        };
        info.fields.clear();
        return StateMachineBehaviourType<T>(info);
    }

    // The type registered under that name, or null.
    static const StateMachineBehaviourTypeInfo* Find(std::string_view typeName);
    // The registration of an instance's type, or null.
    static const StateMachineBehaviourTypeInfo* FindByType(std::type_index type);
    // Forgets every registration (tests).
    static void Reset();

private:
    static StateMachineBehaviourTypeInfo& Slot(const std::string& typeName, std::type_index type);
};

}  // namespace engine
