/*
 * Reads the events a graph condition names and tests an event against them; one matching item is
 * enough.
 */
#include "game/level/TaskPredicate.h"

#include "game/level/GraphFields.h"

namespace Game {

bool TaskPredicate::Read(const engine::Json& object, std::string& error) {
    if (!object.is_object()) {
        error = "a predicate is an object";
        return false;
    }
    if (!GraphFields::ReadText(object, "tag", tag, error)) return false;
    const auto items = object.find("enterPredicate");
    // Without the key the items already held stay, because the list is cleared only further down.
    if (items == object.end()) return true;
    if (!items->is_array()) {
        error = "enterPredicate is not a list";
        return false;
    }
    enterPredicate.clear();
    for (const auto& entry : *items) {
        // Appended before it is read, so a faulty entry stays half-filled at the end of the list
        // when false is returned.
        TaskPredicataItem& item = enterPredicate.emplace_back();
        if (!entry.is_object() || !GraphFields::ReadMember(entry, "predicate", item.predicate, error) ||
            !GraphFields::ReadTexts(entry, "arg", item.arg, error)) {
            if (error.empty()) error = "a predicate item is an object";
            return false;
        }
    }
    return true;
}

bool MatchPredicate(const TaskPredicate& predicate, PredicateType type, const std::vector<std::string>& args) {
    // These two constants are looked for in the event, not in the items: an AlwayTrue item does
    // not match a KillMonster event.
    if (type == PredicateType::AlwayTrue) return true;
    if (type == PredicateType::AlwayFalse) return false;
    for (const TaskPredicataItem& item : predicate.enterPredicate)
        if (item.predicate == type && item.arg == args) return true;
    return false;
}

}  // namespace Game
