#pragma once
// Member names of enumerations, for the texts that store enumeration values by name.
//
// An enumeration opts in by declaring, in its own namespace, a function found by argument-
// dependent lookup that lists its members:
//
//   enum class WeaponType { None = 0, Pistol = 1, Rifle = 2 };
//   constexpr auto EnumMembers(WeaponType) {
//       using M = Module::EnumMember<WeaponType>;
//       return std::array{M{WeaponType::None, "None"}, M{WeaponType::Pistol, "Pistol"}, M{WeaponType::Rifle, "Rifle"}};
//   }
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "framework/core/TextDigits.h"

namespace Module {

template <class E>
struct EnumMember {
    E value;
    std::string_view name;
};

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) { EnumMembers(e); };

template <class E>
constexpr int64_t EnumNumber(E e) {
    return static_cast<int64_t>(static_cast<std::underlying_type_t<E>>(e));
}

// The member's name; for a value without a name (or an enumeration without names), its number.
template <class E>
std::string EnumToString(E e) {
    if constexpr (NamedEnum<E>) {
        for (const auto& m : EnumMembers(E{}))
            if (m.value == e) return std::string(m.name);
    }
    std::string out;
    AppendPadded(out, EnumNumber(e), 1);
    return out;
}

// The member named `name`, case ignored; none when no member has that name.
template <class E>
std::optional<E> EnumFromName(std::string_view name) {
    if constexpr (NamedEnum<E>) {
        for (const auto& m : EnumMembers(E{}))
            if (EqualsIgnoreCase(m.name, name)) return m.value;
    }
    return std::nullopt;
}

}  // namespace Module
