#pragma once
// The kinds of level events the graph's predicates name.
#include <array>
#include <cstdint>

#include "framework/core/EnumNames.h"

namespace Game {

enum class PredicateType : int32_t {
    AlwayTrue = 0,
    AlwayFalse = 1,
    Intaractive = 2,
    KillMonster = 3,
    AddStation = 4,
    RemoveStation = 5,
};

// Member names of PredicateType.
constexpr auto EnumMembers(PredicateType) {
    using M = Module::EnumMember<PredicateType>;
    using P = PredicateType;
    return std::array{M{P::AlwayTrue, "AlwayTrue"},     M{P::AlwayFalse, "AlwayFalse"},
                      M{P::Intaractive, "Intaractive"}, M{P::KillMonster, "KillMonster"},
                      M{P::AddStation, "AddStation"},   M{P::RemoveStation, "RemoveStation"}};
}

}  // namespace Game
