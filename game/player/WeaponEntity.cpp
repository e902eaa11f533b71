/*
 * Links a weapon's catalogue item to its weapon row, its skins and the player's saved progress.
 * WeaponManager's Build drives the set-up: Init runs once the skins exist, and SaveInit follows
 * when the parts are sorted, because the level is limited by their number. Later changes come
 * through ChangeSkin, and through GetReward, which stores ownership and then hands over to
 * WeaponManager's AddWeapon.
 */
#include "game/player/WeaponEntity.h"

#include <algorithm>

#include "framework/assets/SpriteLoader.h"
#include "framework/data/DataMgr.h"
#include "framework/events/EventCenter.h"
#include "game/level/EventKey.h"
#include "game/player/SkinEntity.h"
#include "game/player/WeaponManager.h"

namespace Game {

void WeaponEntity::Init() {
    weaponData.reset();
    if (dbData) {
        const int32_t propId = dbData->ID;
        // The link runs from the weapon row to the prop row, so the table is scanned for a
        // matching propId. Without a match weaponData stays null and weaponId() gives 0.
        for (const auto& row : Module::DataMgr::Instance().GetSqlService<Module::WeaponData>().tableList())
            if (row->propId == propId) {
                weaponData = row;
                break;
            }
    }
    weaponSkins.clear();
    equipSkin = nullptr;
    const int32_t id = weaponId();
    for (int32_t skinId : WeaponManager::skinOrder()) {
        // The lookup throws on an unknown id; it holds because Build adds an id to the order only
        // after its skin has entered the map.
        SkinEntity* skin = WeaponManager::allSkins().at(skinId).get();
        if (!skin->dbData || skin->dbData->weaponID != id) continue;
        skin->PreloadMat();
        weaponSkins.push_back(skin);
        skin->weaponEntity = this;
    }
    if (!weaponSkins.empty()) equipSkin = weaponSkins.front();
}

void WeaponEntity::SaveInit(std::shared_ptr<Module::WeaponSaveData> data) {
    saveData = std::move(data);
    if (!saveData) return;
    const auto last = static_cast<int32_t>(WeaponManager::Parts(weaponId()).size());
    // A saved level outside the part list is pulled in: with three parts, a stored 5 becomes 3 and
    // a stored -1 becomes 0.
    level = std::clamp(saveData->level, 0, last);
    const auto equipped = std::find_if(weaponSkins.begin(), weaponSkins.end(),
                                       [](const SkinEntity* s) { return s->collectionStation == Module::SkinStation::Equip; });
    // With no worn skin, the choice made by Init stays.
    if (equipped != weaponSkins.end()) equipSkin = *equipped;
}

void WeaponEntity::ChangeSkin(SkinEntity* skin) {
    if (!skin || skin == equipSkin) return;
    // Only a skin actually worn is taken off: the default first skin may never have been owned.
    if (equipSkin && equipSkin->collectionStation == Module::SkinStation::Equip) equipSkin->Unload();
    // The field changes before the event goes out, so a listener that reads equipSkin sees the new
    // skin.
    equipSkin = skin;
    skin->Equip();
    Module::EventCenter::Dispatch(EventKey::ChangeWeaponSkin, this);
}

int32_t WeaponEntity::stationCode() {
    if (weaponId() == FireBottleId) return 0;
    return isGet() ? 1 : 0;
}

void WeaponEntity::GetIcon(std::string_view kind, std::function<void(std::shared_ptr<engine::Sprite>)> callback) {
    if (weaponData && (kind == "Normal" || kind == "Achievement")) {
        Module::SpriteLoader::LoadIcon(weaponData->icon, std::move(callback));
        return;
    }
    if (weaponData && kind == "Collection") {
        Module::SpriteLoader::LoadIcon(weaponData->WarehouseIcon, std::move(callback));
        return;
    }
    if (dbData && kind == "High") {
        Module::SpriteLoader::LoadIcon(dbData->highIcon, std::move(callback));
        return;
    }
    if (dbData && kind == "MiniIcon") {
        Module::SpriteLoader::LoadIcon(dbData->miniIcon, std::move(callback));
        return;
    }
    PropEntity::GetIcon(kind, std::move(callback));
}

float WeaponEntity::GetReward(float rewardCount, int32_t editorid, const std::vector<std::string>& match, Module::RewardFlag flag) {
    const float granted = PropEntity::GetReward(rewardCount, editorid, match, flag);
    // Grants up to 0.9 count as no whole weapon: 0.5 returns here, while 1 goes on to be recorded.
    if (granted <= 0.9f) return granted;
    // The first grant marks the weapon new and stores it before the catalogue records it.
    if (!isGet() && dbData) {
        // This must be set before AddWeapon below, which creates the weapon's save row only for an
        // entity in NewGet.
        collectionStation = CollectionStation::NewGet;
        auto& saves = Module::DataMgr::Instance().GetSqlService<Module::PropSaveData>();
        const int32_t id = dbData->ID;
        const auto stored = static_cast<int32_t>(CollectionStation::NewGet);
        // Updating an existing row instead of inserting keeps one row per target id.
        if (saves.Where([id](const Module::PropSaveData& r) { return r.targetID == id; }))
            saves.Update([id](const Module::PropSaveData& r) { return r.targetID == id; }, "station", Module::SqlValue(stored));
        else {
            auto row = std::make_shared<Module::PropSaveData>();
            row->targetID = id;
            row->station = stored;
            saves.Insert(std::move(row));
        }
    }
    WeaponManager::AddWeapon(weaponId());
    return granted;
}

}  // namespace Game
