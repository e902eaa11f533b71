/*
 * Lists the columns of the buff, drop, mission, monster, prop and skill rows. Each Layout() keeps
 * its descriptor in a local static: the first call builds it, and later calls return the same
 * object. ID is an ordinary column in these tables, whereas the player save rows mark it with
 * SQL_KEY. The column lists name struct members, so renaming a member means changing its entry
 * too.
 */
#include "framework/data/tables/ConfigWorldTables.h"

namespace Module {

const SqlLayout<BuffData>& BuffData::Layout() {
    using Row = BuffData;
    static const SqlLayout<Row> layout("Project.Data.BuffData",
        {SQL_COLUMN(ID), SQL_COLUMN(name), SQL_COLUMN(maxCount), SQL_COLUMN(totalTime),
         SQL_COLUMN(interval)});
    return layout;
}

const SqlLayout<DropData>& DropData::Layout() {
    using Row = DropData;
    // The four texts are read side by side: rewardID "3_7", min "1_2", max "1_5" and weight
    // "10_90" describe two rewards, the second being 7 with a count from 2 to 5 and weight 90.
    static const SqlLayout<Row> layout("Project.Data.DropData",
        {SQL_COLUMN(ID), SQL_COLUMN(noDropRate), SQL_COLUMN(saveData), SQL_COLUMN(rewardID),
         SQL_COLUMN(min), SQL_COLUMN(max), SQL_COLUMN(weight)});
    return layout;
}

const SqlLayout<MissionData>& MissionData::Layout() {
    using Row = MissionData;
    static const SqlLayout<Row> layout("Project.Data.MissionData",
        {SQL_COLUMN(ID), SQL_COLUMN(difficulte), SQL_COLUMN(mode), SQL_COLUMN(icon), SQL_COLUMN(title),
         SQL_COLUMN(des), SQL_COLUMN(unlockDes), SQL_COLUMN(unlockMission), SQL_COLUMN(unlockIap)});
    return layout;
}

const SqlLayout<MonsterData>& MonsterData::Layout() {
    using Row = MonsterData;
    // hp, att, moveSpeed and rotateSpeed come from IMonsterAttribute<float>; the remaining columns
    // apart from ID are the row's own.
    static const SqlLayout<Row> layout("Project.Data.MonsterData",
        {SQL_COLUMN(ID), SQL_COLUMN(hp), SQL_COLUMN(att), SQL_COLUMN(moveSpeed),
         SQL_COLUMN(rotateSpeed), SQL_COLUMN(assKill), SQL_COLUMN(paralysisTime),
         SQL_COLUMN(visualRange), SQL_COLUMN(visualDistance), SQL_COLUMN(roarRange),
         SQL_COLUMN(counter), SQL_COLUMN(dropId), SQL_COLUMN(xunTime)});
    return layout;
}

const SqlLayout<PropData>& PropData::Layout() {
    using Row = PropData;
    // CurrencyType and Server start with a capital, unlike their neighbours. levelID and value are
    // texts, not numbers.
    static const SqlLayout<Row> layout("Project.Data.PropData",
        {SQL_COLUMN(ID), SQL_COLUMN(putBag), SQL_COLUMN(sameFoder), SQL_COLUMN(bagShowCount),
         SQL_COLUMN(bagShowUse), SQL_COLUMN(prefab), SQL_COLUMN(title), SQL_COLUMN(des),
         SQL_COLUMN(bagDes), SQL_COLUMN(getDes), SQL_COLUMN(icon), SQL_COLUMN(highIcon),
         SQL_COLUMN(miniIcon), SQL_COLUMN(lockIcon), SQL_COLUMN(isCollection),
         SQL_COLUMN(collectionType), SQL_COLUMN(collectionIndex), SQL_COLUMN(collectionShowCount),
         SQL_COLUMN(CurrencyType), SQL_COLUMN(levelID), SQL_COLUMN(value), SQL_COLUMN(field),
         SQL_COLUMN(Server)});
    return layout;
}

const SqlLayout<MonsterSkillData>& MonsterSkillData::Layout() {
    using Row = MonsterSkillData;
    // weight is a single integer here, not a list as in the drop row, while damage is a text.
    static const SqlLayout<Row> layout("Project.Data.MonsterSkillData",
        {SQL_COLUMN(ID), SQL_COLUMN(weight), SQL_COLUMN(cd), SQL_COLUMN(damage), SQL_COLUMN(iconHurt)});
    return layout;
}

const SqlLayout<CangKuData>& CangKuData::Layout() {
    using Row = CangKuData;
    // Within this struct PropData names the int32_t field and hides the row type of the same name.
    static const SqlLayout<Row> layout("Project.Data.CangKuData",
        {SQL_COLUMN(ID), SQL_COLUMN(PropData), SQL_COLUMN(isCollection), SQL_COLUMN(collectionType),
         SQL_COLUMN(collectionIndex), SQL_COLUMN(collectionShowCount)});
    return layout;
}

}  // namespace Module
