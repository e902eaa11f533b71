#pragma once
// The ammunition kinds (a weapon's bulletType, an ammunition row's type).
#include <array>
#include <cstdint>

#include "framework/core/EnumNames.h"

namespace Game {

enum class BulletType : int32_t { None = 0, Pistol = 1, ShotGun = 2, Arrow = 3, Mp5 = 4, FireBottle = 5 };

// How a granted count is read: the count itself, or the count times the row's createCount.
enum class BulletCreatType : int32_t { Single = 0, Group = 1 };

// Member names of BulletType.
constexpr auto EnumMembers(BulletType) {
    using M = Module::EnumMember<BulletType>;
    return std::array{M{BulletType::None, "None"},   M{BulletType::Pistol, "Pistol"}, M{BulletType::ShotGun, "ShotGun"},
                      M{BulletType::Arrow, "Arrow"}, M{BulletType::Mp5, "Mp5"},       M{BulletType::FireBottle, "FireBottle"}};
}

}  // namespace Game
