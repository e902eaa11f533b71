/*
 * Keeps one process-wide table of skill kinds and builds skills from it. Slot finds or adds the
 * entry that Register fills with a factory and field accessors. Read picks an entry by the stored
 * class name and fills a new skill from JSON, while Clone picks it by the object's run-time type
 * and copies the fields over. Kinds must therefore be registered before either is used.
 */
#include "framework/actor/SkillRegistry.h"

#include <cxxabi.h>

#include <cstdlib>
#include <deque>
#include <stdexcept>

#include "framework/core/GameDebug.h"

namespace Module {
namespace {

std::deque<SkillKindInfo>& Kinds() {
    static std::deque<SkillKindInfo> kinds;  // stable: a builder keeps its entry
    return kinds;
}

// Reads an array of objects whose keys may be "type" and `second`, both optional: {"type": "a"}
// gives the pair ("a", ""). Any other key or a value that is not a string fails the whole array,
// and `out` may then hold the entries read so far.
bool ReadPairs(const engine::Json& v, std::vector<std::pair<std::string, std::string>>& out, const char* second) {
    if (!v.is_array()) return false;
    out.clear();
    for (const engine::Json& entry : v) {
        if (!entry.is_object()) return false;
        std::pair<std::string, std::string> pair;
        for (const auto& [key, value] : entry.items()) {
            if (!value.is_string()) return false;
            if (key == "type") {
                pair.first = value.get<std::string>();
            } else if (key == second) {
                pair.second = value.get<std::string>();
            } else {
                return false;
            }
        }
        out.push_back(std::move(pair));
    }
    return true;
}

}  // namespace

SkillKindInfo& SkillRegistry::Slot(std::string className, std::type_index type) {
    for (SkillKindInfo& info : Kinds()) {
        if (info.name != className) continue;
        if (info.type != type) throw std::invalid_argument("the skill kind " + className + " is registered for another class");
        // The existing entry still has its old factory and fields; Register replaces the one and
        // clears the other.
        return info;
    }
    SkillKindInfo& info = Kinds().emplace_back();
    info.name = std::move(className);
    info.type = type;
    return info;
}

const SkillKindInfo* SkillRegistry::Find(std::string_view className) {
    for (const SkillKindInfo& info : Kinds())
        if (info.name == className) return &info;
    return nullptr;
}

// A class may be registered under two names, since Slot compares types only when the names match.
// The entry registered first then answers here, and so decides which fields Clone copies and which
// name NameOf gives.
const SkillKindInfo* SkillRegistry::FindByType(std::type_index type) {
    for (const SkillKindInfo& info : Kinds())
        if (info.type == type) return &info;
    return nullptr;
}

std::string SkillRegistry::NameOf(std::type_index type) {
    if (const SkillKindInfo* info = FindByType(type)) return info->name;
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string name = status == 0 && demangled ? demangled : type.name();
    // __cxa_demangle allocates its result with malloc, so it is released with free after the text
    // is copied; after a failure the pointer is null, which free accepts.
    std::free(demangled);
    return name;
}

std::shared_ptr<Skill> SkillRegistry::Create(std::string_view className) {
    const SkillKindInfo* info = Find(className);
    if (!info) {
        GameDebug::LogErrorFormat("unknown skill kind {0}", className);
        return nullptr;
    }
    return info->create();
}

std::shared_ptr<Skill> SkillRegistry::Read(const engine::Json& object, std::string_view address, std::string& error) {
    if (!object.is_object() || !object.contains("class") || !object.at("class").is_string()) {
        error = "a skill is an object with its \"class\"";
        return nullptr;
    }
    for (const auto& [key, value] : object.items()) {
        (void)value;
        if (key != "class" && key != "fields") {
            error = "skill: unknown key \"" + key + "\"";
            return nullptr;
        }
    }
    const std::string className = object.at("class").get<std::string>();
    const SkillKindInfo* info = Find(className);
    if (!info) {
        error = "unknown skill kind \"" + className + "\"";
        return nullptr;
    }
    // From here on an error drops this skill, so a caller never receives a partly filled one.
    std::shared_ptr<Skill> skill = info->create();
    if (!object.contains("fields")) return skill;
    const engine::Json& fields = object.at("fields");
    if (!fields.is_object()) {
        error = className + ": fields must be an object";
        return nullptr;
    }
    for (const auto& [key, value] : fields.items()) {
        bool ok = false;
        // icon and text belong to Skill itself and are matched first, so they work without
        // registration, and a kind's own field registered under either name would not be reached
        // from JSON.
        if (key == "icon") {
            std::vector<std::pair<std::string, std::string>> pairs;
            ok = ReadPairs(value, pairs, "iconKey");
            if (ok) {
                skill->icon.clear();
                for (auto& [type, iconKey] : pairs) skill->icon.push_back({std::move(type), std::move(iconKey)});
            }
        } else if (key == "text") {
            std::vector<std::pair<std::string, std::string>> pairs;
            ok = ReadPairs(value, pairs, "textKey");
            if (ok) {
                skill->text.clear();
                for (auto& [type, textKey] : pairs) skill->text.push_back({std::move(type), std::move(textKey)});
            }
        } else {
            const SkillKindInfo::FieldInfo* field = nullptr;
            // The search runs to the end, so if a name was added twice, the later field is the one
            // read.
            for (const auto& f : info->fields)
                if (f.name == key) field = &f;
            if (!field) {
                error = className + ": unknown field \"" + key + "\"";
                return nullptr;
            }
            const engine::FieldContext context(nullptr, nullptr, address, className, key);
            // The reader casts the skill to the registered class without a check. That holds
            // because the skill came from this same entry's factory.
            ok = field->read(*skill, value, context);
        }
        if (!ok) {
            error = className + ": the field \"" + key + "\" does not fit";
            return nullptr;
        }
    }
    return skill;
}

std::shared_ptr<Skill> SkillRegistry::Clone(const Skill& asset) {
    // typeid gives the exact run-time class, so a class derived from a registered kind needs its
    // own registration to be cloned.
    const SkillKindInfo* info = FindByType(typeid(asset));
    if (!info) {
        GameDebug::LogErrorFormat("the skill class {0} is not registered", NameOf(typeid(asset)));
        return nullptr;
    }
    std::shared_ptr<Skill> clone = info->create();
    clone->icon = asset.icon;
    clone->text = asset.text;
    // The copiers cast both skills to the registered class; the lookup by exact type and the
    // entry's own factory make both casts valid.
    for (const auto& field : info->fields) field.copy(asset, *clone);
    return clone;
}

// Pointers from Find or FindByType and builders from Register dangle after this, as they refer to
// the erased entries.
void SkillRegistry::Reset() { Kinds().clear(); }

}  // namespace Module
