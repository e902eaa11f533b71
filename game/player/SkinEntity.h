#pragma once
// A weapon skin: an alternative material for one weapon's model. Its state (not owned, new,
// owned, equipped) lives in the player's SkinSaveData row; a skin is also a reward object, so
// reward bags grant it and screens show its icons and texts.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Material.h"
#include "framework/actor/IRewardObject.h"
#include "framework/data/tables/ConfigPlayerTables.h"
#include "framework/data/tables/SaveStations.h"

namespace Game {

class WeaponEntity;

class SkinEntity : public Module::IRewardObject {
public:
    using SkinStation = Module::SkinStation;

    std::shared_ptr<Module::SkinData> dbData;                // the skin's row
    SkinStation collectionStation = SkinStation::UnGet;       // from the save row, else UnGet
    WeaponEntity* weaponEntity = nullptr;                     // its weapon, set by the catalogue
    std::shared_ptr<engine::Material> skinMat;                // null until loaded or when missing

    // Set-up from a row: the state of its save row, or UnGet.
    void Init(std::shared_ptr<Module::SkinData> data);
    // Starts loading the material named by the row; a missing one is logged and stays null.
    void PreloadMat();
    // From UnGet only: NewGet, with a save row inserted when none exists.
    void Acquire();
    // Equip, written into the save row's station.
    void Equip();
    // Get (unequipped), written into the save row's station.
    void Unload();

    // 0 while not owned, else 1.
    int32_t stationCode() override { return collectionStation == SkinStation::UnGet ? 0 : 1; }
    // Acquires the skin; answers rewardCount.
    float GetReward(float rewardCount, Module::RewardFlag flag) override;
    // "Normal": the icon; "Achievement" and "High": the achievement icon; nothing else.
    void GetIcon(std::string_view kind, std::function<void(std::shared_ptr<engine::Sprite>)> callback) override;
    // "Title" and "GetDes": their localised texts; anything else empty.
    std::string GetText(std::string_view kind) override;

private:
    void WriteStation(SkinStation station);
};

}  // namespace Game
