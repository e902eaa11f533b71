#pragma once
// The initial command of a prop spawner: the command, the flags the prop starts with, and the
// command's arguments.
#include <string>
#include <vector>

#include "game/level/PropsStation.h"
#include "game/level/RunLogicalName.h"

namespace Game {

struct PropsInitLogical {
    RunLogicalName runLogical = RunLogicalName::None;  // run silently at initialisation
    PropsStation station = PropsStation::None;         // the prop's flags after it
    std::vector<std::string> args;                     // the command's arguments
};

}  // namespace Game
