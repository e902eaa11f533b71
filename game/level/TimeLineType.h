#pragma once
// The kind of encounter a cut-scene shows: stored on each cut-scene player (its `type`) and sent
// with "MonsterTimeLine" and "MonsterEndTimeLine".
#include <array>
#include <cstdint>

#include "framework/core/EnumNames.h"

namespace Game {

enum class TimeLineType : int32_t {
    Ass = 0,         // stealth kill
    Exc = 1,         // execution
    Story = 2,       // story scene
    KillPlayer = 3,  // the player is killed
    AssAbsorb = 4,   // stealth kill that absorbs energy
    GetOut = 5,      // the player frees himself from a grab
};

// Member names of TimeLineType.
constexpr auto EnumMembers(TimeLineType) {
    using M = Module::EnumMember<TimeLineType>;
    using T = TimeLineType;
    return std::array{M{T::Ass, "Ass"},           M{T::Exc, "Exc"},           M{T::Story, "Story"},
                      M{T::KillPlayer, "KillPlayer"}, M{T::AssAbsorb, "AssAbsorb"}, M{T::GetOut, "GetOut"}};
}

}  // namespace Game
