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
struct StateMachineBehaviourTypeInfo {
    using Setter = std::function<bool(StateMachineBehaviour&, const Json&, const FieldContext&)>;
    std::string name;
    std::type_index type = typeid(void);
    std::function<std::unique_ptr<StateMachineBehaviour>()> create;
    std::function<std::unique_ptr<StateMachineBehaviour>(const StateMachineBehaviour&)> clone;
    std::vector<std::pair<std::string, Setter>> fields;

    const Setter* FindField(std::string_view field) const;
};

// The builder that Register returns; adds fields to one registered type.
template <class T>
class StateMachineBehaviourType {
public:
    explicit StateMachineBehaviourType(StateMachineBehaviourTypeInfo& info) : info_(&info) {}

    // A member of T or of one of its bases.
    template <class M, class B>
        requires std::is_base_of_v<B, T>
    StateMachineBehaviourType& Field(std::string name, M B::*member) {
        info_->fields.emplace_back(std::move(name), [member](StateMachineBehaviour& b, const Json& v, const FieldContext& c) {
            return FieldReader<M>::Read(v, c, static_cast<T&>(b).*member);
        });
        return *this;
    }

    // A field read by hand: setter(T&, const Json&, const FieldContext&) returns false when the
    // value does not fit.
    template <class F>
    StateMachineBehaviourType& Setter(std::string name, F setter) {
        info_->fields.emplace_back(std::move(name), [setter = std::move(setter)](StateMachineBehaviour& b, const Json& v,
                                                                                 const FieldContext& c) {
            return static_cast<bool>(setter(static_cast<T&>(b), v, c));
        });
        return *this;
    }

private:
    StateMachineBehaviourTypeInfo* info_;
};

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
