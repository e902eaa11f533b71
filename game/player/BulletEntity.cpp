/*
 * Links an ammunition prop to its table row, its weapon and the bag. Grants flow from OwnBullet or
 * a pickup into GetReward, which cuts them to the carry limit; Get takes bullets out again. The
 * bag holds the count, so bagCount looks it up afresh instead of keeping a copy.
 */
#include "game/player/BulletEntity.h"

#include <algorithm>
#include <cmath>

#include "framework/assets/Language.h"
#include "framework/core/ExtendUtil.h"
#include "framework/data/DataMgr.h"
#include "framework/ui/CommonPopup.h"
#include "game/level/BagPackCtrl.h"
#include "game/level/BattleController.h"
#include "game/level/BattleProcedure.h"
#include "game/player/GameWeaponManager.h"
#include "game/player/Weapon.h"
#include "game/player/WeaponEntity.h"
#include "game/player/WeaponManager.h"

namespace Game {

// Without a prop row, or when no ammunition row names it, bulletType stays None and bulletData
// null. The first matching row wins.
BulletEntity::BulletEntity(std::shared_ptr<Module::PropData> row) : PropEntity(std::move(row)) {
    if (!dbData) return;
    const int32_t propId = dbData->ID;
    for (const auto& ammo : Module::DataMgr::Instance().GetSqlService<Module::BulletData>().tableList())
        if (ammo->propId == propId) {
            bulletData = ammo;
            bulletType = static_cast<BulletType>(ammo->type);
            break;
        }
}

// One event is shared by all ammunition entities, so a listener tells them apart by the entity
// passed.
Module::Delegate<BulletEntity*, int32_t>& BulletEntity::onBulletCountChanged() {
    static Module::Delegate<BulletEntity*, int32_t> changed;
    return changed;
}

int32_t BulletEntity::bagCount() const {
    const BagPackCtrl* bag = BattleController::GetCtrl<BagPackCtrl>();
    const BagItem* item = bag ? bag->Find(this) : nullptr;
    return item ? item->count : 0;
}

// The found weapon is remembered to spare the search. An emptied reference starts the search
// again, and a miss is not remembered, so a weapon added to the rig later is still found.
Weapon* BulletEntity::weapon() {
    if (_weapon) return _weapon.Get();
    GameWeaponManager* rig = GameWeaponManager::Current();
    if (!rig) return nullptr;
    for (const engine::Ref<Weapon>& w : rig->weaponList)
        if (w && w->bulletType == bulletType) {
            _weapon = w;
            break;
        }
    return _weapon.Get();
}

// The limit is worked out at each call, so a changed bulletBag counts at once.
int32_t BulletEntity::maxCount() {
    if (Weapon* w = weapon()) return Module::ExtendUtil::ToInt(w->weaponAttribute.bulletBag);
    // No rig (shops, reward bags): the catalogue row of this ammunition at its owned level.
    for (const auto& row : Module::DataMgr::Instance().GetSqlService<Module::WeaponData>().tableList()) {
        // The first catalogue row with this ammunition decides, even if later rows share it; a
        // weapon without an entity counts as level 0.
        if (row->ammoType != static_cast<int32_t>(bulletType)) continue;
        const WeaponEntity* entity = WeaponManager::GetEntity(row->ID);
        const Module::GameAttribute at = WeaponManager::AttributeAt(row->ID, ToAttribute(*row), entity ? entity->level : 0);
        return Module::ExtendUtil::ToInt(at.bulletBag);
    }
    return 0;
}

// With no bag or a need of zero or less nothing is taken, yet the event (change 0) and the save
// still happen. Taking 7 raises -7.
int32_t BulletEntity::Get(int32_t needCount) {
    BagPackCtrl* bag = BattleController::GetCtrl<BagPackCtrl>();
    const int32_t taken = bag && needCount > 0 ? bag->ConsumeItem(this, needCount) : 0;
    onBulletCountChanged().Invoke(this, -taken);
    BattleController::Instance().Save(SaveFlag::None);
    return taken;
}

void BulletEntity::OwnBullet(BulletCreatType type, int32_t count) {
    if (type == BulletCreatType::Group && bulletData) count *= bulletData->createCount;
    const int32_t bag = bagCount();
    // With 90 in the bag, a limit of 100 and a count of 20, this is min(110, 100) - 90 = 10.
    const int32_t asked = std::min(std::max(bag + count, 0), maxCount()) - bag;
    GetReward(static_cast<float>(asked), Module::RewardFlag::NoAudio);
}

int32_t BulletEntity::stationCode() { return bagCount() < maxCount() ? 0 : 2; }

std::string BulletEntity::GetText(std::string_view kind) {
    if (kind == "connotGet") return Module::Language::GetContent("1912");
    return PropEntity::GetText(kind);
}

float BulletEntity::GetReward(float rewardCount, int32_t editorid, const std::vector<std::string>& match, Module::RewardFlag flag) {
    const auto current = static_cast<float>(bagCount());
    // The inner max turns a negative reward into no gain. With 95 held, a limit of 100 and a
    // reward of 20, the amount is 100 - 95 = 5.
    const float amount = std::min(std::max(current + rewardCount, current), static_cast<float>(maxCount())) - current;
    const float reward = PropEntity::GetReward(amount, editorid, match, flag);
    // The base's answer decides, not the amount asked for. The test stays below 1 because the
    // count is a float.
    if (reward >= 0.9f) {
        const BattleProcedure* procedure = BattleController::Instance().ctrlProcedure();
        if (procedure && procedure->isStartFight) BattleController::Instance().Save(SaveFlag::None);
        onBulletCountChanged().Invoke(this, static_cast<int32_t>(std::trunc(reward)));
        return reward;
    }
    const bool special = dbData && Module::ExtendUtil::ToInt(Module::DataMgr::CommonData(SpecialLimitCommonId)) == dbData->ID;
    Module::CommonPopup::Popup(Module::Language::GetContent("701"), Module::Language::GetContent(special ? "723" : "704"), nullptr,
                               {Module::PupupOption(nullptr, Module::Language::GetContent("702"))});
    return reward;
}

}  // namespace Game
