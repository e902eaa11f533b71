/*
 * Holds one value per attribute as a named field and makes the same values reachable by position.
 * Names and Members follow one order, so an index found in Names can be handed to Get or Set,
 * which go through Members. The column macro repeats that order for row layouts, so a column added
 * or moved has to change in the fields, Count, both lists and the macro together.
 */
#pragma once
// The 22 attribute columns that the player, weapon, upgrade-level, talent and attribute-kind rows
// carry, always in this order; readers match them to the attribute set by name.
#include <array>
#include <cstddef>
#include <string_view>

namespace Module {

// N is the value type of all the columns. The empty braces value-initialise each field, so a new
// block of numbers starts at zero.
template <class N>
struct AttributeBlock {
    N hp{};
    N gunAtt{};
    N moveSpeed{};
    N gunHeadAttK{};
    N meleeAtt{};
    N paralysis{};
    N strength{};
    N energy{};
    N violentAttP{};
    N violentAttK{};
    N crouchMovek{};
    N aimMoveK{};
    N runMoveK{};
    N hardAttP{};
    N hardAttK{};
    N shotInterval{};
    N bulletCount{};
    N bulletBag{};
    N accurate{};
    N recoilForce{};
    N attRange{};
    N assDamage{};

    // Sizes both arrays. A list with more entries than this does not compile, but a shorter one
    // does, and its tail is then filled with empty names or null member pointers.
    static constexpr size_t Count = 22;

    static constexpr std::array<std::string_view, Count> Names() {
        return {"hp",          "gunAtt",    "moveSpeed",    "gunHeadAttK", "meleeAtt",   "paralysis",
                "strength",    "energy",    "violentAttP",  "violentAttK", "crouchMovek", "aimMoveK",
                "runMoveK",    "hardAttP",  "hardAttK",     "shotInterval", "bulletCount", "bulletBag",
                "accurate",    "recoilForce", "attRange",   "assDamage"};
    }

    // Pointers to members are tied to the type and not to one block, so the table serves any
    // instance: index 7 is "energy" in Names and &AttributeBlock::energy here.
    static constexpr std::array<N AttributeBlock::*, Count> Members() {
        return {&AttributeBlock::hp,          &AttributeBlock::gunAtt,      &AttributeBlock::moveSpeed,
                &AttributeBlock::gunHeadAttK, &AttributeBlock::meleeAtt,    &AttributeBlock::paralysis,
                &AttributeBlock::strength,    &AttributeBlock::energy,      &AttributeBlock::violentAttP,
                &AttributeBlock::violentAttK, &AttributeBlock::crouchMovek, &AttributeBlock::aimMoveK,
                &AttributeBlock::runMoveK,    &AttributeBlock::hardAttP,    &AttributeBlock::hardAttK,
                &AttributeBlock::shotInterval, &AttributeBlock::bulletCount, &AttributeBlock::bulletBag,
                &AttributeBlock::accurate,    &AttributeBlock::recoilForce, &AttributeBlock::attRange,
                &AttributeBlock::assDamage};
    }

    // The attribute at position `index` of the fixed order.
    N Get(size_t index) const { return this->*Members()[index]; }
    // The index must be below Count, as the array access does not check it.
    void Set(size_t index, N value) { this->*Members()[index] = value; }
};

}  // namespace Module

// The 22 attribute columns, in their fixed order, for a row layout (see SqlRow.h).
#define SQL_ATTRIBUTE_COLUMNS                                                                              \
    SQL_COLUMN(hp), SQL_COLUMN(gunAtt), SQL_COLUMN(moveSpeed), SQL_COLUMN(gunHeadAttK), SQL_COLUMN(meleeAtt), \
        SQL_COLUMN(paralysis), SQL_COLUMN(strength), SQL_COLUMN(energy), SQL_COLUMN(violentAttP),           \
        SQL_COLUMN(violentAttK), SQL_COLUMN(crouchMovek), SQL_COLUMN(aimMoveK), SQL_COLUMN(runMoveK),       \
        SQL_COLUMN(hardAttP), SQL_COLUMN(hardAttK), SQL_COLUMN(shotInterval), SQL_COLUMN(bulletCount),      \
        SQL_COLUMN(bulletBag), SQL_COLUMN(accurate), SQL_COLUMN(recoilForce), SQL_COLUMN(attRange),         \
        SQL_COLUMN(assDamage)
