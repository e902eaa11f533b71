#pragma once
// The catalogue item of one weapon row: its row, its save row, its skins and equipped skin, its
// upgrade level. A weapon is also a prop entity, so it is granted, collected and shown like any
// item; a grant gives the player the weapon.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/data/tables/ConfigPlayerTables.h"
#include "framework/data/tables/ProgressSaveTables.h"
#include "game/level/PropEntity.h"

namespace Game {

class SkinEntity;

class WeaponEntity : public PropEntity {
public:
    using PropEntity::PropEntity;
    // The fire bottle's weapon id: never reported as owned to shops and reward bags.
    static constexpr int32_t FireBottleId = 23006;

    std::shared_ptr<Module::WeaponData> weaponData;       // the first weapon row naming this prop row
    std::shared_ptr<Module::WeaponSaveData> saveData;     // the player's row, when one existed at start-up
    std::vector<SkinEntity*> weaponSkins;                 // in skin-table order
    SkinEntity* equipSkin = nullptr;                      // the equipped skin, or null
    int32_t level = 0;                                    // 0 to the number of parts

    // The weapon row's id; 0 without a row.
    int32_t weaponId() const { return weaponData ? weaponData->ID : 0; }
    // Finds its row, files its skins (starting their materials) and equips the first.
    void Init();
    // Applies the player's row: the level (within the parts) and the skin in Equip, if any.
    void SaveInit(std::shared_ptr<Module::WeaponSaveData> data);
    // Equips another skin: the one equipped before is unloaded, then "ChangeWeaponSkin".
    void ChangeSkin(SkinEntity* skin);

    // 1 while owned, else 0; always 0 for the fire bottle.
    int32_t stationCode() override;
    // Icons by kind: "Normal"/"Achievement" the weapon icon, "Collection" the warehouse icon.
    void GetIcon(std::string_view kind, std::function<void(std::shared_ptr<engine::Sprite>)> callback) override;
    using PropEntity::GetIcon;
    // Shown on the minimap and counted in progress only while not owned.
    bool canAddMap() const override { return !isGet(); }
    bool showProgress() const override { return !isGet(); }
    // The prop-entity grant; above 0.9 the weapon is recorded as obtained.
    float GetReward(float rewardCount, int32_t editorid, const std::vector<std::string>& match, Module::RewardFlag flag) override;
    using PropEntity::GetReward;
};

}  // namespace Game
