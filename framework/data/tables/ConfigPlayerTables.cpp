/*
 * Lists the columns of the player, weapon, skin, ammunition and talent rows. Each descriptor is a
 * local static, built on the first call and then returned by reference, so it lives until the
 * program ends. Rows derived from AttributeBlock name their own columns first and add the shared
 * attribute columns with one macro, which keeps the attribute part the same across those tables.
 */
#include "framework/data/tables/ConfigPlayerTables.h"

namespace Module {

const SqlLayout<AttributeTypeData>& AttributeTypeData::Layout() {
    using Row = AttributeTypeData;
    // The block holds int32_t here, the kinds, while the other attribute rows of this group hold
    // float values; the same macro serves both.
    static const SqlLayout<Row> layout("Project.Data.AttributeTypeData",
        {SQL_COLUMN(ID), SQL_COLUMN(targetID), SQL_ATTRIBUTE_COLUMNS});
    return layout;
}

const SqlLayout<GiftData>& GiftData::Layout() {
    using Row = GiftData;
    // title and describe are numbers here, unlike the texts of the same sort in the prop and
    // mission rows.
    static const SqlLayout<Row> layout("Project.Data.GiftData",
        {SQL_COLUMN(ID), SQL_COLUMN(branchType), SQL_COLUMN(giftType), SQL_COLUMN(index),
         SQL_COLUMN(icon), SQL_COLUMN(title), SQL_COLUMN(describe), SQL_COLUMN(expendType),
         SQL_COLUMN(expend), SQL_COLUMN(arg1), SQL_COLUMN(arg2), SQL_COLUMN(costType), SQL_COLUMN(cost),
         SQL_COLUMN(giftPic), SQL_COLUMN(giftVideo), SQL_ATTRIBUTE_COLUMNS});
    return layout;
}

const SqlLayout<PlayerData>& PlayerData::Layout() {
    using Row = PlayerData;
    // Apart from ID, the row consists of the attribute block alone.
    static const SqlLayout<Row> layout("Project.Data.PlayerData",
        {SQL_COLUMN(ID), SQL_ATTRIBUTE_COLUMNS});
    return layout;
}

const SqlLayout<SkinData>& SkinData::Layout() {
    using Row = SkinData;
    static const SqlLayout<Row> layout("Project.Data.SkinData",
        {SQL_COLUMN(ID), SQL_COLUMN(icon), SQL_COLUMN(weaponID), SQL_COLUMN(AchievementIcon),
         SQL_COLUMN(matPath), SQL_COLUMN(title), SQL_COLUMN(getDes), SQL_COLUMN(lockDes)});
    return layout;
}

const SqlLayout<WeaponData>& WeaponData::Layout() {
    using Row = WeaponData;
    static const SqlLayout<Row> layout("Project.Data.WeaponData",
        {SQL_COLUMN(ID), SQL_COLUMN(icon), SQL_COLUMN(WarehouseIcon), SQL_COLUMN(name),
         SQL_COLUMN(ammoType), SQL_COLUMN(propId), SQL_ATTRIBUTE_COLUMNS});
    return layout;
}

const SqlLayout<WeaponPartData>& WeaponPartData::Layout() {
    using Row = WeaponPartData;
    // weaponID ties the level to its weapon; ID identifies the level row itself.
    static const SqlLayout<Row> layout("Project.Data.WeaponPartData",
        {SQL_COLUMN(ID), SQL_COLUMN(icon), SQL_COLUMN(level), SQL_COLUMN(costType), SQL_COLUMN(cost),
         SQL_COLUMN(weaponID), SQL_ATTRIBUTE_COLUMNS});
    return layout;
}

const SqlLayout<BulletData>& BulletData::Layout() {
    using Row = BulletData;
    // costType and costCount are texts, whereas a weapon level's costType and cost are single
    // integers.
    static const SqlLayout<Row> layout("Project.Data.BulletData",
        {SQL_COLUMN(ID), SQL_COLUMN(type), SQL_COLUMN(propId), SQL_COLUMN(costType),
         SQL_COLUMN(costCount), SQL_COLUMN(createCount), SQL_COLUMN(adId)});
    return layout;
}

}  // namespace Module
