#pragma once
// The process-wide catalogue of the player's weapons: one entity per weapon row, the sorted
// upgrade levels of each weapon, every skin, and the attribute name table. It records obtained
// weapons and upgrades in the player database and raises "OnGetWeapon" and "OnWeaponUpgrade".
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/actor/GameAttribute.h"
#include "framework/actor/WeaponType.h"
#include "framework/data/tables/ConfigPlayerTables.h"
#include "framework/time/AsyncLoadProcess.h"

namespace Game {

class AttributeLanguage;
class SkinEntity;
class WeaponEntity;

// One upgrade level: its row and the attributes it adds.
struct WeaponPart {
    std::shared_ptr<Module::WeaponPartData> data;
    Module::GameAttribute attribute;
};

class WeaponManager {
public:
    // Start-up step: builds the catalogue; the process is returned unchanged.
    static Module::AsyncLoadProcessPtr Init(Module::AsyncLoadProcessPtr process);
    // Builds the catalogue from the tables (again: everything starts afresh).
    static void Build();
    // Registers the weapon and ammunition entity classes with the prop entities.
    static void RegisterKinds();
    // Forgets the catalogue (tests).
    static void Reset();

    // The player obtained weapon id: "OnGetWeapon", then (outside speed runs, when newly
    // obtained and not yet recorded) a save row with its first skin acquired and equipped.
    static void AddWeapon(int32_t id);
    // Raises weapon id by up levels, never past its last part (outside speed runs).
    static void UpgradeWeapon(int32_t id, int32_t up);
    // UpgradeWeapon(id, 1) would raise the level: a known weapon below its last part, outside speed runs.
    static bool CanUpgrade(int32_t id);
    // The displayed name of attribute name for weapon kind w; empty before the table loaded.
    static std::string GetAttName(Module::WeaponType w, std::string_view name);

    // The entity of weapon id; null when none.
    static WeaponEntity* GetEntity(int32_t id);
    // The upgrade levels of weapon id, by level ascending; empty when none.
    static const std::vector<WeaponPart>& Parts(int32_t id);
    // The row's attributes plus those of the first `level` parts (level clamped to [0, N]).
    static Module::GameAttribute AttributeAt(int32_t id, const Module::GameAttribute& base, int32_t level);

    static std::map<int32_t, WeaponEntity*>& weaponAllEntitys();
    static std::map<int32_t, std::vector<WeaponPart>>& weaponAllPartDataDic();
    static std::map<int32_t, std::unique_ptr<SkinEntity>>& allSkins();
    static std::shared_ptr<AttributeLanguage>& attributeLanguage();
    // Skin ids in skin-table order (the map is keyed by id).
    static const std::vector<int32_t>& skinOrder();

private:
    static std::vector<int32_t>& SkinOrder();
};

// The 22 numbers of a row as an attribute set.
Module::GameAttribute ToAttribute(const Module::AttributeBlock<float>& row);

}  // namespace Game
