/*
 * Numbers the monster skill kinds and pairs each number with its text name, so that code can go
 * from one to the other through EnumMembers.
 */
#pragma once
// The monster skill kinds, in their fixed order (the cut-scene configuration's death rows carry
// the number).
#include <array>
#include <cstdint>

#include "framework/core/EnumNames.h"

namespace Game {

// The values run from 0 to 21 without gaps and appear in configuration, so existing kinds must
// keep theirs and a new one takes 22. They are unrelated to a skill's dbId: Archery is 0 here
// while its dbId is 26002.
enum class SkillName : int32_t {
    Archery = 0,
    Boxing = 1,
    AttackBall = 2,
    FollowBall = 3,
    LeftPat = 4,
    LeftSweep = 5,
    RightPat = 6,
    RightSweep = 7,
    BossSpellBall = 8,
    BossStick = 9,
    RotateBall = 10,
    Claw = 11,
    Embrace = 12,
    ContinueStabbing = 13,
    ShockWave = 14,
    SprintContinueStabbing = 15,
    SprintStabbing = 16,
    Stabbing = 17,
    WhirlHit = 18,
    Slash = 19,
    SpellBall = 20,
    Stick = 21,
};

// The parameter is unnamed because only its type matters: it selects this overload for SkillName.
constexpr auto EnumMembers(SkillName) {
    using M = Module::EnumMember<SkillName>;
    using S = SkillName;
    // The array size is deduced from the list, so an enumerator left out here still compiles and
    // simply has no entry.
    return std::array{M{S::Archery, "Archery"},
                      M{S::Boxing, "Boxing"},
                      M{S::AttackBall, "AttackBall"},
                      M{S::FollowBall, "FollowBall"},
                      M{S::LeftPat, "LeftPat"},
                      M{S::LeftSweep, "LeftSweep"},
                      M{S::RightPat, "RightPat"},
                      M{S::RightSweep, "RightSweep"},
                      M{S::BossSpellBall, "BossSpellBall"},
                      M{S::BossStick, "BossStick"},
                      M{S::RotateBall, "RotateBall"},
                      M{S::Claw, "Claw"},
                      M{S::Embrace, "Embrace"},
                      M{S::ContinueStabbing, "ContinueStabbing"},
                      M{S::ShockWave, "ShockWave"},
                      M{S::SprintContinueStabbing, "SprintContinueStabbing"},
                      M{S::SprintStabbing, "SprintStabbing"},
                      M{S::Stabbing, "Stabbing"},
                      M{S::WhirlHit, "WhirlHit"},
                      M{S::Slash, "Slash"},
                      M{S::SpellBall, "SpellBall"},
                      M{S::Stick, "Stick"}};
}

}  // namespace Game
