/*
 * Ties a bag in the level to its drop: SetDrop lists a savable one with DropCtrl and makes the bag
 * the look point's target, Interactive grants the reward, and Leave ends the listing.
 */
#include "game/level/DropBag.h"

#include "engine/core/SceneObject.h"
#include "framework/assets/AssetLoad.h"
#include "game/level/BattleController.h"
#include "game/level/Drop.h"
#include "game/level/DropCtrl.h"

namespace Game {

void DropBag::Awake() {
    if (!lookpoint) lookpoint = gameObject()->GetComponentInChildren<Module::LookPoint>(true);
}

void DropBag::SetDrop(std::shared_ptr<Drop> bagDrop) {
    drop = std::move(bagDrop);
    if (drop && drop->isSaved() && !m_listed)
        if (DropCtrl* ctrl = BattleController::GetCtrl<DropCtrl>()) {
            ctrl->Add(this);
            m_listed = true;
        }
    if (Module::LookPoint* point = lookpoint.Get()) point->target = this;
}

bool DropBag::Interactive() {
    if (drop) drop->GetReward();
    Leave();
    Module::AssetLoad::Destroy(gameObject());
    return true;
}

void DropBag::Leave() {
    if (!m_listed) return;
    // Cleared before Remove, so the calls from Interactive, OnDisable and OnDestroy remove the bag
    // once.
    m_listed = false;
    if (DropCtrl* ctrl = BattleController::GetCtrl<DropCtrl>()) ctrl->Remove(this);
}

void DropBag::OnDisable() { Leave(); }

void DropBag::OnDestroy() {
    Leave();
    // A target set by someone else since is left alone.
    if (Module::LookPoint* point = lookpoint.Get(); point && point->target == this) point->target = nullptr;
}

}  // namespace Game
