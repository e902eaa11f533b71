#pragma once
// The events a predicate of the level graph names, and matching an event against them.
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "game/level/PredicateType.h"

namespace Game {

// One event a predicate names: its kind and its arguments.
struct TaskPredicataItem {
    PredicateType predicate = PredicateType::AlwayTrue;
    std::vector<std::string> arg;
};

// A list of events, with the tag the editor shows ("成功条件", "失败条件").
struct TaskPredicate {
    std::string tag;
    std::vector<TaskPredicataItem> enterPredicate;

    // Reads {"tag": ..., "enterPredicate": [{"predicate": "KillMonster", "arg": ["201"]}]}.
    bool Read(const engine::Json& object, std::string& error);
};

// An event (type, args) against a predicate: AlwayTrue always matches, AlwayFalse never; any
// other type matches when an item has that type and exactly these arguments (same count, each
// text equal, case counting). An empty list never matches.
bool MatchPredicate(const TaskPredicate& predicate, PredicateType type, const std::vector<std::string>& args);

}  // namespace Game
