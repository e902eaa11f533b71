#pragma once
// A monster's four numbers as one value: health, attack, move speed, rotate speed.
#include "framework/data/IMonsterAttribute.h"

namespace Module {

struct MonsterAttribute : IMonsterAttribute<float> {
    // All four 0.
    MonsterAttribute() = default;
    // All four equal to value.
    explicit MonsterAttribute(float value) : IMonsterAttribute<float>{value, value, value, value} {}
    // The four read from the source (a monster row).
    explicit MonsterAttribute(const IMonsterAttribute<float>& target) : IMonsterAttribute<float>(target) {}
};

}  // namespace Module
