#pragma once
// The entry point of commerce: the start-up step that wraps every purchase row as an offer and
// asks the store for prices, the lookups from configuration ids to reward objects and bags, the
// store window, and the restore of unfinished orders. An id's kind is its type code
// (id / 1000) % 100 (DataMgr::GetDbType).
#include <cstdint>
#include <memory>

#include "framework/actor/IRewardObject.h"
#include "framework/data/SqlRow.h"
#include "framework/time/AsyncLoadProcess.h"
#include "game/commerce/IRewardBag.h"
#include "game/commerce/IapState.h"
#include "game/commerce/RewardContent.h"

namespace Game {

class Commercialize {
public:
    // Start-up step: clears the done flag, wraps every IapData row (Iap::GetIap), outside China
    // channels sends the price queries ("inApp", whose replies "price|sku" set the offer's price,
    // and "subs"), and marks the process complete.
    static Module::AsyncLoadProcessPtr Init(Module::AsyncLoadProcessPtr process);

    // The reward object of an id: 13 weapon entity, 17 mission, 20 prop entity (currencies
    // included), 21 a new service perk, 22 skin entity; null for 0, for a missing row and for
    // any other type.
    static std::shared_ptr<Module::IRewardObject> GetReward(int32_t id);
    // The catalogue weapon id a weapon reward id (type 13) names: the weapon of that id when the
    // catalogue has one, else the weapon of the same number under the weapon type 23
    // (13005 -> 23005), so rewards name weapons by type 13 while the weapons, their saves and
    // skins keep their 23xxx ids. Any other id is answered as it is.
    static int32_t RewardWeaponId(int32_t id);
    // A content of GetReward(id) with base count `count`.
    static std::shared_ptr<RewardContent> GetRewardContent(int32_t id, float count);
    // A new bag over the row: a reward bag for a row with reward columns (IapData, AdsData), a
    // priced reward for a merchant row (JessicaData); null for anything else, null included.
    static std::shared_ptr<IRewardBag> GetRewardBag(const std::shared_ptr<Module::ISqlData>& row);
    // A new bag by id type: 16 the IapData row, 30 the AdsData row, 31 the JessicaData row; null
    // for a missing row or any other type.
    static std::shared_ptr<IRewardBag> GetRewardBag(int32_t id);

    // Opens "StoreUIChinese" on China channels, otherwise "StoreUI" (no transition).
    static void OpenStore();
    // Whether an ad of the kind is ready (an interstitial of kind Static); false without a bridge.
    static bool HaveAds(AdsType type);

    // The restore of unfinished orders (nothing on China channels): the store reports each as
    // "platformOrder|sku"; the orders are consumed one at a time, each after the previous
    // consumption answered. A consumed order whose platform order is recorded was granted
    // before and is not granted again; otherwise the paid offer of the sku is granted
    // (NoLoading | Free | NoUpdateDB) and the reward popup opened. Its purchase row is then the
    // row of that platform order, else the oldest started row of the sku, else a new one; it
    // gets station 1 and the platform order. A sku of no paid offer grants nothing and changes
    // no row.
    static void QueryPurchases();
    // Forgets the restore queue (tests; a new process).
    static void Reset();
};

}  // namespace Game
