#pragma once
// The skill kinds that stored skill assets may name, each with its class name, its factory and
// its authored fields. Registration is explicit, at start-up (nothing registers itself):
//
//   Module::SkillRegistry::Register<MeleeSkill>("MeleeSkill")
//       .Field("animation", &MeleeSkill::animation)
//       .Field("stopDistance", &MeleeSkill::stopDistance);
//
// A stored skill asset is {"class": "MeleeSkill", "fields": {"icon": [{"type": ..., "iconKey":
// ...}], "text": [{"type": ..., "textKey": ...}], "animation": "attack01", ...}}; every key is
// optional and an unknown key is refused. Field kinds and their JSON are those of the component
// fields (engine/assets/ComponentRegistry.h) except references. The controller loads clones: a
// new skill of the asset's kind with the asset's authored fields copied (icon, text and the
// registered fields); run-time state is never copied.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/ComponentRegistry.h"
#include "framework/actor/Skill.h"

namespace Module {

// A registered skill kind.
struct SkillKindInfo {
    // Reads one field from its JSON; false when the value does not fit.
    using Reader = std::function<bool(Skill&, const engine::Json&, const engine::FieldContext&)>;
    // Copies one field from the asset to the clone.
    using Copier = std::function<void(const Skill&, Skill&)>;
    struct FieldInfo {
        std::string name;
        Reader read;
        Copier copy;
    };
    std::string name;
    std::type_index type = typeid(void);
    std::function<std::shared_ptr<Skill>()> create;
    std::vector<FieldInfo> fields;
};

// The builder that Register returns; adds fields to one registered kind.
template <class T>
class SkillKind {
public:
    explicit SkillKind(SkillKindInfo& info) : m_info(&info) {}

    // An authored member of T or of one of its bases.
    template <class M, class B>
        requires std::is_base_of_v<B, T>
    SkillKind& Field(std::string name, M B::*member) {
        m_info->fields.push_back(
            {std::move(name),
             [member](Skill& s, const engine::Json& v, const engine::FieldContext& c) {
                 return engine::FieldReader<M>::Read(v, c, static_cast<T&>(s).*member);
             },
             [member](const Skill& from, Skill& to) {
                 static_cast<T&>(to).*member = static_cast<const T&>(from).*member;
             }});
        return *this;
    }

private:
    SkillKindInfo* m_info;
};

class SkillRegistry {
public:
    // Registers T under `className` (its fields start empty). The same name for the same class
    // again starts its fields afresh; for another class it throws std::invalid_argument.
    template <class T>
    static SkillKind<T> Register(std::string className) {
        static_assert(std::is_base_of_v<Skill, T>, "a skill kind derives from Module::Skill");
        SkillKindInfo& info = Slot(std::move(className), typeid(T));
        info.create = [] { return std::shared_ptr<Skill>(std::make_shared<T>()); };
        info.fields.clear();
        return SkillKind<T>(info);
    }

    // The kind registered under that name, or null.
    static const SkillKindInfo* Find(std::string_view className);
    // The kind of that class, or null.
    static const SkillKindInfo* FindByType(std::type_index type);
    // The registered name of the class; an unregistered class answers its type's name.
    static std::string NameOf(std::type_index type);

    // A new skill of the registered kind, or null (logged) for an unknown name.
    static std::shared_ptr<Skill> Create(std::string_view className);
    // A skill asset from its stored object; null with `error` set when it does not fit.
    static std::shared_ptr<Skill> Read(const engine::Json& object, std::string_view address, std::string& error);
    // A clone of a skill asset; null (logged) when its class is not registered.
    static std::shared_ptr<Skill> Clone(const Skill& asset);

    // Forgets every registration (tests).
    static void Reset();

private:
    static SkillKindInfo& Slot(std::string className, std::type_index type);
};

}  // namespace Module
