/*
 * Holds the process-wide table of state behaviour types, built on first use. Slot finds or makes
 * the entry that Register then fills, Find goes through the name map, and FindByType scans the
 * entries themselves.
 */
#include "engine/animation/StateMachineBehaviourRegistry.h"

#include <deque>
#include <map>

namespace engine {
namespace {

struct Registry {
    // Growing a deque at its end leaves existing elements in place, so the pointers in byName stay
    // valid.
    std::deque<StateMachineBehaviourTypeInfo> types;  // stable addresses
    std::map<std::string, StateMachineBehaviourTypeInfo*, std::less<>> byName;
};

Registry& State() {
    static Registry registry;
    return registry;
}

}  // namespace

StateMachineBehaviourTypeInfo& StateMachineBehaviourRegistry::Slot(const std::string& typeName, std::type_index type) {
    Registry& r = State();
    if (typeName.empty()) throw std::invalid_argument("a state behaviour type needs a name");
    auto it = r.byName.find(typeName);
    if (it != r.byName.end()) {
        // Checked before anything is changed, so a clash leaves the first registration intact.
        if (it->second->type != type) throw std::invalid_argument("state behaviour type name registered twice: " + typeName);
        return *it->second;
    }
    StateMachineBehaviourTypeInfo& info = r.types.emplace_back();
    info.name = typeName;
    info.type = type;
    r.byName.emplace(typeName, &info);
    return info;
}

const StateMachineBehaviourTypeInfo* StateMachineBehaviourRegistry::Find(std::string_view typeName) {
    const Registry& r = State();
    auto it = r.byName.find(typeName);
    return it == r.byName.end() ? nullptr : it->second;
}

const StateMachineBehaviourTypeInfo* StateMachineBehaviourRegistry::FindByType(std::type_index type) {
    // A type registered under two names gives the entry made first.
    for (const StateMachineBehaviourTypeInfo& info : State().types)
        if (info.type == type) return &info;
    return nullptr;
}

// Pointers obtained earlier from Find or FindByType dangle after this.
void StateMachineBehaviourRegistry::Reset() {
    Registry& r = State();
    r.byName.clear();
    r.types.clear();
}

}  // namespace engine
