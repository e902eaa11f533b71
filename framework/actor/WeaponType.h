/*
 * Defines weapon kinds as single bits that can be joined and tested as a set, with a name for each
 * single bit.
 */
#pragma once
// The weapon kinds, as flags (a hit names one; a talent may name several).
#include <array>
#include <cstdint>

#include "framework/core/EnumNames.h"

namespace Module {

// Each value is its own power of two. Empty is 1 and not 0, so a mask test without a match (0)
// differs from Empty.
enum class WeaponType : int32_t {
    Empty = 1,
    HandGun = 2,
    ShotGun = 4,
    Rifle = 8,
    MeleeWeapon = 16,
    Thrown = 32,
    Bow = 64,
    FireBottle = 128,
    Knife = 256,
};

// HandGun | Rifle is 2 | 8 = 10, a value without an enumerator or a name in EnumMembers.
constexpr WeaponType operator|(WeaponType a, WeaponType b) {
    return static_cast<WeaponType>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
// Tests membership: 10 & Rifle gives 8, while 10 & ShotGun gives 0.
constexpr WeaponType operator&(WeaponType a, WeaponType b) {
    return static_cast<WeaponType>(static_cast<int32_t>(a) & static_cast<int32_t>(b));
}

// Member names, for texts and diagnostics.
constexpr auto EnumMembers(WeaponType) {
    using M = EnumMember<WeaponType>;
    return std::array{M{WeaponType::Empty, "Empty"},   M{WeaponType::HandGun, "HandGun"},
                      M{WeaponType::ShotGun, "ShotGun"}, M{WeaponType::Rifle, "Rifle"},
                      M{WeaponType::MeleeWeapon, "MeleeWeapon"}, M{WeaponType::Thrown, "Thrown"},
                      M{WeaponType::Bow, "Bow"},       M{WeaponType::FireBottle, "FireBottle"},
                      M{WeaponType::Knife, "Knife"}};
}

}  // namespace Module
