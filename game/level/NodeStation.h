#pragma once
// The state of a task node of the level graph; saved by member name.
#include <array>
#include <cstdint>

#include "framework/core/EnumNames.h"

namespace Game {

enum class NodeStation : int32_t {
    Locked = 0,
    Running = 1,
    Complete = 2,
};

// Member names of NodeStation.
constexpr auto EnumMembers(NodeStation) {
    using M = Module::EnumMember<NodeStation>;
    return std::array{M{NodeStation::Locked, "Locked"}, M{NodeStation::Running, "Running"},
                      M{NodeStation::Complete, "Complete"}};
}

}  // namespace Game
