#include "game/level/NormalTrigger.h"

#include "engine/core/LayerMask.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/Collider.h"
#include "game/level/MaskLayer.h"
#include "game/player/Player.h"

namespace Game {
namespace {

bool IsPlayer(engine::Collider* other) {
    return other && other->gameObject() && other->gameObject()->layer() == MaskLayer::Playerlayer();
}

}  // namespace

int32_t NormalTrigger::ActiveLayer() const { return engine::LayerMask::NameToLayer(LayerName); }

void NormalTrigger::OnTriggerEnter(engine::Collider* other) {
    if (!IsPlayer(other) || !canInteractive()) return;
    Interactive();
    DestroyWhileUnActive();
}

void PlayerDeadTrigger::OnTriggerEnter(engine::Collider* other) {
    if (!IsPlayer(other)) return;
    Player* player = Player::player();
    if (player && player->hp > 0) player->OnHurt(1.0F, 0);
}

}  // namespace Game
