/*
 * Turns a saved deadline or a fresh grant into the global NoAds perk, which CanIgnoreAds reads for
 * advertisement offers.
 */
#include "game/commerce/NoAdsService.h"

#include "framework/core/DateTime.h"
#include "framework/core/GameDebug.h"
#include "framework/data/DataMgr.h"
#include "game/commerce/AdsIap.h"

namespace Game {

NoAdsService::NoAdsService(Data data, SaveData saveData) : GameService(std::move(data), std::move(saveData)) {
    if (!this->saveData()) return;
    const std::optional<Module::DateTime> deadLine = Module::DateTime::TryParse(this->saveData()->deadLine.value_or(""));
    if (!deadLine) {
        Module::GameDebug::LogErrorFormat("NoAdsService: the saved deadline of service {0} is no date", dbData().ID);
        return;
    }
    if (*deadLine > Module::DateTime::Now()) {
        // The qualified name fixes the call to this class, since a constructor cannot dispatch to
        // an override further down.
        NoAdsService::GetReward(1, Module::RewardFlag::None);
        return;
    }
    // Reached only when the deadline is now or earlier; it removes the saved rows whose targetId
    // is this service's ID.
    Module::DataMgr::Instance().GetSqlService<Module::ServiceSaveData>().Delete(
        [id = dbData().ID](const Module::ServiceSaveData& row) { return row.targetId == id; });
}

float NoAdsService::GetReward(float rewardCount, Module::RewardFlag flag) {
    (void)rewardCount;
    (void)flag;
    AddGlobalService(ServiceType::NoAds);
    return 1;
}

bool NoAdsService::CanIgnoreAds(const Iap* iap) {
    // The cast gives null for a null iap and for other kinds of offer, so both answer false even
    // while the perk is on.
    return dynamic_cast<const AdsIap*>(iap) != nullptr && ContainService(ServiceType::NoAds);
}

}  // namespace Game
