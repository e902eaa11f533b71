#pragma once
// Player rows of the account, purchases, perks and the advertisement counter ("Data.db").
// Texts may be none; ID is the auto-increment key the database assigns on insert.
#include <cstdint>
#include <optional>
#include <string>

#include "framework/data/SqlRow.h"

namespace Module {

// The account: one row; cash and gemstone are encrypted under the player id.
struct PlayerSaveData : ISqlData {
    int32_t totalCash = 0;
    int32_t totalGemstone = 0;
    std::optional<std::string> cash;
    std::optional<std::string> gemstone;
    int32_t consumCash = 0;
    int32_t consumGemstone = 0;
    std::optional<std::string> playerName;
    int64_t expire = 0;
    std::optional<std::string> c;
    std::optional<std::string> w;
    std::optional<std::string> token;
    std::optional<std::string> playerId;
    std::optional<std::string> userType;

    static const SqlLayout<PlayerSaveData>& Layout();
};

// Extra account values: one row, ID 1; arg1 is the maximum-health bonus.
struct PlayerSvaeDataAdd : ISqlData {
    std::optional<std::string> arg1;
    std::optional<std::string> arg2;
    std::optional<std::string> arg3;
    std::optional<std::string> arg4;
    std::optional<std::string> arg5;
    std::optional<std::string> arg7;
    std::optional<std::string> arg8;
    std::optional<std::string> arg9;

    static const SqlLayout<PlayerSvaeDataAdd>& Layout();
};

// The time of the first start.
struct PlayerInfoSaveData : ISqlData {
    std::optional<std::string> creatDataTime;

    static const SqlLayout<PlayerInfoSaveData>& Layout();
};

// A started paid purchase.
struct IapSaveData : ISqlData {
    int32_t iapId = 0;
    std::optional<std::string> orderId;
    int32_t station = 0;
    std::optional<std::string> plantOrder;
    std::optional<std::string> sku;

    static const SqlLayout<IapSaveData>& Layout();
};

// A running service perk.
struct ServiceSaveData : ISqlData {
    int32_t targetId = 0;
    std::optional<std::string> deadLine;

    static const SqlLayout<ServiceSaveData>& Layout();
};

// The watched-advertisement counter: one row.
struct AdsSaveData : ISqlData {
    int32_t Count = 0;

    static const SqlLayout<AdsSaveData>& Layout();
};

}  // namespace Module
