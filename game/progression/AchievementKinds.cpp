/*
 * Connects the achievement kinds to the game events they follow. Achievement subscribes an object
 * through Register and takes it off through UnRegister; in between, a counting handler checks its
 * event and passes 1 to TryAddCount, or a fixed value to TrySetCount, which saves the count and
 * tests the current stage. The objects are made by the factories that RegisterAchievementKinds
 * stores, so it has to run before Achievement::Init reads the table. The sources are EventCenter
 * keys for upgrades, talents and missions, and static delegates for the rest.
 */
#include "game/progression/AchievementKinds.h"

#include "framework/events/EventCenter.h"
#include "game/commerce/AdsIap.h"
#include "game/commerce/RewardBag.h"
#include "game/level/BattleController.h"
#include "game/level/EventKey.h"
#include "game/level/MainProcedure.h"
#include "game/level/Mission.h"
#include "game/level/Teapot.h"
#include "game/monsters/Cat.h"
#include "game/monsters/Monster.h"
#include "game/monsters/MonsterPart.h"
#include "game/player/WeaponEntity.h"
#include "game/player/WeaponManager.h"

namespace Game::Ach {
namespace {

using Module::Bind;
using Module::EventCenter;
const std::vector<std::any> kNone;

template <class T>
void Add(Achievement::Factory& out) {
    // T has to be constructible from the save row alone; the kind's name is not passed.
    out = [](const Achievement::SaveRow& save) { return std::make_unique<T>(save); };
}

template <class T>
void RegisterOne() {
    Achievement::Factory factory;
    Add<T>(factory);
    // T::Name is the registry key and has to equal the field column of the kind's rows, or
    // GetAchievement finds no factory.
    Achievement::RegisterKind(T::Name, std::move(factory));
}

}  // namespace

// With no running procedure the cast gives null and the answer is false.
bool InMainProcedure() { return dynamic_cast<const MainProcedure*>(BattleController::Instance().ctrlProcedure()) != nullptr; }

void FirstTalent::Register() { EventCenter::Register(EventKey::OnStudyGift, Bind(this, &FirstTalent::OnStudyGift)); }
// The same object and method are bound again here, so that the entry made by Register is the one
// removed.
void FirstTalent::UnRegister() { EventCenter::UnRegister(EventKey::OnStudyGift, Bind(this, &FirstTalent::OnStudyGift)); }
void FirstTalent::OnStudyGift(Gift*) {
    // Talents learned outside the main procedure do not count.
    if (InMainProcedure()) TryAddCount(1, kNone);
}

// The template bodies can stay in this file because RegisterOne below instantiates the kinds.
template <int Branch, class Self>
void BranchFull<Branch, Self>::Register() {
    EventCenter::Register(EventKey::OnStudyGift, Bind(this, &BranchFull::OnStudyGift));
}
template <int Branch, class Self>
void BranchFull<Branch, Self>::UnRegister() {
    EventCenter::UnRegister(EventKey::OnStudyGift, Bind(this, &BranchFull::OnStudyGift));
}
template <int Branch, class Self>
void BranchFull<Branch, Self>::OnStudyGift(Gift*) {
    // The run's talents carry neither branch nor state yet: no branch is ever fully learned.
}

void FirstUpdateGun::Register() { EventCenter::Register(EventKey::OnWeaponUpgrade, Bind(this, &FirstUpdateGun::OnWeaponUpgrade)); }
void FirstUpdateGun::UnRegister() { EventCenter::UnRegister(EventKey::OnWeaponUpgrade, Bind(this, &FirstUpdateGun::OnWeaponUpgrade)); }
void FirstUpdateGun::OnWeaponUpgrade(int32_t, int32_t) { TryAddCount(1, kNone); }

template <int W, class Self>
void WeaponFull<W, Self>::Register() {
    EventCenter::Register(EventKey::OnWeaponUpgrade, Bind(this, &WeaponFull::OnWeaponUpgrade));
}
template <int W, class Self>
void WeaponFull<W, Self>::UnRegister() {
    EventCenter::UnRegister(EventKey::OnWeaponUpgrade, Bind(this, &WeaponFull::OnWeaponUpgrade));
}
template <int W, class Self>
void WeaponFull<W, Self>::OnWeaponUpgrade(int32_t weaponId, int32_t) {
    // Upgrades of other weapons arrive here too; only the weapon given by W goes on.
    if (weaponId != W) return;
    const auto& weapons = WeaponManager::weaponAllEntitys();
    const auto weapon = weapons.find(W);
    if (weapon == weapons.end() || weapon->second == nullptr) return;
    const auto& parts = WeaponManager::weaponAllPartDataDic();
    const auto partList = parts.find(W);
    const size_t partCount = partList == parts.end() ? 0 : partList->second.size();
    // Full means one level per part: with 4 parts, level 3 is not enough and level 4 counts. The
    // sign is tested first because a negative level cast to size_t would become a huge number and
    // pass.
    if (weapon->second->level >= 0 && static_cast<size_t>(weapon->second->level) >= partCount) this->TryAddCount(1, kNone);
}

template <class Self>
void KillKind<Self>::Register() {
    Monster::OnMonsterDead().Add(Bind(this, &KillKind::OnMonsterDead));
}
template <class Self>
void KillKind<Self>::UnRegister() {
    Monster::OnMonsterDead().Remove(Bind(this, &KillKind::OnMonsterDead));
}
template <class Self>
void KillKind<Self>::OnMonsterDead(Monster* monster, MonsterPart* part, DeadType deadType, Module::Damage damage) {
    // Self::Counts is resolved at compile time, so a kill kind supplies only this static test and
    // shares the subscription code.
    if (monster != nullptr && !monster->isAlive() && Self::Counts(part, deadType, damage)) this->TryAddCount(1, kNone);
}
bool AssKiller::Counts(const MonsterPart*, DeadType deadType, const Module::Damage&) {
    return deadType == DeadType::Ass1 || deadType == DeadType::Ass2;
}
bool HeadKiller::Counts(const MonsterPart* part, DeadType deadType, const Module::Damage&) {
    // A null part, or one that is not a HeadPart, fails the cast and does not count.
    return deadType == DeadType::Shot && dynamic_cast<const HeadPart*>(part) != nullptr;
}
bool PistorlKiller::Counts(const MonsterPart*, DeadType deadType, const Module::Damage& damage) {
    return deadType == DeadType::Shot && damage.type == Module::WeaponType::HandGun;
}
bool ShotGunKiller::Counts(const MonsterPart*, DeadType deadType, const Module::Damage& damage) {
    return deadType == DeadType::Shot && damage.type == Module::WeaponType::ShotGun;
}

void MissionComplete::Register() { EventCenter::Register(EventKey::CompleteMission, Bind(this, &MissionComplete::OnMissionComplet)); }
void MissionComplete::UnRegister() { EventCenter::UnRegister(EventKey::CompleteMission, Bind(this, &MissionComplete::OnMissionComplet)); }
void MissionComplete::OnMissionComplet(Mission* mission) {
    if (mission != nullptr && InMainProcedure()) OnMissionId(mission->dbData().ID);
}
void MissionComplete::OnMissionId(int32_t missionId) {
    // The offset from 17000 becomes the counter: 17002 sets it to 2. Setting instead of adding
    // keeps a repeated completion of the same mission from raising it; other ids are ignored.
    if (missionId >= 17001 && missionId <= 17003) TrySetCount(missionId - 17000, kNone);
}

void CompleteAch::Register() { AchievementReward::onStationChanged().Add(Bind(this, &CompleteAch::OnRewardStationChanged)); }
void CompleteAch::UnRegister() { AchievementReward::onStationChanged().Remove(Bind(this, &CompleteAch::OnRewardStationChanged)); }
void CompleteAch::OnRewardStationChanged(AchievementReward*, Module::TaskStation state) {
    // Counts claimed stages, not merely reached ones.
    if (state == Module::TaskStation::Rewarded) TryAddCount(1, kNone);
}

void BeatGuan::Register() { Teapot::onBeat().Add(Bind(this, &BeatGuan::OnBeat)); }
void BeatGuan::UnRegister() { Teapot::onBeat().Remove(Bind(this, &BeatGuan::OnBeat)); }
void BeatGuan::OnBeat() { TryAddCount(1, kNone); }

void FindAllCat::Register() { Cat::onGrab().Add(Bind(this, &FindAllCat::OnGrab)); }
void FindAllCat::UnRegister() { Cat::onGrab().Remove(Bind(this, &FindAllCat::OnGrab)); }
void FindAllCat::OnGrab() { TryAddCount(1, kNone); }

void WatchAds::Register() { RewardBag::OnGetRewardBag().Add(Bind(this, &WatchAds::OnGetReward)); }
void WatchAds::UnRegister() { RewardBag::OnGetRewardBag().Remove(Bind(this, &WatchAds::OnGetReward)); }
void WatchAds::OnGetReward(std::shared_ptr<RewardBag> bag) {
    // Only bags whose iap() is an AdsIap count; a null one fails the cast.
    if (bag && std::dynamic_pointer_cast<AdsIap>(bag->iap())) TryAddCount(1, kNone);
}

}  // namespace Game::Ach

namespace Game {

void RegisterAchievementKinds() {
    using namespace Ach;
    // Kinds absent from this list are skipped by Init even when the table has rows for them.
    RegisterOne<AssFull>();
    RegisterOne<AssKiller>();
    RegisterOne<BeatGuan>();
    RegisterOne<CompleteAch>();
    RegisterOne<FightFull>();
    RegisterOne<FindAllCat>();
    RegisterOne<FirstTalent>();
    RegisterOne<FirstUpdateGun>();
    RegisterOne<GiftFull>();
    RegisterOne<GunFull>();
    RegisterOne<HeadKiller>();
    RegisterOne<MP5Full>();
    RegisterOne<MissionComplete>();
    RegisterOne<NUFull>();
    RegisterOne<PistorlKiller>();
    RegisterOne<ShotGunFull>();
    RegisterOne<ShotGunKiller>();
    RegisterOne<SneakFull>();
    RegisterOne<TecFull>();
    RegisterOne<WatchAds>();
}

}  // namespace Game
