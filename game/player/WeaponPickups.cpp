/*
 * Lets ammunition be taken only below its carry limit, and ties a weapon pickup's grant to its
 * removal and the return to the HUD. The ammunition checks read the bag count afresh on each call,
 * so a prop refuses or accepts as the bag changes. The gloves compare ownership before and after
 * the grant.
 */
#include "game/player/WeaponPickups.h"

#include "framework/assets/Language.h"
#include "framework/core/EnumNames.h"
#include "framework/ui/UIController.h"
#include "game/level/PropEntity.h"
#include "game/level/PropsCreator.h"
#include "game/level/RunLogicalName.h"
#include "game/player/BulletEntity.h"

namespace Game {

// --- BulletBase ---

BulletEntity* BulletBase::bullet() const { return dynamic_cast<BulletEntity*>(entity); }

bool BulletBase::isMaxCount() const {
    // An entity that is no BulletEntity, or none at all, gives null here and never counts as full.
    BulletEntity* kind = bullet();
    return kind && kind->bagCount() >= kind->maxCount();
}

Module::InterActiveStyle BulletBase::interactiveStyle() const {
    return isMaxCount() ? Module::InterActiveStyle::noPickUp : Module::InterActiveStyle::Handle;
}

bool BulletBase::OnInteractive() {
    if (isMaxCount()) return false;
    return InteractiveToBag::OnInteractive();
}

std::string BulletBase::tips() const {
    const std::string key = fullTip();
    if (!key.empty() && isMaxCount()) return Module::Language::GetContent(key);
    return InteractiveToBag::tips();
}

// --- WeaponBase ---

void WeaponBase::OnButtonPutToBag() {
    GrantItem();
    CommonRun(Module::EnumToString(RunLogicalName::Destroy));
    Module::UIController::Instance().Open("GameUI", Module::UITweenType::None, Module::OpenFlag::Insertion);
}

// --- SciGlove ---

Module::Delegate<SciGlove*>& SciGlove::onFirstPickup() {
    static Module::Delegate<SciGlove*> event;
    return event;
}

void SciGlove::Init(const PropsInitLogical& logical, PropEntity* propEntity, const std::optional<std::string>& data) {
    WeaponBase::Init(logical, propEntity, data);
    if (entity && entity->isGet()) CommonRun(Module::EnumToString(RunLogicalName::Destroy));
}

void SciGlove::OnButtonPutToBag() {
    // Read before the base call, which grants the gloves; afterwards isGet() could no longer tell
    // a first pickup from a repeated one.
    const bool owned = entity && entity->isGet();
    WeaponBase::OnButtonPutToBag();
    if (!owned && entity && entity->isGet()) onFirstPickup().Invoke(this);
}

}  // namespace Game
