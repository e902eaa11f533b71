/*
 * Lists the columns of the offer, perk and merchant rows. Each Layout() builds its descriptor
 * once, on the first call, and returns the same object afterwards. Many listed members are
 * inherited from the interface structs, so a change there reaches several tables.
 */
#include "framework/data/tables/ConfigCommerceTables.h"

namespace Module {

const SqlLayout<IapData>& IapData::Layout() {
    using Row = IapData;
    // IRwardData and ICurrencyData both derive from IapSqlData; its virtual inheritance leaves one
    // ID and one switchStation, without which these names would be ambiguous here.
    static const SqlLayout<Row> layout("Project.Data.IapData",
        {SQL_COLUMN(ID), SQL_COLUMN(type), SQL_COLUMN(level), SQL_COLUMN(rewardID),
         SQL_COLUMN(rewardCount), SQL_COLUMN(sku), SQL_COLUMN(title), SQL_COLUMN(icon), SQL_COLUMN(des),
         SQL_COLUMN(getDes), SQL_COLUMN(switchStation), SQL_COLUMN(maxPay), SQL_COLUMN(showPrice),
         SQL_COLUMN(orignPrice), SQL_COLUMN(orignCount), SQL_COLUMN(sale), SQL_COLUMN(deadTune)});
    return layout;
}

const SqlLayout<ServiceData>& ServiceData::Layout() {
    using Row = ServiceData;
    // This switchStation is the row's own field, not the one of IapSqlData, and getdes is spelled
    // without the capital used by the offers.
    static const SqlLayout<Row> layout("Project.Data.ServiceData",
        {SQL_COLUMN(title), SQL_COLUMN(ID), SQL_COLUMN(icon), SQL_COLUMN(des), SQL_COLUMN(getdes),
         SQL_COLUMN(field), SQL_COLUMN(switchStation), SQL_COLUMN(global)});
    return layout;
}

const SqlLayout<JessicaData>& JessicaData::Layout() {
    using Row = JessicaData;
    // Icon and rewardId differ in case from the offers' icon and rewardID.
    static const SqlLayout<Row> layout("Project.Data.JessicaData",
        {SQL_COLUMN(ID), SQL_COLUMN(type), SQL_COLUMN(jessicaType), SQL_COLUMN(rewardId),
         SQL_COLUMN(adsId), SQL_COLUMN(rewardCount), SQL_COLUMN(cashCost), SQL_COLUMN(gemCost),
         SQL_COLUMN(Icon), SQL_COLUMN(title), SQL_COLUMN(des), SQL_COLUMN(off)});
    return layout;
}

const SqlLayout<AdsData>& AdsData::Layout() {
    using Row = AdsData;
    static const SqlLayout<Row> layout("Project.Data.AdsData",
        {SQL_COLUMN(ID), SQL_COLUMN(showPosition), SQL_COLUMN(type), SQL_COLUMN(level),
         SQL_COLUMN(rewardID), SQL_COLUMN(rewardCount), SQL_COLUMN(title), SQL_COLUMN(icon),
         SQL_COLUMN(des), SQL_COLUMN(getDes), SQL_COLUMN(switchStation), SQL_COLUMN(maxPay),
         SQL_COLUMN(adsType), SQL_COLUMN(deadTune)});
    return layout;
}

}  // namespace Module
