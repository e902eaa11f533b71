/*
 * Keeps one weapon skin's state in step between memory and its SkinSaveData row. Init reads the
 * state, Acquire creates the row, and Equip and Unload change it through WriteStation. The
 * material loads separately and may arrive later.
 */
#include "game/player/SkinEntity.h"

#include "framework/assets/Language.h"
#include "framework/assets/MatLoader.h"
#include "framework/assets/SpriteLoader.h"
#include "framework/core/GameDebug.h"
#include "framework/data/DataMgr.h"
#include "framework/data/tables/ProgressSaveTables.h"

namespace Game {

namespace {

Module::SqlService<Module::SkinSaveData>& Saves() { return Module::DataMgr::Instance().GetSqlService<Module::SkinSaveData>(); }

}  // namespace

void SkinEntity::Init(std::shared_ptr<Module::SkinData> data) {
    dbData = std::move(data);
    // Set before the row check, so a skin without data or without a save row counts as not owned.
    collectionStation = SkinStation::UnGet;
    if (!dbData) return;
    const int32_t id = dbData->ID;
    if (const auto row = Saves().Where([id](const Module::SkinSaveData& r) { return r.skinID == id; }))
        collectionStation = static_cast<SkinStation>(row->station);
}

void SkinEntity::PreloadMat() {
    if (!dbData) return;
    // Copied into the callback for the error message, which then doesn't depend on dbData at load
    // time.
    const int32_t id = dbData->ID;
    // The entity lives for the process: the callback may keep its address.
    Module::MatLoader::LoadMaterial(dbData->matPath, [this, id](std::shared_ptr<engine::Material> material) {
        skinMat = std::move(material);
        if (!skinMat) Module::GameDebug::LogError("不能找到武器皮肤 ID=" + std::to_string(id));
    });
}

void SkinEntity::Acquire() {
    if (collectionStation != SkinStation::UnGet || !dbData) return;
    collectionStation = SkinStation::NewGet;
    const int32_t id = dbData->ID;
    // Guards against a second row for the same skin.
    if (Saves().Where([id](const Module::SkinSaveData& r) { return r.skinID == id; })) return;
    auto row = std::make_shared<Module::SkinSaveData>();
    row->skinID = id;
    row->station = static_cast<int32_t>(SkinStation::NewGet);
    Saves().Insert(std::move(row));
}

void SkinEntity::Equip() { WriteStation(SkinStation::Equip); }

void SkinEntity::Unload() { WriteStation(SkinStation::Get); }

// Changes memory first, then updates existing rows only. It inserts nothing, so the skin must have
// been acquired for the state to be saved.
void SkinEntity::WriteStation(SkinStation station) {
    collectionStation = station;
    if (!dbData) return;
    const int32_t id = dbData->ID;
    Saves().Update([id](const Module::SkinSaveData& r) { return r.skinID == id; }, "station",
                   Module::SqlValue(static_cast<int32_t>(station)));
}

float SkinEntity::GetReward(float rewardCount, Module::RewardFlag flag) {
    (void)flag;
    // Granting an owned skin again changes nothing, and rewardCount is still the answer.
    Acquire();
    return rewardCount;
}

// For an unknown kind or without data the callback is never called, so a caller mustn't wait for
// it.
void SkinEntity::GetIcon(std::string_view kind, std::function<void(std::shared_ptr<engine::Sprite>)> callback) {
    if (!dbData) return;
    if (kind == "Normal") Module::SpriteLoader::LoadIcon(dbData->icon, std::move(callback));
    else if (kind == "Achievement" || kind == "High") Module::SpriteLoader::LoadIcon(dbData->AchievementIcon, std::move(callback));
}

std::string SkinEntity::GetText(std::string_view kind) {
    if (!dbData) return {};
    if (kind == "Title") return Module::Language::GetContent(std::to_string(dbData->title));
    if (kind == "GetDes") return Module::Language::GetContent(std::to_string(dbData->getDes));
    return {};
}

}  // namespace Game
