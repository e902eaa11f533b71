/*
 * Hurts the player, on behalf of the monster set on it, whenever a player-layer collider enters
 * the trigger.
 */
#include "game/monsters/skills/SweepAttack.h"

#include <utility>

#include "engine/physics/Collider.h"
#include "framework/core/GameDebug.h"
#include "game/level/MaskLayer.h"
#include "game/monsters/Monster.h"
#include "game/player/Player.h"

namespace Game {

void SweepAttack::OnTriggerEnter(engine::Collider* other) {
    if (!other || !other->gameObject() || other->gameObject()->layer() != MaskLayer::Playerlayer()) return;
    Monster* source = monster.Get();
    if (!source) {
        // std::exchange returns the old flag, so the first entry logs and later ones on this
        // object stay silent.
        if (!std::exchange(_noMonsterLogged, true)) Module::GameDebug::LogErrorFormat("SweepAttack on {0} has no monster", gameObject()->name());
        return;
    }
    if (Player* player = Player::player()) player->OnHurt(source, damage, hurtType, 0, false);
}

}  // namespace Game
