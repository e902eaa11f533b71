/*
 * Starts two independent tweens, one for the player's body and one for its camera root, and
 * returns without waiting for them.
 */
#include "game/progression/CombatTeachingTurn.h"

#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/tween/Tweens.h"
#include "game/player/Player.h"

namespace Game {

void TurnPlayerTowards(Player& player, engine::Vector3 point) {
    engine::Transform* body = player.gameObject()->transform();
    const engine::Vector3 at = body->position();
    const engine::Vector3 flat{point.x - at.x, 0, point.z - at.z};
    // A point directly above or below leaves no horizontal direction to look along; within 0.0001
    // units the body keeps its heading.
    if (flat.sqrMagnitude() > 1e-8f)
        engine::Tweens::Rotate(body, engine::Quaternion::LookRotation(flat.normalized()), TeachingTurnSeconds).SetIgnoreTimeScale(true);
    if (engine::Transform* head = player.cameraRoot.Get())
        engine::Tweens::LocalRotate(head, engine::Quaternion::identity(), TeachingTurnSeconds).SetIgnoreTimeScale(true);
}

}  // namespace Game
