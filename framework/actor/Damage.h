#pragma once
// What a hit carries: the weapon kind, a health damage and a paralysis damage.
#include <cstdint>

#include "framework/actor/WeaponType.h"

namespace Module {

// Flags of one damage value.
enum class DamageInfo : int32_t { None = 0, Critical = 1 };

// One damage value with its flags; reads as its float.
struct DamageDetail {
    DamageDetail() = default;
    DamageDetail(DamageInfo info, float damage) : damage(damage), info(info) {}

    // The damage.
    operator float() const { return damage; }

    float damage = 0;
    DamageInfo info = DamageInfo::None;
};

struct Damage {
    // A hit of the weapon kind wt with these two details, unchanged.
    static Damage GetPlayerDamage(DamageDetail hp, DamageDetail paralysis, WeaponType wt) { return {wt, hp, paralysis}; }

    WeaponType type = WeaponType::Empty;
    DamageDetail hpDamage;
    DamageDetail paralysisDamage;
};

}  // namespace Module
