#pragma once
// The fighting numbers of the player and the weapons as one value: 22 floats (health, attacks and
// their factors, critical and hard hits, movement factors, fire rate, ammunition, accuracy,
// recoil, range, stealth-kill damage). Names ending in P are chances, in K factors.
//
// Sets combine field by field with + and *; a float on either side stands for the set with all
// 22 fields equal to it. There is no subtraction, division or comparison.
#include "framework/data/AttributeBlock.h"

namespace Module {

// A source of the 22 attribute numbers: the configuration rows carry them as this block.
template <class T>
using IAttribute = AttributeBlock<T>;

struct GameAttribute : AttributeBlock<float> {
    // All 22 fields 0.
    GameAttribute() = default;
    // All 22 fields equal to value.
    explicit GameAttribute(float value);
    // The 22 fields read from the source, property by property.
    explicit GameAttribute(const IAttribute<float>& target) : AttributeBlock<float>(target) {}
};

// Field by field.
GameAttribute operator+(const GameAttribute& a, const GameAttribute& b);
// The float added to every field.
GameAttribute operator+(const GameAttribute& a, float b);
GameAttribute operator+(float a, const GameAttribute& b);
// Field by field.
GameAttribute operator*(const GameAttribute& a, const GameAttribute& b);
// Every field multiplied by the float.
GameAttribute operator*(const GameAttribute& a, float b);
GameAttribute operator*(float a, const GameAttribute& b);

}  // namespace Module
