#pragma once
// Player rows of missions, talents, weapons, skins, collectibles, achievements, cats, timed
// rewards and tutorials ("Data.db"). ID is the auto-increment key the database assigns on insert.
#include <cstdint>
#include <optional>
#include <string>

#include "framework/data/SqlRow.h"

namespace Module {

// A reached mission (station: CommonStation).
struct MissionSaveData : ISqlData {
    int32_t missionID = 0;
    int32_t station = 0;
    float crossTime = 0;

    static const SqlLayout<MissionSaveData>& Layout();
};

// A learned talent (station: GiftStation).
struct GiftSaveData : ISqlData {
    int32_t targetId = 0;
    int32_t station = 0;

    static const SqlLayout<GiftSaveData>& Layout();
};

// An obtained weapon.
struct WeaponSaveData : ISqlData {
    int32_t weaponID = 0;
    int32_t equipSkin = 0;
    int32_t level = 0;

    static const SqlLayout<WeaponSaveData>& Layout();
};

// An acquired skin (station: SkinStation).
struct SkinSaveData : ISqlData {
    std::optional<std::string> channel;
    int32_t skinID = 0;
    int32_t station = 0;

    static const SqlLayout<SkinSaveData>& Layout();
};

// A collectible whose state left the default (station: CollectionStation).
struct PropSaveData : ISqlData {
    int32_t targetID = 0;
    int32_t station = 0;

    static const SqlLayout<PropSaveData>& Layout();
};

// An achievement with progress.
struct AchievementSaveData : ISqlData {
    std::optional<std::string> type;
    int32_t currentCount = 0;
    int32_t currId = 0;
    int32_t complete = 0;

    static const SqlLayout<AchievementSaveData>& Layout();
};

// A caught cat.
struct CatSaveData : ISqlData {
    int32_t editorID = 0;
    int32_t missionId = 0;

    static const SqlLayout<CatSaveData>& Layout();
};

// A timed reward (no writer yet).
struct TimeRewardSaveData : ISqlData {
    int32_t targetID = 0;
    std::optional<std::string> targetTime;

    static const SqlLayout<TimeRewardSaveData>& Layout();
};

// A finished tutorial.
struct TeachingSaveData : ISqlData {
    std::optional<std::string> teachingName;
    int32_t station = 0;

    static const SqlLayout<TeachingSaveData>& Layout();
};

}  // namespace Module
