#pragma once
// The life state of an agent.
#include <array>
#include <cstdint>

#include "framework/core/EnumNames.h"

namespace Module {

// Not yet created, created but not born, born and acting, dying (death animation running), dead.
enum class InitStation : int32_t { UnActive = 0, OnlyCreat = 1, Normal = 2, PreDead = 3, Dead = 4 };

// Member names, for texts and diagnostics.
constexpr auto EnumMembers(InitStation) {
    using M = EnumMember<InitStation>;
    return std::array{M{InitStation::UnActive, "UnActive"}, M{InitStation::OnlyCreat, "OnlyCreat"},
                      M{InitStation::Normal, "Normal"}, M{InitStation::PreDead, "PreDead"},
                      M{InitStation::Dead, "Dead"}};
}

}  // namespace Module
