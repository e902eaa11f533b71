/*
 * Ties the save records to their database tables: a Layout() pairs a table name with the record's
 * key and columns, which are fields of the same struct. Each layout is a function-local static,
 * built on the first call and then returned by reference, so callers share one object that lasts
 * until the program ends.
 */
#include "framework/data/tables/ProgressSaveTables.h"

namespace Module {

const SqlLayout<MissionSaveData>& MissionSaveData::Layout() {
    using Row = MissionSaveData;
    static const SqlLayout<Row> layout("MissionSaveData",
        {SQL_KEY(ID), SQL_COLUMN(missionID), SQL_COLUMN(station), SQL_COLUMN(crossTime)});
    return layout;
}

const SqlLayout<GiftSaveData>& GiftSaveData::Layout() {
    using Row = GiftSaveData;
    // Station columns hold the enumerator's number: a talent at GiftStation::Owned is stored as 2.
    // Renumbering an enumerator would change what existing rows mean.
    static const SqlLayout<Row> layout("GiftSaveData",
        {SQL_KEY(ID), SQL_COLUMN(targetId), SQL_COLUMN(station)});
    return layout;
}

const SqlLayout<WeaponSaveData>& WeaponSaveData::Layout() {
    using Row = WeaponSaveData;
    static const SqlLayout<Row> layout("WeaponSaveData",
        {SQL_KEY(ID), SQL_COLUMN(weaponID), SQL_COLUMN(equipSkin), SQL_COLUMN(level)});
    return layout;
}

const SqlLayout<SkinSaveData>& SkinSaveData::Layout() {
    using Row = SkinSaveData;
    static const SqlLayout<Row> layout("SkinSaveData",
        {SQL_KEY(ID), SQL_COLUMN(channel), SQL_COLUMN(skinID), SQL_COLUMN(station)});
    return layout;
}

const SqlLayout<PropSaveData>& PropSaveData::Layout() {
    using Row = PropSaveData;
    // The number needs its own table's enum: 2 is Get for a collectible, but Equip for a skin.
    static const SqlLayout<Row> layout("PropSaveData",
        {SQL_KEY(ID), SQL_COLUMN(targetID), SQL_COLUMN(station)});
    return layout;
}

const SqlLayout<AchievementSaveData>& AchievementSaveData::Layout() {
    using Row = AchievementSaveData;
    // The type field is optional text, so a record can exist without one, while complete is an
    // int32_t rather than a bool.
    static const SqlLayout<Row> layout("AchievementSaveData",
        {SQL_KEY(ID), SQL_COLUMN(type), SQL_COLUMN(currentCount), SQL_COLUMN(currId),
         SQL_COLUMN(complete)});
    return layout;
}

const SqlLayout<CatSaveData>& CatSaveData::Layout() {
    using Row = CatSaveData;
    static const SqlLayout<Row> layout("CatSaveData",
        {SQL_KEY(ID), SQL_COLUMN(editorID), SQL_COLUMN(missionId)});
    return layout;
}

const SqlLayout<TimeRewardSaveData>& TimeRewardSaveData::Layout() {
    using Row = TimeRewardSaveData;
    static const SqlLayout<Row> layout("TimeRewardSaveData",
        {SQL_KEY(ID), SQL_COLUMN(targetID), SQL_COLUMN(targetTime)});
    return layout;
}

const SqlLayout<TeachingSaveData>& TeachingSaveData::Layout() {
    using Row = TeachingSaveData;
    static const SqlLayout<Row> layout("TeachingSaveData",
        {SQL_KEY(ID), SQL_COLUMN(teachingName), SQL_COLUMN(station)});
    return layout;
}

}  // namespace Module
