/*
 * Resolves the engine's layer names into one static record that the header's accessors read.
 */
#include "game/level/MaskLayer.h"

#include "engine/core/LayerMask.h"

namespace Game {

const MaskLayer::Values& MaskLayer::Get() {
    using engine::LayerMask;
    // The values are matched to the fields of Values by position; all are int32_t, so a swapped
    // pair would still compile.
    static const Values values{
        LayerMask::GetMask({"Player", "Props", "Default", "Ground", "Wall", "Door", "Monster"}),
        LayerMask::GetMask({"Default", "Ground", "Wall", "Door", "Props"}),
        LayerMask::NameToLayer("Player"),
        LayerMask::GetMask({"Monster", "Props", "Default", "Ground", "Wall", "Door", "Shop", "MonsterAttackBall"}),
        LayerMask::GetMask({"Player", "Props", "Default", "Ground", "Wall", "Door"}),
        LayerMask::NameToLayer("UnactiveThing"),
        LayerMask::NameToLayer("DeadMonster"),
    };
    return values;
}

}  // namespace Game
