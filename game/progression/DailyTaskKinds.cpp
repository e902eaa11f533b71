#include "game/progression/DailyTaskKinds.h"

#include "framework/events/EventCenter.h"
#include "game/commerce/AdsIap.h"
#include "game/commerce/RewardBag.h"
#include "game/level/EventKey.h"
#include "game/player/Weapon.h"

namespace Game::Task {
namespace {

using Module::Bind;
using Module::EventCenter;
const std::vector<std::any> kNone;

template <class T>
void RegisterOne() {
    DailyTask::RegisterKind(
        T::Name, [](const DailyTask::Row& row, int32_t index) { return std::make_unique<T>(row, index); },
        [](const DailyTask::Row& row, const Module::DailyTaskSaveData& save) { return std::make_unique<T>(row, save); });
}

}  // namespace

void AdsWatch::RegisterEvent() { RewardBag::OnGetRewardBag().Add(Bind(this, &AdsWatch::OnGetReward)); }
void AdsWatch::UnRegisterEvent() { RewardBag::OnGetRewardBag().Remove(Bind(this, &AdsWatch::OnGetReward)); }
void AdsWatch::OnGetReward(std::shared_ptr<RewardBag> bag) {
    if (bag && std::dynamic_pointer_cast<AdsIap>(bag->iap())) TryAddCount(1, {std::any(bag->iap())});
}
bool AdsWatch::IsAchieve(const std::vector<std::any>& obj) {
    if (obj.empty()) return false;
    const auto* iap = std::any_cast<std::shared_ptr<Iap>>(&obj.front());
    return iap != nullptr && std::dynamic_pointer_cast<AdsIap>(*iap) != nullptr;
}

bool AssDailyTask::IsAchieve(const std::vector<std::any>& obj) {
    if (obj.empty()) return false;
    const bool* kills = std::any_cast<bool>(&obj.front());
    return kills != nullptr && *kills;
}

void BulletConsume::RegisterEvent() { EventCenter::Register(EventKey::OnWeaponFire, Bind(this, &BulletConsume::OnBulletConsume)); }
void BulletConsume::UnRegisterEvent() { EventCenter::UnRegister(EventKey::OnWeaponFire, Bind(this, &BulletConsume::OnBulletConsume)); }
void BulletConsume::OnBulletConsume(Weapon* weapon) {
    if (weapon != nullptr && weapon->bulletType == BulletType::Pistol) TryAddCount(1, kNone);
}
void BulletConsume1::OnBulletConsume(Weapon* weapon) {
    if (weapon != nullptr && weapon->bulletType == BulletType::ShotGun) TryAddCount(1, kNone);
}

void BulletCreator::RegisterEvent() { EventCenter::Register(EventKey::BulletCreat, Bind(this, &BulletCreator::OnBulletCreat)); }
void BulletCreator::UnRegisterEvent() { EventCenter::UnRegister(EventKey::BulletCreat, Bind(this, &BulletCreator::OnBulletCreat)); }
void BulletCreator::OnBulletCreat(int32_t count) {
    if (count > 0) TryAddCount(1, kNone);
}

}  // namespace Game::Task

namespace Game {

void RegisterDailyTaskKinds() {
    using namespace Task;
    RegisterOne<AdsWatch>();
    RegisterOne<ArchorKiller>();
    RegisterOne<AssDailyTask>();
    RegisterOne<BreakLimbs>();
    RegisterOne<BulletConsume>();
    RegisterOne<BulletConsume1>();
    RegisterOne<BulletCreator>();
    RegisterOne<GnollsKiller>();
    RegisterOne<KillHeadDailyTask>();
    RegisterOne<MeleeCorpseKiller>();
    RegisterOne<MummyKiller>();
}

}  // namespace Game
