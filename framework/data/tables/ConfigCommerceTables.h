#pragma once
// Configuration rows of the offers (paid, advertisement), service perks and the merchant's goods
// ("Config.db", read-only). Reward lists are parallel '_' lists of ids and counts.
#include <cstdint>
#include <string>

#include "framework/data/SqlRow.h"

namespace Module {

// A paid offer of the platform store.
struct IapData : ISqlData {
    int32_t type = 0;
    int32_t level = 0;
    std::string rewardID;
    std::string rewardCount;
    std::string sku;
    std::string title;
    std::string icon;
    std::string des;
    std::string getDes;
    int32_t switchStation = 0;
    int32_t maxPay = 0;
    std::string showPrice;
    float orignPrice = 0;
    int32_t orignCount = 0;
    float sale = 0;
    int32_t deadTune = 0;

    static const SqlLayout<IapData>& Layout();
};

// A service perk.
struct ServiceData : ISqlData {
    std::string title;
    std::string icon;
    std::string des;
    std::string getdes;
    std::string field;
    int32_t switchStation = 0;
    int32_t global = 0;

    static const SqlLayout<ServiceData>& Layout();
};

// Goods of the merchant.
struct JessicaData : ISqlData {
    int32_t type = 0;
    int32_t jessicaType = 0;
    std::string rewardId;
    int32_t adsId = 0;
    std::string rewardCount;
    int32_t cashCost = 0;
    int32_t gemCost = 0;
    std::string Icon;
    std::string title;
    std::string des;
    float off = 0;

    static const SqlLayout<JessicaData>& Layout();
};

// An offer obtained by watching an advertisement.
struct AdsData : ISqlData {
    int32_t showPosition = 0;
    int32_t type = 0;
    int32_t level = 0;
    std::string rewardID;
    std::string rewardCount;
    std::string title;
    std::string icon;
    std::string des;
    std::string getDes;
    int32_t switchStation = 0;
    int32_t maxPay = 0;
    int32_t adsType = 0;
    int32_t deadTune = 0;

    static const SqlLayout<AdsData>& Layout();
};

}  // namespace Module
