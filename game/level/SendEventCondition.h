#pragma once
// When a level-event sender fires; travels as its member name ("Interactive").
#include <array>
#include <cstdint>

#include "framework/core/EnumNames.h"

namespace Game {

enum class SendEventCondition : int32_t {
    None = 0,
    Interactive = 1,
    AddStation = 2,
    RemoveStation = 3,
    Dead = 4,
};

// Member names of SendEventCondition.
constexpr auto EnumMembers(SendEventCondition) {
    using M = Module::EnumMember<SendEventCondition>;
    using C = SendEventCondition;
    return std::array{M{C::None, "None"}, M{C::Interactive, "Interactive"}, M{C::AddStation, "AddStation"},
                      M{C::RemoveStation, "RemoveStation"}, M{C::Dead, "Dead"}};
}

}  // namespace Game
