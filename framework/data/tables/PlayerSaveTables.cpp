/*
 * Lists the columns of the account, purchase, perk and counter rows. Each descriptor is built
 * once, on the first Layout() call, and shared afterwards. ID is inherited from ISqlData and
 * marked with SQL_KEY in each table here, wherever it stands in the list.
 */
#include "framework/data/tables/PlayerSaveTables.h"

namespace Module {

const SqlLayout<PlayerSaveData>& PlayerSaveData::Layout() {
    using Row = PlayerSaveData;
    // cash and gemstone are optional texts, while the total and consum columns are plain integers.
    static const SqlLayout<Row> layout("PlayerSaveData",
        {SQL_COLUMN(totalCash), SQL_COLUMN(totalGemstone), SQL_COLUMN(cash), SQL_COLUMN(gemstone),
         SQL_COLUMN(consumCash), SQL_COLUMN(consumGemstone), SQL_COLUMN(playerName), SQL_COLUMN(expire),
         SQL_COLUMN(c), SQL_COLUMN(w), SQL_COLUMN(token), SQL_COLUMN(playerId), SQL_COLUMN(userType),
         SQL_KEY(ID)});
    return layout;
}

const SqlLayout<PlayerSvaeDataAdd>& PlayerSvaeDataAdd::Layout() {
    using Row = PlayerSvaeDataAdd;
    // The numbering skips from arg5 to arg7; there is no arg6 member to list.
    static const SqlLayout<Row> layout("PlayerSvaeDataAdd",
        {SQL_COLUMN(arg1), SQL_COLUMN(arg2), SQL_COLUMN(arg3), SQL_COLUMN(arg4), SQL_COLUMN(arg5),
         SQL_COLUMN(arg7), SQL_COLUMN(arg8), SQL_COLUMN(arg9), SQL_KEY(ID)});
    return layout;
}

const SqlLayout<PlayerInfoSaveData>& PlayerInfoSaveData::Layout() {
    using Row = PlayerInfoSaveData;
    // This name carries the "Module." prefix, which the other tables of this group lack.
    static const SqlLayout<Row> layout("Module.PlayerInfoSaveData",
        {SQL_KEY(ID), SQL_COLUMN(creatDataTime)});
    return layout;
}

const SqlLayout<IapSaveData>& IapSaveData::Layout() {
    using Row = IapSaveData;
    static const SqlLayout<Row> layout("IapSaveData",
        {SQL_KEY(ID), SQL_COLUMN(iapId), SQL_COLUMN(orderId), SQL_COLUMN(station),
         SQL_COLUMN(plantOrder), SQL_COLUMN(sku)});
    return layout;
}

const SqlLayout<ServiceSaveData>& ServiceSaveData::Layout() {
    using Row = ServiceSaveData;
    // deadLine is an optional text, unlike the int64_t expire of the account row.
    static const SqlLayout<Row> layout("ServiceSaveData",
        {SQL_KEY(ID), SQL_COLUMN(targetId), SQL_COLUMN(deadLine)});
    return layout;
}

const SqlLayout<AdsSaveData>& AdsSaveData::Layout() {
    using Row = AdsSaveData;
    static const SqlLayout<Row> layout("AdsSaveData",
        {SQL_KEY(ID), SQL_COLUMN(Count)});
    return layout;
}

}  // namespace Module
