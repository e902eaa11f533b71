#pragma once
// The graph's exit: reaching it wins the level.
#include <string>
#include <vector>

#include "game/level/NodeBase.h"
#include "game/level/TaskPredicate.h"

namespace Game {

class TaskEnd final : public NodeBase {
public:
    TaskEnd() { AddInput(InPort); }

    // The events that lead into the end.
    TaskPredicate taskPredicate;

    bool IsSuccess(PredicateType type, const std::vector<std::string>& args) const override {
        return MatchPredicate(taskPredicate, type, args);
    }
    // Reads {"taskPredicate": {...}}.
    bool ReadFields(const engine::Json& fields, std::string& error) override;
};

}  // namespace Game
