#pragma once
// The row types of both databases in their fixed registration order.
#include "framework/data/tables/AudioData.h"
#include "framework/data/tables/ConfigCommerceTables.h"
#include "framework/data/tables/ConfigPlayerTables.h"
#include "framework/data/tables/ConfigProgressTables.h"
#include "framework/data/tables/ConfigWorldTables.h"
#include "framework/data/tables/DailyTaskSaveData.h"
#include "framework/data/tables/PlayerSaveTables.h"
#include "framework/data/tables/ProgressSaveTables.h"

namespace Module {

// A list of row types; ForEach calls f.template operator()<T>() for each, in order.
template <class... T>
struct SqlTypeList {
    static constexpr size_t Count = sizeof...(T);
    template <class F>
    static void ForEach(F&& f) {
        (f.template operator()<T>(), ...);
    }
};

// The sixteen player tables of "Data.db".
using PlayerTableTypes =
    SqlTypeList<PlayerSaveData, PlayerSvaeDataAdd, PlayerInfoSaveData, IapSaveData, MissionSaveData, ServiceSaveData,
                GiftSaveData, WeaponSaveData, SkinSaveData, PropSaveData, DailyTaskSaveData, AchievementSaveData,
                CatSaveData, TimeRewardSaveData, TeachingSaveData, AdsSaveData>;

// The twenty-one configuration tables of "Config.db".
using ConfigTableTypes =
    SqlTypeList<AttributeTypeData, AudioData, BuffData, DropData, GiftData, IapData, MissionData, MonsterData,
                PlayerData, PropData, ServiceData, SkinData, WeaponData, WeaponPartData, MonsterSkillData,
                DailyTaskData, AchievementData, BulletData, JessicaData, AdsData, TongYong>;

}  // namespace Module
