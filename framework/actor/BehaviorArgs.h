#pragma once
// The arguments a behaviour tree runs with: a list of plain values, each none, a bool, an int, a
// float, a text or a vector. Read from data tolerantly: a value of another kind reads as none,
// and the typed getters give their fallback for a missing or differently typed value.
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/math/Vector3.h"

namespace Module {

using BehaviorArg = std::variant<std::monostate, bool, int32_t, float, std::string, engine::Vector3>;
using BehaviorArgs = std::vector<BehaviorArg>;

// One value: null none; true/false; a whole number in range an int (else a float); a number a
// float; a text; an array of two or three numbers, or {"x", "y", "z"} numbers, a vector; anything
// else none.
BehaviorArg ReadBehaviorArg(const engine::Json& value);
// An array element by element; null (or nothing) an empty list; any other single value a list of one.
BehaviorArgs ReadBehaviorArgs(const engine::Json& value);

// The value of type T, or `fallback` when `arg` is null or holds another kind (an int reads as a
// float too).
template <class T>
T ArgAs(const BehaviorArg* arg, T fallback = T{}) {
    if (!arg) return fallback;
    if (const T* v = std::get_if<T>(arg)) return *v;
    if constexpr (std::is_same_v<T, float>) {
        if (const int32_t* i = std::get_if<int32_t>(arg)) return static_cast<float>(*i);
    }
    return fallback;
}

}  // namespace Module
