#pragma once
// The tests an eye applies (bit flags): the flat angle and distance, the view pyramid.
#include <cstdint>

namespace Module {

enum class EyeSeeType : int32_t { Distance = 1, Cone = 2 };

// Both tests.
inline EyeSeeType operator|(EyeSeeType a, EyeSeeType b) {
    return static_cast<EyeSeeType>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
// Whether `type` holds the bit.
inline bool Has(EyeSeeType type, EyeSeeType bit) { return (static_cast<int32_t>(type) & static_cast<int32_t>(bit)) != 0; }

}  // namespace Module
