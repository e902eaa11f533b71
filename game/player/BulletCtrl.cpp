/*
 * Rebuilds the list of ammunition entities as one step of level loading: OnRestart creates the
 * step, StepField exposes it by name, and running it fills bulletList and reports the tag
 * finished.
 */
#include "game/player/BulletCtrl.h"

#include "game/level/BattleController.h"
#include "game/player/BulletEntity.h"

namespace Game {

void BulletCtrl::OnRestart(EnterNodeType type) {
    (void)type;
    initBullet = std::make_shared<Module::RunTimeAction>([this] { InitBullet(); });
}

std::shared_ptr<Module::RunTimeAction>* BulletCtrl::StepField(std::string_view field) {
    return field == StepTag ? &initBullet : nullptr;
}

// Clearing first keeps a second run from listing entities twice. The pointers are borrowed from
// PropEntity's list.
void BulletCtrl::InitBullet() {
    bulletList.clear();
    for (const auto& entity : PropEntity::entityList())
        if (auto* ammo = dynamic_cast<BulletEntity*>(entity.get())) bulletList.push_back(ammo);
    initBullet.reset();
    BattleController::Instance().NextFinishAction(StepTag);
}

BulletEntity* BulletCtrl::GetBullet(BulletType type) const {
    for (BulletEntity* entity : bulletList)
        if (entity->bulletType == type) return entity;
    return nullptr;
}

}  // namespace Game
