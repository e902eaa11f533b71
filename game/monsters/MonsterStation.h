#pragma once
// The monster's flag set and its small enumerations: fight state, move style, kind of monster
// and the parts of a reset.
#include <array>
#include <cstdint>

#include "framework/core/EnumNames.h"

namespace Game {

// Flags a monster holds in any combination (no flag has the value 2).
enum class MonsterStation : int32_t {
    None = 0,
    Alarm = 1,           // the "alarm" animation plays after first spotting the player
    Attack = 4,          // a skill is being released
    Wait = 8,            // a timed wait runs
    Paralysis = 16,      // the electric paralysis buff runs
    TimeLine = 32,       // a monster or story cut-scene plays
    Roar = 64,           // the "roar" animation plays
    CheckLook = 128,     // looking around at a point
    HitParalysis = 256,  // a body part's stagger plays
    Escape = 512,        // a fleeing monster flees
    Paraller = 1024,     // walking the patrol
    ResetToBorn = 2048,  // walking back to the spawn point
};

constexpr MonsterStation operator|(MonsterStation a, MonsterStation b) {
    return static_cast<MonsterStation>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr MonsterStation operator&(MonsterStation a, MonsterStation b) {
    return static_cast<MonsterStation>(static_cast<int32_t>(a) & static_cast<int32_t>(b));
}
constexpr MonsterStation operator~(MonsterStation a) { return static_cast<MonsterStation>(~static_cast<int32_t>(a)); }

// Normal 0, Alert 1, Fight 2.
enum class FightState : int32_t { Normal = 0, Alert = 1, Fight = 2 };
constexpr auto EnumMembers(FightState) {
    using M = Module::EnumMember<FightState>;
    return std::array{M{FightState::Normal, "Normal"}, M{FightState::Alert, "Alert"}, M{FightState::Fight, "Fight"}};
}
// None 0, Walk 1, Run 2 (the animator's "moveStyle" takes the number).
enum class MoveStyle : int32_t { None = 0, Walk = 1, Run = 2 };
// Picks the avoidance-priority range.
enum class MonsterType : int32_t { Normal = 0, Elite = 1, Boss = 2 };
// What ResetValue resets.
enum class ResetFlag : int32_t { Hp = 1, Position = 2 };
constexpr ResetFlag operator|(ResetFlag a, ResetFlag b) {
    return static_cast<ResetFlag>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
constexpr bool HasFlag(ResetFlag set, ResetFlag f) { return (static_cast<int32_t>(set) & static_cast<int32_t>(f)) != 0; }

}  // namespace Game
