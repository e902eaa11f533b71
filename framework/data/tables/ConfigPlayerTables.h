#pragma once
// Configuration rows of the player, the weapons, their upgrade levels, skins, ammunition,
// talents and attribute kinds ("Config.db", read-only).
#include <cstdint>
#include <string>

#include "framework/data/AttributeBlock.h"
#include "framework/data/SqlRow.h"

namespace Module {

// The attribute kinds of one target's attributes.
struct AttributeTypeData : ISqlData, AttributeBlock<int32_t> {
    int32_t targetID = 0;

    static const SqlLayout<AttributeTypeData>& Layout();
};

// A talent.
struct GiftData : ISqlData, AttributeBlock<float> {
    int32_t branchType = 0;
    int32_t giftType = 0;
    int32_t index = 0;
    std::string icon;
    int32_t title = 0;
    int32_t describe = 0;
    int32_t expendType = 0;
    int32_t expend = 0;
    float arg1 = 0;
    float arg2 = 0;
    int32_t costType = 0;
    int32_t cost = 0;
    std::string giftPic;
    std::string giftVideo;

    static const SqlLayout<GiftData>& Layout();
};

// The player's base attributes (the first row counts).
struct PlayerData : ISqlData, AttributeBlock<float> {

    static const SqlLayout<PlayerData>& Layout();
};

// A weapon skin.
struct SkinData : ISqlData {
    std::string icon;
    int32_t weaponID = 0;
    std::string AchievementIcon;
    std::string matPath;
    int32_t title = 0;
    int32_t getDes = 0;
    int32_t lockDes = 0;

    static const SqlLayout<SkinData>& Layout();
};

// A weapon.
struct WeaponData : ISqlData, AttributeBlock<float> {
    std::string icon;
    std::string WarehouseIcon;
    std::string name;
    int32_t ammoType = 0;
    int32_t propId = 0;

    static const SqlLayout<WeaponData>& Layout();
};

// One upgrade level of a weapon.
struct WeaponPartData : ISqlData, AttributeBlock<float> {
    std::string icon;
    int32_t level = 0;
    int32_t costType = 0;
    int32_t cost = 0;
    int32_t weaponID = 0;

    static const SqlLayout<WeaponPartData>& Layout();
};

// An ammunition kind.
struct BulletData : ISqlData {
    int32_t type = 0;
    int32_t propId = 0;
    std::string costType;
    std::string costCount;
    int32_t createCount = 0;
    int32_t adId = 0;

    static const SqlLayout<BulletData>& Layout();
};

}  // namespace Module
