/*
 * Holds one row of bits per layer, shared by the whole process, where bit b of row a says whether
 * the two meet. SetMeets writes both rows, so MaskOf can return a single row as the complete
 * answer.
 */
#include "engine/physics/CollisionMatrix.h"

#include <array>

#include "engine/core/LayerMask.h"

namespace engine {
namespace {
using Rows = std::array<uint32_t, LayerMask::kLayers>;
Rows AllMeet() {
    Rows rows;
    rows.fill(~0u);
    return rows;
}
Rows& Matrix() {
    // Built on first use, so even the earliest caller finds every pair meeting.
    static Rows rows = AllMeet();
    return rows;
}
bool InRange(int32_t layer) { return layer >= 0 && layer < LayerMask::kLayers; }
}  // namespace

bool CollisionMatrix::Meets(int32_t a, int32_t b) {
    return InRange(a) && InRange(b) && (Matrix()[static_cast<size_t>(a)] >> b & 1u) != 0;
}

void CollisionMatrix::SetMeets(int32_t a, int32_t b, bool meets) {
    if (!InRange(a) || !InRange(b)) return;
    Rows& rows = Matrix();
    if (meets) {
        rows[static_cast<size_t>(a)] |= 1u << b;
        rows[static_cast<size_t>(b)] |= 1u << a;
    } else {
        // Parting 2 and 5 clears bit 5 of row 2 and bit 2 of row 5.
        rows[static_cast<size_t>(a)] &= ~(1u << b);
        rows[static_cast<size_t>(b)] &= ~(1u << a);
    }
}

// An out-of-range layer gets an empty mask, agreeing with Meets, which returns false for it.
uint32_t CollisionMatrix::MaskOf(int32_t layer) { return InRange(layer) ? Matrix()[static_cast<size_t>(layer)] : 0u; }

void CollisionMatrix::Reset() { Matrix() = AllMeet(); }

}  // namespace engine
