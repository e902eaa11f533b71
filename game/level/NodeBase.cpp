/*
 * Level nodes by default answer no event as a failure or a success; an end node reads its optional
 * predicate, and a missing "taskPredicate" counts as a successful read.
 */
#include "game/level/NodeBase.h"

#include "game/level/TaskEnd.h"

namespace Game {

bool NodeBase::IsFail(PredicateType, const std::vector<std::string>&) const { return false; }

bool NodeBase::IsSuccess(PredicateType, const std::vector<std::string>&) const { return false; }

bool TaskEnd::ReadFields(const engine::Json& fields, std::string& error) {
    const auto found = fields.find("taskPredicate");
    return found == fields.end() || taskPredicate.Read(*found, error);
}

}  // namespace Game
