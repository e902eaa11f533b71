#pragma once
// The level editor's record of one event receiver: the event number it listens to, how often
// it reacts and its responses. CommonTools turns these records into the framework's receivers.
#include <cstdint>
#include <string>
#include <vector>

#include "game/level/RunLogicalName.h"

namespace Game {

// One response of a receiver.
struct ReceiveLogical {
    bool save = true;                                  // the response is remembered in the save
    RunLogicalName responseID = RunLogicalName::None;  // the response command
    std::vector<std::string> args;                     // command arguments
};

// One receiver as the designer placed it.
struct EventReciverEditor {
    int32_t eventID = 0;                         // event number listened to
    int32_t count = 1;                           // reactions before it stops; -1 without limit
    std::vector<ReceiveLogical> responseModels;  // responses, run in order
};

}  // namespace Game
