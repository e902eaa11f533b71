/*
 * Ties a sight point's visibility to its monster; no monster means unseen.
 */
#include "game/monsters/MonsterSensorPoint.h"

#include "game/monsters/Monster.h"

namespace Game {

bool MonsterSensorPoint::isSenserable() const {
    const Monster* owner = monster.Get();
    return owner && owner->isAlive();
}

}  // namespace Game
