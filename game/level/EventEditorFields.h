#pragma once
// Stored-tree readers of the level objects' event lists (the spawners of props and monsters):
// `eventSenders` and `eventRecivers`, with conditions and commands by member name. An unknown
// name is reported and refuses the whole list.
#include <string>
#include <vector>

#include "engine/assets/AssetField.h"
#include "framework/core/EnumNames.h"
#include "game/level/EventReciverEditor.h"
#include "game/level/EventSenderEditor.h"

namespace Game {

// An enumeration member by its exact name; false for anything else.
template <class E>
bool ReadEnumName(const engine::Json& v, E& out) {
    if (!v.is_string()) return false;
    const auto member = Module::EnumFromName<E>(v.get<std::string>());
    if (!member) return false;
    out = *member;
    return true;
}

// The texts of the array `key` of `object` (other entries skipped; none without the array).
std::vector<std::string> ReadTexts(const engine::Json& object, const char* key);

bool ReadEventSenders(const engine::Json& v, const engine::FieldContext& c, std::vector<EventSenderEditor>& out);
bool ReadEventReceivers(const engine::Json& v, const engine::FieldContext& c, std::vector<EventReciverEditor>& out);

}  // namespace Game
