#pragma once
// The level editor's record of one event sender: when it fires and the numbered events it
// raises. CommonTools turns these records into the framework's runtime senders.
#include <cstdint>
#include <string>
#include <vector>

#include "game/level/SendEventCondition.h"

namespace Game {

// When a sender fires: the condition kind and its arguments.
struct EventConditionEditor {
    SendEventCondition sendEventCondition = SendEventCondition::None;  // condition kind
    std::vector<std::string> args;                                     // condition arguments
};

// One event a sender raises.
struct EventSenderArg {
    int32_t sendEventID = 0;  // event number
    std::string eventArgs;    // argument passed with the event
};

// One sender as the designer placed it.
struct EventSenderEditor {
    EventConditionEditor eventConditionEditor;  // when the sender fires
    std::vector<EventSenderArg> sendEventID;    // the events raised, in order
};

}  // namespace Game
