/*
 * Maps configuration ids to reward objects and bags by their type code, and replays unfinished
 * store orders. QueryPurchases starts a new generation; each reported order joins the waiting
 * queue through OnRecoveryOrder; ConsumeNext sends one to the payment bridge; OnConsumed grants
 * and records it, then calls ConsumeNext again. The queue lives in one process-wide Restore
 * object, and the numbers captured by the callbacks tell the awaited answer from late or repeated
 * ones.
 */
#include "game/commerce/Commercialize.h"

#include <cstdint>
#include <deque>
#include <string>
#include <utility>

#include "framework/core/Channel.h"
#include "framework/core/GameDebug.h"
#include "framework/data/DataMgr.h"
#include "framework/native/AdSDKBase.h"
#include "framework/native/PaySDKBase.h"
#include "framework/native/SDKMgr.h"
#include "framework/ui/UIController.h"
#include "game/commerce/Currency.h"
#include "game/commerce/GameReward.h"
#include "game/commerce/GameService.h"
#include "game/commerce/IapRewardFlag.h"
#include "game/commerce/ReplyFields.h"
#include "game/commerce/RewardBag.h"
#include "game/level/Mission.h"
#include "game/level/PropEntity.h"
#include "game/player/SkinEntity.h"
#include "game/player/WeaponEntity.h"
#include "game/player/WeaponManager.h"
#include "game/screens/RewardUI.h"

namespace Game {
namespace {

template <class Row>
std::shared_ptr<Row> ConfigRow(int32_t id) {
    return Module::DataMgr::Instance().GetSqlService<Row>().WhereID(id);
}

// The restore queue: the reported orders waiting to be consumed, one consumption at a time.
struct Restore {
    struct Order {
        std::string plantOrder;
        std::string sku;
    };
    std::deque<Order> waiting;
    bool consuming = false;
    uint64_t generation = 0;   // a new restore drops the answers of the previous one
    uint64_t consumption = 0;  // the consumption being waited on; other answers are dropped
};

// Built on first use; the queue functions below and the public restore methods all work on this
// one object.
Restore& RestoreState() {
    static Restore restore;
    return restore;
}

// A reply such as "4.99|coins1" sets the price text "4.99" on the offer whose sku is coins1. An
// empty reply, one of fewer than two fields or a sku without an offer changes nothing.
void OnPrice(const std::string& reply) {
    if (reply.empty()) return;
    const std::vector<std::string> fields = SplitFields(reply, '|');
    if (fields.size() < 2) return;
    if (auto currency = Iap::GetIapBySku(fields[1])) currency->SetPrice(fields[0]);
}

// The purchase row of a restored order: station 1 with its platform order.
void RecordRestored(const Currency& currency, const std::string& plantOrder) {
    auto& purchases = Module::DataMgr::Instance().GetSqlService<Module::IapSaveData>();
    const std::vector<std::string_view> columns{"station", "plantOrder"};
    const std::vector<Module::SqlValue> values{Module::SqlValue(1), Module::SqlValue(plantOrder)};
    const auto byOrder = [&plantOrder](const Module::IapSaveData& row) { return row.plantOrder == plantOrder; };
    // A row that already carries the platform order comes first, so restoring the same order again
    // rewrites the same values instead of claiming or adding another row.
    if (purchases.Where(byOrder)) {
        purchases.UpdateAll(byOrder, columns, values);
        return;
    }
    std::shared_ptr<Module::IapSaveData> started;
    // Station 0 marks a started purchase, and the lowest ID counts as the oldest. With rows 7 and
    // 4 both started for the sku, row 4 takes the order and row 7 stays at 0.
    for (const auto& row : purchases.tableList()) {
        if (row->station == 0 && row->sku == currency.sku() && (!started || row->ID < started->ID)) started = row;
    }
    if (started) {
        const int32_t id = started->ID;
        purchases.UpdateAll([id](const Module::IapSaveData& row) { return row.ID == id; }, columns, values);
        return;
    }
    auto row = std::make_shared<Module::IapSaveData>();
    row->iapId = currency.id();
    row->station = 1;
    row->plantOrder = plantOrder;
    row->sku = currency.sku();
    purchases.Insert(row);
}

void ConsumeNext();

void OnConsumed(uint64_t generation, uint64_t consumption, const Restore::Order& order) {
    Restore& restore = RestoreState();
    // An answer counts only if it belongs to the current query, something is being waited on and
    // the number matches. If consumption 3 answers twice, the second answer finds either no wait
    // or number 4 and is dropped, so the order is not handled twice.
    if (generation != restore.generation || !restore.consuming || consumption != restore.consumption) return;
    // Cleared first, because ConsumeNext at the end returns at once while it is set.
    restore.consuming = false;
    if (auto currency = Iap::GetIapBySku(order.sku)) {
        auto& purchases = Module::DataMgr::Instance().GetSqlService<Module::IapSaveData>();
        // Must be looked up before RecordRestored, which writes this same platform order into a
        // row; the other way round the order would look granted already and the player would get
        // nothing.
        const bool granted = static_cast<bool>(
            purchases.Where([&order](const Module::IapSaveData& row) { return row.plantOrder == order.plantOrder; }));
        if (granted) {
            Module::GameDebug::LogErrorFormat("Commercialize: the restored order of {0} was granted before", order.sku);
        } else if (auto bag = std::dynamic_pointer_cast<RewardBag>(Commercialize::GetRewardBag(currency->id()))) {
            // The callback owns the bag, which keeps it alive until it has been handed to the
            // popup.
            bag->GetReward([bag](const IapResultPtr&) { RewardUI::OpenRewardUI(bag); },
                           IapRewardFlag::NoLoading | IapRewardFlag::Free | IapRewardFlag::NoUpdateDB);
        }
        RecordRestored(*currency, order.plantOrder);
    }
    // Reached for an unknown sku too, so an order that grants nothing does not hold up those
    // behind it.
    ConsumeNext();
}

void ConsumeNext() {
    Restore& restore = RestoreState();
    // A call during a running consumption leaves the new order in the queue; OnConsumed comes back
    // for it.
    if (restore.consuming || restore.waiting.empty()) return;
    auto pay = Module::SDK::SDKMgr::GetInstance().MyPaySDK();
    if (!pay) return;
    Restore::Order order = std::move(restore.waiting.front());
    restore.waiting.pop_front();
    restore.consuming = true;
    const uint64_t generation = restore.generation;
    // The flag and the number are set before ConsumeOrder is called, so an answer that arrives
    // inside that call already passes the checks in OnConsumed.
    const uint64_t consumption = ++restore.consumption;
    const std::string sku = order.sku;
    pay->ConsumeOrder(sku, [generation, consumption, order](const std::string&) { OnConsumed(generation, consumption, order); });
}

void OnRecoveryOrder(uint64_t generation, const std::string& text) {
    // The generation is the one that was current when the query was sent, so a report for a query
    // since replaced is ignored.
    if (text.empty() || generation != RestoreState().generation) return;
    const std::vector<std::string> fields = SplitFields(text, '|');
    RestoreState().waiting.push_back({fields[0], fields.size() > 1 ? fields[1] : std::string()});
    ConsumeNext();
}

}  // namespace

Module::AsyncLoadProcessPtr Commercialize::Init(Module::AsyncLoadProcessPtr process) {
    if (process) process->Reset();
    // The offers are wrapped before the price queries go out, so that OnPrice has an offer to find
    // when a reply comes.
    for (const auto& row : Module::DataMgr::Instance().GetSqlService<Module::IapData>().tableList()) Iap::GetIap(row);
    if (!Module::Channel::isChina()) {
        if (auto pay = Module::SDK::SDKMgr::GetInstance().MyPaySDK()) {
            pay->QuerySkuDetails("inApp", &OnPrice);
            pay->QuerySkuDetails("subs", [](const std::string&) {});
        }
    }
    if (process) process->SetComplete();
    return process;
}

// The type code picks the source: 13005 / 1000 % 100 = 13 is a weapon. A weapon or skin that the
// catalogue lacks is logged and gives null, while an unhandled type gives null without a log.
std::shared_ptr<Module::IRewardObject> Commercialize::GetReward(int32_t id) {
    if (id == 0) return nullptr;
    switch (static_cast<Module::DbType>(Module::DataMgr::GetDbType(id))) {
        case Module::DbType::Prop:
            return Module::UnownedReward(PropEntity::GetEntity(id));
        case Module::DbType::Service:
            return GameService::GetService(id);
        case Module::DbType::Mission:
            return Module::UnownedReward(Mission::Find(id));
        case Module::DbType::Weapon: {
            const auto& weapons = WeaponManager::weaponAllEntitys();
            if (const auto it = weapons.find(RewardWeaponId(id)); it != weapons.end()) return Module::UnownedReward(it->second);
            Module::GameDebug::LogErrorFormat("Commercialize.GetReward: no weapon {0} in the catalogue", id);
            return nullptr;
        }
        case Module::DbType::Skin: {
            const auto& skins = WeaponManager::allSkins();
            if (const auto it = skins.find(id); it != skins.end()) return Module::UnownedReward(it->second.get());
            Module::GameDebug::LogErrorFormat("Commercialize.GetReward: no skin {0} in the catalogue", id);
            return nullptr;
        }
        default:
            return nullptr;
    }
}

int32_t Commercialize::RewardWeaponId(int32_t id) {
    if (Module::DataMgr::GetDbType(id) != static_cast<int32_t>(Module::DbType::Weapon)) return id;
    // A weapon catalogued under the id itself wins over the translated one. The bound keeps the
    // addition of 10000 below inside int32.
    if (WeaponManager::weaponAllEntitys().contains(id) || id > INT32_MAX - 10000) return id;
    // Type digits 13 -> 23: the thousands' pair is the only part that changes.
    return id + (static_cast<int32_t>(Module::DbType::WeaponId) - static_cast<int32_t>(Module::DbType::Weapon)) * 1000;
}

// An id that resolves to nothing still yields a content, one built around a null reward object, so
// the result itself is not null.
std::shared_ptr<RewardContent> Commercialize::GetRewardContent(int32_t id, float count) {
    return std::make_shared<RewardContent>(GetReward(id), count);
}

// The row's dynamic type picks the bag, and the test for reward columns comes first.
std::shared_ptr<IRewardBag> Commercialize::GetRewardBag(const std::shared_ptr<Module::ISqlData>& row) {
    if (!row) return nullptr;
    if (auto rewardRow = std::dynamic_pointer_cast<Module::IRwardData>(row)) {
        return std::make_shared<RewardBag>(std::static_pointer_cast<Module::IapSqlData>(rewardRow));
    }
    if (auto merchantRow = std::dynamic_pointer_cast<Module::JessicaData>(row)) return std::make_shared<GameReward>(std::move(merchantRow));
    return nullptr;
}

std::shared_ptr<IRewardBag> Commercialize::GetRewardBag(int32_t id) {
    switch (static_cast<Module::DbType>(Module::DataMgr::GetDbType(id))) {
        case Module::DbType::Jessica: return GetRewardBag(ConfigRow<Module::JessicaData>(id));
        case Module::DbType::Ads: return GetRewardBag(ConfigRow<Module::AdsData>(id));
        case Module::DbType::Iap: return GetRewardBag(ConfigRow<Module::IapData>(id));
        default: return nullptr;
    }
}

void Commercialize::OpenStore() {
    Module::UIController::Instance().Open(Module::Channel::isChina() ? "StoreUIChinese" : "StoreUI", Module::UITweenType::None);
}

// With a bridge present, a kind other than the two tested still answers false.
bool Commercialize::HaveAds(AdsType type) {
    auto ad = Module::SDK::SDKMgr::GetInstance().MyAdSDK();
    if (!ad) return false;
    if (type == AdsType::Reward) return ad->IsRewardedVideoAd();
    if (type == AdsType::Interstitial) return ad->IsInterstitialAd(Module::SDK::E_InitializeAdType::Static);
    return false;
}

void Commercialize::QueryPurchases() {
    if (Module::Channel::isChina()) return;
    auto pay = Module::SDK::SDKMgr::GetInstance().MyPaySDK();
    if (!pay) return;
    Restore& restore = RestoreState();
    // Orders left from the previous query are dropped and its wait is called off; raising the
    // generation makes its late reports and answers fail their checks. The consumption number is
    // not reset and keeps counting up.
    restore.waiting.clear();
    restore.consuming = false;
    const uint64_t generation = ++restore.generation;
    pay->QueryPurchases("inApp", [generation](const std::string& text) { OnRecoveryOrder(generation, text); });
}

void Commercialize::Reset() { RestoreState() = Restore{}; }

}  // namespace Game
