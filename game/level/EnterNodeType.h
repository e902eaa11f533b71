#pragma once
// How a run reaches the node it enters: a fresh start, a saved run, the next node or a skip.
#include <array>
#include <cstdint>

#include "framework/core/EnumNames.h"

namespace Game {

enum class EnterNodeType : int32_t {
    Restart = 0,
    FromSave = 1,
    NextNode = 2,
    SkipNode = 3,
};

// Member names of EnterNodeType.
constexpr auto EnumMembers(EnterNodeType) {
    using M = Module::EnumMember<EnterNodeType>;
    using T = EnterNodeType;
    return std::array{M{T::Restart, "Restart"}, M{T::FromSave, "FromSave"}, M{T::NextNode, "NextNode"},
                      M{T::SkipNode, "SkipNode"}};
}

}  // namespace Game
