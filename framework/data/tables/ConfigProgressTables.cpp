/*
 * Lists the columns of the daily task, achievement and common value rows, each in a descriptor
 * created on the first Layout() call and reused from then on.
 */
#include "framework/data/tables/ConfigProgressTables.h"

namespace Module {

const SqlLayout<DailyTaskData>& DailyTaskData::Layout() {
    using Row = DailyTaskData;
    // rate, taskComplete, rewardCount and rewardRate are held as texts, so code that needs numbers
    // has to parse them.
    static const SqlLayout<Row> layout("Project.Data.DailyTaskData",
        {SQL_COLUMN(ID), SQL_COLUMN(icon), SQL_COLUMN(taskName), SQL_COLUMN(taskContent),
         SQL_COLUMN(autoMustShow), SQL_COLUMN(field), SQL_COLUMN(canDouble), SQL_COLUMN(rate),
         SQL_COLUMN(taskComplete), SQL_COLUMN(getDes), SQL_COLUMN(rewardCount), SQL_COLUMN(rewardRate),
         SQL_COLUMN(reward)});
    return layout;
}

const SqlLayout<AchievementData>& AchievementData::Layout() {
    using Row = AchievementData;
    // targetCount and lastid are the integers besides ID; rewardCount is a text.
    static const SqlLayout<Row> layout("Project.Data.AchievementData",
        {SQL_COLUMN(ID), SQL_COLUMN(title), SQL_COLUMN(des), SQL_COLUMN(icon), SQL_COLUMN(targetCount),
         SQL_COLUMN(reward), SQL_COLUMN(rewardCount), SQL_COLUMN(field), SQL_COLUMN(getDes),
         SQL_COLUMN(lastid)});
    return layout;
}

const SqlLayout<TongYong>& TongYong::Layout() {
    using Row = TongYong;
    // lockID is a text despite its name.
    static const SqlLayout<Row> layout("Project.Data.TongYong",
        {SQL_COLUMN(ID), SQL_COLUMN(lockID)});
    return layout;
}

}  // namespace Module
