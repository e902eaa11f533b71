/*
 * Builds the weapon catalogue from the data tables and applies the player's progress to it. Build
 * joins weapon rows, skins, parts and save rows into static maps, which the lookups then read.
 * AddWeapon and UpgradeWeapon change the live entity and its save row together and announce the
 * change by event. During a speed run they store nothing.
 */
#include "game/player/WeaponManager.h"

#include <algorithm>

#include "framework/assets/AssetLoad.h"
#include "framework/assets/Language.h"
#include "framework/data/DataMgr.h"
#include "framework/data/tables/ProgressSaveTables.h"
#include "framework/events/EventCenter.h"
#include "game/level/BattleController.h"
#include "game/level/BattleProcedure.h"
#include "game/level/EventKey.h"
#include "game/level/Mission.h"
#include "game/player/AttributeLanguage.h"
#include "game/player/BulletEntity.h"
#include "game/player/SkinEntity.h"
#include "game/player/WeaponEntity.h"

namespace Game {

namespace {

Module::SqlService<Module::WeaponSaveData>& Saves() { return Module::DataMgr::Instance().GetSqlService<Module::WeaponSaveData>(); }

// A level run is running and its mission plays the speed mode.
bool InSpeedRun() {
    const BattleProcedure* procedure = BattleController::Instance().ctrlProcedure();
    if (!procedure) return false;
    // The mission's mode wins; the procedure's own mode counts only while no mission is set.
    const GameMode mode = procedure->mission ? procedure->mission->gameMode() : procedure->mode();
    return mode == GameMode::Speed;
}

}  // namespace

Module::GameAttribute ToAttribute(const Module::AttributeBlock<float>& row) {
    Module::GameAttribute attribute;
    // Copies only the shared block of values; whatever else GameAttribute holds keeps its
    // defaults.
    static_cast<Module::AttributeBlock<float>&>(attribute) = row;
    return attribute;
}

std::map<int32_t, WeaponEntity*>& WeaponManager::weaponAllEntitys() {
    // Built on first call, so start-up order does not matter. The map holds plain pointers and
    // does not own the entities, unlike allSkins, which owns its skins.
    static std::map<int32_t, WeaponEntity*> entities;
    return entities;
}

std::map<int32_t, std::vector<WeaponPart>>& WeaponManager::weaponAllPartDataDic() {
    static std::map<int32_t, std::vector<WeaponPart>> parts;
    return parts;
}

std::map<int32_t, std::unique_ptr<SkinEntity>>& WeaponManager::allSkins() {
    static std::map<int32_t, std::unique_ptr<SkinEntity>> skins;
    return skins;
}

std::shared_ptr<AttributeLanguage>& WeaponManager::attributeLanguage() {
    static std::shared_ptr<AttributeLanguage> table;
    return table;
}

std::vector<int32_t>& WeaponManager::SkinOrder() {
    static std::vector<int32_t> order;
    return order;
}

const std::vector<int32_t>& WeaponManager::skinOrder() { return SkinOrder(); }

void WeaponManager::RegisterKinds() {
    // Build finds weapons by casting prop entities to WeaponEntity, so it relies on this kind
    // being registered before those entities are made.
    PropEntity::RegisterKind("WeaponEntity", [](std::shared_ptr<Module::PropData> row) { return std::make_unique<WeaponEntity>(std::move(row)); });
    PropEntity::RegisterKind("BulletEntity", [](std::shared_ptr<Module::PropData> row) { return std::make_unique<BulletEntity>(std::move(row)); });
}

Module::AsyncLoadProcessPtr WeaponManager::Init(Module::AsyncLoadProcessPtr process) {
    // Comes before the preload because Build starts with Reset, which drops the language table.
    Build();
    // The table may arrive after this method returns; until then GetAttName gives empty text.
    Module::AssetLoad::PreloadAsset<AttributeLanguage>(AttributeLanguage::Path, [](const Module::AssetHandle<AttributeLanguage>& handle) {
        attributeLanguage() = handle.Result();
        // Release is given a copy because the callback's handle is const. The shared pointer
        // stored above remains in attributeLanguage.
        Module::AssetHandle<AttributeLanguage> release = handle;
        Module::AssetLoad::Release(release);
    });
    return process;
}

void WeaponManager::Build() {
    // The order below matters: skins come first because each entity's Init collects them, then
    // entities and parts, and save rows last because SaveInit needs both the skins and the part
    // count.
    Reset();
    Module::DataMgr& data = Module::DataMgr::Instance();
    for (const auto& row : data.GetSqlService<Module::SkinData>().tableList()) {
        auto skin = std::make_unique<SkinEntity>();
        skin->Init(row);
        // For a repeated id, emplace keeps the first skin and reports false, so the order lists
        // each id once and names only skins that are in the map.
        if (allSkins().emplace(row->ID, std::move(skin)).second) SkinOrder().push_back(row->ID);
    }
    const auto& partRows = data.GetSqlService<Module::WeaponPartData>().tableList();
    for (const auto& row : data.GetSqlService<Module::WeaponData>().tableList()) {
        // A weapon row whose prop is missing or of another kind gets no entity, though its parts
        // are still filed below.
        if (auto* entity = dynamic_cast<WeaponEntity*>(PropEntity::GetEntity(row->propId))) {
            entity->Init();
            weaponAllEntitys()[row->ID] = entity;
        }
        std::vector<WeaponPart>& parts = weaponAllPartDataDic()[row->ID];
        for (const auto& part : partRows)
            if (part->weaponID == row->ID) parts.push_back(WeaponPart{part, ToAttribute(*part)});
        // Level n means the first n parts, so they must be sorted by level; the stable sort keeps
        // table order among equal levels.
        std::stable_sort(parts.begin(), parts.end(), [](const WeaponPart& a, const WeaponPart& b) { return a.data->level < b.data->level; });
    }
    for (const auto& row : Saves().tableList())
        if (WeaponEntity* entity = GetEntity(row->weaponID)) entity->SaveInit(row);
}

void WeaponManager::Reset() {
    weaponAllEntitys().clear();
    weaponAllPartDataDic().clear();
    // Destroys the skins that entities point to through weaponSkins and equipSkin; Init fills
    // those again during Build.
    allSkins().clear();
    SkinOrder().clear();
    attributeLanguage().reset();
}

WeaponEntity* WeaponManager::GetEntity(int32_t id) {
    const auto it = weaponAllEntitys().find(id);
    return it == weaponAllEntitys().end() ? nullptr : it->second;
}

const std::vector<WeaponPart>& WeaponManager::Parts(int32_t id) {
    // A static empty list gives unknown ids something valid to return by reference.
    static const std::vector<WeaponPart> none;
    const auto it = weaponAllPartDataDic().find(id);
    return it == weaponAllPartDataDic().end() ? none : it->second;
}

Module::GameAttribute WeaponManager::AttributeAt(int32_t id, const Module::GameAttribute& base, int32_t level) {
    const std::vector<WeaponPart>& parts = Parts(id);
    // With three parts, level 2 adds the first two to the base, level 9 adds all three and a
    // negative level adds none.
    const auto count = static_cast<size_t>(std::clamp<int32_t>(level, 0, static_cast<int32_t>(parts.size())));
    Module::GameAttribute attribute = base;
    for (size_t i = 0; i < count; ++i) attribute = attribute + parts[i].attribute;
    return attribute;
}

void WeaponManager::AddWeapon(int32_t id) {
    // Sent on each call, also in a speed run and for a weapon already owned; the checks below
    // limit only what is saved.
    Module::EventCenter::Dispatch(EventKey::OnGetWeapon, id);
    if (InSpeedRun()) return;
    WeaponEntity* entity = GetEntity(id);
    // Relies on GetReward having set NewGet before the call.
    if (!entity || entity->collectionStation != CollectionStation::NewGet) return;
    // An existing row, with its level and skin, is left as it is.
    if (Saves().Where([id](const Module::WeaponSaveData& r) { return r.weaponID == id; })) return;
    SkinEntity* first = entity->weaponSkins.empty() ? nullptr : entity->weaponSkins.front();
    auto row = std::make_shared<Module::WeaponSaveData>();
    row->weaponID = entity->weaponId();
    row->level = 0;
    // A weapon without skins stores 0.
    row->equipSkin = first ? first->dbData->ID : 0;
    Saves().Insert(row);
    entity->saveData = row;
    if (!first) return;
    // The first skin is acquired before it is put on, so the worn skin is one the player owns.
    first->Acquire();
    first->Equip();
    entity->equipSkin = first;
}

void WeaponManager::UpgradeWeapon(int32_t id, int32_t up) {
    if (InSpeedRun()) return;
    WeaponEntity* entity = GetEntity(id);
    if (!entity) return;
    const auto last = static_cast<int32_t>(Parts(id).size());
    if (entity->level >= last) return;
    const int32_t level = std::clamp(entity->level + up, 0, last);
    // The event carries the levels really gained: from level 2 of 3, an upgrade by 5 reaches 3 and
    // reports 1. At the last level the method has already returned without an event.
    const int32_t added = level - entity->level;
    entity->level = level;
    Module::EventCenter::Dispatch(EventKey::OnWeaponUpgrade, id, added);
    // An existing row gets only its level changed, which keeps its equipped skin. Otherwise a new
    // row is inserted and linked to the entity.
    if (Saves().Where([id](const Module::WeaponSaveData& r) { return r.weaponID == id; })) {
        Saves().Update([id](const Module::WeaponSaveData& r) { return r.weaponID == id; }, "level", Module::SqlValue(level));
        return;
    }
    auto row = std::make_shared<Module::WeaponSaveData>();
    row->weaponID = id;
    row->level = level;
    row->equipSkin = 0;
    entity->saveData = Saves().Insert(std::move(row));
}

bool WeaponManager::CanUpgrade(int32_t id) {
    if (InSpeedRun()) return false;
    const WeaponEntity* entity = GetEntity(id);
    // Uses the same limit as UpgradeWeapon, so a weapon with no parts can never be upgraded.
    return entity && entity->level < static_cast<int32_t>(Parts(id).size());
}

std::string WeaponManager::GetAttName(Module::WeaponType w, std::string_view name) {
    const std::shared_ptr<AttributeLanguage>& table = attributeLanguage();
    // Empty text covers both a table that has not loaded and a name without a key for this weapon
    // type.
    if (!table) return {};
    const std::string key = table->GetAttKey(name, w);
    return key.empty() ? std::string() : Module::Language::GetContent(key);
}

}  // namespace Game
