/*
 * Turns game events into progress on daily tasks. Each kind's RegisterEvent hooks a handler to one
 * event source; the handler packs what the test needs into a list of std::any and calls
 * TryAddCount, which has IsAchieve judge that list. The kill kinds share one handler and differ in
 * their static Pass, which filters and packs, and in IsAchieve, which unpacks. Pass and IsAchieve
 * must agree on the exact stored type, since any_cast does not convert between pointer types.
 * AssDailyTask has no handler here and relies on being fed through TryAchieve.
 */
#include "game/progression/DailyTaskKinds.h"

#include <type_traits>

#include "framework/events/EventCenter.h"
#include "game/commerce/AdsIap.h"
#include "game/commerce/RewardBag.h"
#include "game/level/EventKey.h"
#include "game/monsters/Monster.h"
#include "game/monsters/MonsterKinds.h"
#include "game/monsters/MonsterPart.h"
#include "game/player/Weapon.h"

namespace Game::Task {
namespace {

using Module::Bind;
using Module::EventCenter;
const std::vector<std::any> kNone;

template <class T>
void RegisterOne() {
    // Two factories per kind: the one with an index draws a fresh task, the one with a save row
    // restores it. T::Name is the registry key and also the kind string the constructor hands on,
    // so both come from one constant.
    DailyTask::RegisterKind(
        T::Name, [](const DailyTask::Row& row, int32_t index) { return std::make_unique<T>(row, index); },
        [](const DailyTask::Row& row, const Module::DailyTaskSaveData& save) { return std::make_unique<T>(row, save); });
}

// The hit part an object holds, or null.
MonsterPart* PartOf(const std::vector<std::any>& obj) {
    if (obj.empty()) return nullptr;
    // The pointer form of any_cast gives null on a type mismatch instead of throwing. It matches
    // only a stored MonsterPart*, so an any holding a HeadPart* would be read as no part.
    MonsterPart* const* part = std::any_cast<MonsterPart*>(&obj.front());
    return part != nullptr ? *part : nullptr;
}

// The part's monster is there and no longer alive.
bool PartsMonsterDead(const MonsterPart* part) {
    const Monster* monster = part != nullptr ? part->monster.Get() : nullptr;
    return monster != nullptr && !monster->isAlive();
}

}  // namespace

template <class Self>
void KillKind<Self>::RegisterEvent() {
    // Remove is given the same object and method pair as this Add; change one and the other must
    // follow, or the handler stays subscribed.
    Monster::OnMonsterDead().Add(Bind(this, &KillKind::OnMonsterDead));
}
template <class Self>
void KillKind<Self>::UnRegisterEvent() {
    Monster::OnMonsterDead().Remove(Bind(this, &KillKind::OnMonsterDead));
}
template <class Self>
void KillKind<Self>::OnMonsterDead(Monster* monster, MonsterPart* part, DeadType deadType, Module::Damage) {
    std::vector<std::any> obj;
    // Self::Pass is picked at compile time. When it answers false the list is dropped and
    // IsAchieve is not asked.
    if (Self::Pass(monster, part, deadType, obj)) this->TryAddCount(1, obj);
}

template <class Self, class T, class Excluded>
bool MonsterKill<Self, T, Excluded>::Pass(Monster* monster, MonsterPart*, DeadType, std::vector<std::any>& obj) {
    // Stored as Monster*, the exact type IsAchieve casts back to.
    obj.emplace_back(monster);
    return true;
}
template <class Self, class T, class Excluded>
bool MonsterKill<Self, T, Excluded>::IsAchieve(const std::vector<std::any>& obj) {
    if (obj.empty()) return false;
    Monster* const* held = std::any_cast<Monster*>(&obj.front());
    const Monster* monster = held != nullptr ? *held : nullptr;
    // The cast also accepts classes derived from T, which is why an exclusion needs its own test:
    // GnollsKiller refuses a BossGnolls even where it is a Gnolls too.
    if (monster == nullptr || monster->isAlive() || dynamic_cast<const T*>(monster) == nullptr) return false;
    // The guard matters: with Excluded as void the cast would be to const void*, which is non-null
    // for a live polymorphic object, so no kill would count.
    if constexpr (!std::is_void_v<Excluded>) {
        if (dynamic_cast<const Excluded*>(monster) != nullptr) return false;
    }
    return true;
}

bool BreakLimbs::Pass(Monster*, MonsterPart* part, DeadType, std::vector<std::any>& obj) {
    obj.emplace_back(part);
    return true;
}
bool BreakLimbs::IsAchieve(const std::vector<std::any>& obj) {
    const MonsterPart* part = PartOf(obj);
    return part != nullptr && (part->partType() == MonsterPartType::Arm || part->partType() == MonsterPartType::Leg) && PartsMonsterDead(part);
}

bool KillHeadDailyTask::Pass(Monster*, MonsterPart* part, DeadType deadType, std::vector<std::any>& obj) {
    // Only the death type is filtered here; whether the part is a head is left to IsAchieve.
    if (deadType != DeadType::Shot) return false;
    obj.emplace_back(part);
    return true;
}
bool KillHeadDailyTask::IsAchieve(const std::vector<std::any>& obj) {
    const MonsterPart* part = PartOf(obj);
    // dynamic_cast of a null part yields null, so a death without a part fails here with no
    // separate check.
    return dynamic_cast<const HeadPart*>(part) != nullptr && PartsMonsterDead(part);
}

void AdsWatch::RegisterEvent() { RewardBag::OnGetRewardBag().Add(Bind(this, &AdsWatch::OnGetReward)); }
void AdsWatch::UnRegisterEvent() { RewardBag::OnGetRewardBag().Remove(Bind(this, &AdsWatch::OnGetReward)); }
void AdsWatch::OnGetReward(std::shared_ptr<RewardBag> bag) {
    // The any holds the offer as shared_ptr<Iap>, not as shared_ptr<AdsIap>, because IsAchieve
    // casts to exactly that type before testing the class again.
    if (bag && std::dynamic_pointer_cast<AdsIap>(bag->iap())) TryAddCount(1, {std::any(bag->iap())});
}
bool AdsWatch::IsAchieve(const std::vector<std::any>& obj) {
    if (obj.empty()) return false;
    const auto* iap = std::any_cast<std::shared_ptr<Iap>>(&obj.front());
    return iap != nullptr && std::dynamic_pointer_cast<AdsIap>(*iap) != nullptr;
}

bool AssDailyTask::IsAchieve(const std::vector<std::any>& obj) {
    if (obj.empty()) return false;
    // Needs a real bool: an any holding the integer 1 gives null here and does not count.
    const bool* kills = std::any_cast<bool>(&obj.front());
    return kills != nullptr && *kills;
}

// A pointer to a virtual method calls the override, so BulletConsume1 inherits this subscription
// and still gets its own handler.
void BulletConsume::RegisterEvent() { EventCenter::Register(EventKey::OnWeaponFire, Bind(this, &BulletConsume::OnBulletConsume)); }
void BulletConsume::UnRegisterEvent() { EventCenter::UnRegister(EventKey::OnWeaponFire, Bind(this, &BulletConsume::OnBulletConsume)); }
void BulletConsume::OnBulletConsume(Weapon* weapon) {
    // IsAchieve is true for anything here, so the bullet type has to be decided before counting.
    if (weapon != nullptr && weapon->bulletType == BulletType::Pistol) TryAddCount(1, kNone);
}
void BulletConsume1::OnBulletConsume(Weapon* weapon) {
    if (weapon != nullptr && weapon->bulletType == BulletType::ShotGun) TryAddCount(1, kNone);
}

void BulletCreator::RegisterEvent() { EventCenter::Register(EventKey::BulletCreat, Bind(this, &BulletCreator::OnBulletCreat)); }
void BulletCreator::UnRegisterEvent() { EventCenter::UnRegister(EventKey::BulletCreat, Bind(this, &BulletCreator::OnBulletCreat)); }
void BulletCreator::OnBulletCreat(int32_t count) {
    // One purchase is one step whatever its size: a count of 30 adds 1, and zero or less adds
    // nothing.
    if (count > 0) TryAddCount(1, kNone);
}

}  // namespace Game::Task

namespace Game {

// Has to run before a list is drawn or restored, since GetTask yields no task for an unregistered
// kind.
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
