/*
 * Reacts to the player entering a volume and ignores other colliders: one kind runs the prop
 * interaction and then retires, the other hurts a living player.
 */
#include "game/level/NormalTrigger.h"

#include "engine/core/LayerMask.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "game/level/PropContacts.h"
#include "game/player/Player.h"

namespace Game {
using PropContacts::IsPlayer;

int32_t NormalTrigger::ActiveLayer() const { return engine::LayerMask::NameToLayer(LayerName); }

void NormalTrigger::OnTriggerEnter(engine::Collider* other) {
    if (!IsPlayer(other) || !canInteractive()) return;
    Interactive();
    DestroyWhileUnActive();
}

void PlayerDeadTrigger::OnTriggerEnter(engine::Collider* other) {
    if (!IsPlayer(other)) return;
    Player* player = Player::player();
    // A player with no hp left is not hurt again on re-entry.
    if (player && player->hp > 0) player->OnHurt(1.0F, 0);
}

}  // namespace Game
