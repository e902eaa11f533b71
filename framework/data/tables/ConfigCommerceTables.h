#pragma once
// Configuration rows of the offers (paid, advertisement), service perks and the merchant's goods
// ("Config.db", read-only). Reward lists are parallel '_' lists of ids and counts.
#include <cstdint>
#include <string>

#include "framework/data/SqlRow.h"

namespace Module {

// The row of an offer: its state (switchStation, read as IapState: 0 normal, 1 invalid, 2 skip).
struct IapSqlData : virtual ISqlData {
    int32_t switchStation = 0;

protected:
    IapSqlData() = default;
};

// The row of a paid offer: the store's product id and the price shown until the store's is known.
struct ICurrencyData : virtual IapSqlData {
    std::string sku;
    std::string showPrice;

protected:
    ICurrencyData() = default;
};

// The row of an advertisement offer: its kind (read as AdsType: 0 rewarded video, 1 interstitial).
struct IAdsData : virtual IapSqlData {
    int32_t adsType = 0;

protected:
    IAdsData() = default;
};

// The row of a subscription (no row type of the game is one).
struct ISubscribeData : virtual IapSqlData {
protected:
    ISubscribeData() = default;
};

// The reward columns of an offer row: texts, icon, sort index, the '_' lists of reward ids and
// counts, and the lifetime in seconds as a limited offer.
struct IRwardData : virtual IapSqlData {
    std::string title;
    std::string des;
    std::string getDes;
    std::string icon;
    int32_t level = 0;
    std::string rewardID;
    std::string rewardCount;
    int32_t deadTune = 0;

protected:
    IRwardData() = default;
};

// The row of a priced reward (the merchant's goods): texts, icon, rewards, costs and discount.
struct IGameRewardData : virtual ISqlData {
    std::string title;
    std::string Icon;
    std::string des;
    std::string rewardId;
    std::string rewardCount;
    int32_t cashCost = 0;
    int32_t gemCost = 0;
    float off = 0;

protected:
    IGameRewardData() = default;
};

// A paid offer of the platform store.
struct IapData : IRwardData, ICurrencyData {
    int32_t type = 0;
    int32_t maxPay = 0;
    float orignPrice = 0;
    int32_t orignCount = 0;
    float sale = 0;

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
struct JessicaData : IGameRewardData {
    int32_t type = 0;
    int32_t jessicaType = 0;
    int32_t adsId = 0;

    static const SqlLayout<JessicaData>& Layout();
};

// An offer obtained by watching an advertisement.
struct AdsData : IRwardData, IAdsData {
    int32_t showPosition = 0;
    int32_t type = 0;
    int32_t maxPay = 0;

    static const SqlLayout<AdsData>& Layout();
};

}  // namespace Module
