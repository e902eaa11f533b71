#pragma once
// Which layers collide: a symmetric 32 x 32 matrix, every pair meeting at start. Contacts,
// triggers and the character mover consult it; raycasts take a layer mask of their own.
#include <cstdint>

namespace engine {

class CollisionMatrix {
public:
    // Whether colliders on layers a and b meet (out-of-range layers never meet).
    static bool Meets(int32_t a, int32_t b);
    // Sets both entries (a, b) and (b, a); out-of-range layers are ignored.
    static void SetMeets(int32_t a, int32_t b, bool meets);
    // The bits of the layers that meet `layer` (0 for an out-of-range layer).
    static uint32_t MaskOf(int32_t layer);
    // Every pair meets again.
    static void Reset();
};

}  // namespace engine
