#pragma once
// The four numbers of a monster (health, attack, move and rotate speed) that monster rows carry;
// readers match them by name.
#include <array>
#include <cstddef>
#include <string_view>

namespace Module {

template <class N>
struct IMonsterAttribute {
    N hp{};
    N att{};
    N moveSpeed{};
    N rotateSpeed{};

    static constexpr size_t Count = 4;

    static constexpr std::array<std::string_view, Count> Names() { return {"hp", "att", "moveSpeed", "rotateSpeed"}; }
};

}  // namespace Module
