#pragma once
// The daily task kinds: each counts one sort of game event through its base. The kill kinds join
// the monsters' death notification and pass the monster or the hit part to their test.
#include <memory>

#include "framework/actor/Damage.h"
#include "game/monsters/DeadType.h"
#include "game/progression/DailyTask.h"

namespace Game {
class BossGnolls;
class Gnolls;
class MeleeCorpse;
class Monster;
class MonsterPart;
class MummyMonster;
class RemoteCorpse;
class RewardBag;
class Weapon;
}  // namespace Game

namespace Game::Task {

// The base of the kinds: the name and the two constructors.
template <class Self, class Base = DailyTask>
class Kind : public Base {
public:
    Kind(const DailyTask::Row& row, int32_t index) : Base(Self::Name, row, index) {}
    Kind(const DailyTask::Row& row, const Module::DailyTaskSaveData& save) : Base(Self::Name, row, save) {}
};

// Counts every granted bag whose offer is an advertisement.
class AdsWatch : public Kind<AdsWatch> {
public:
    static constexpr const char* Name = "AdsWatch";
    using Kind::Kind;
    void RegisterEvent() override;
    void UnRegisterEvent() override;
    bool IsAchieve(const std::vector<std::any>& obj) override;
    void OnGetReward(std::shared_ptr<RewardBag> bag);
};

// Fed directly by the stealth attack with whether it kills.
class AssDailyTask : public Kind<AssDailyTask> {
public:
    static constexpr const char* Name = "AssDailyTask";
    using Kind::Kind;
    bool IsAchieve(const std::vector<std::any>& obj) override;
};

// Counts every attack of a pistol-bullet weapon; subscribes its virtual OnBulletConsume.
class BulletConsume : public DailyTask {
public:
    static constexpr const char* Name = "BulletConsume";
    BulletConsume(const DailyTask::Row& row, int32_t index) : DailyTask(Name, row, index) {}
    BulletConsume(const DailyTask::Row& row, const Module::DailyTaskSaveData& save) : DailyTask(Name, row, save) {}
    void RegisterEvent() override;
    void UnRegisterEvent() override;
    bool IsAchieve(const std::vector<std::any>&) override { return true; }
    // The handler of a weapon's attack: counts pistol bullets.
    virtual void OnBulletConsume(Weapon* weapon);

protected:
    BulletConsume(const char* kind, const DailyTask::Row& row, int32_t index) : DailyTask(kind, row, index) {}
    BulletConsume(const char* kind, const DailyTask::Row& row, const Module::DailyTaskSaveData& save) : DailyTask(kind, row, save) {}
};

// Counts every attack of a shotgun-bullet weapon.
class BulletConsume1 : public BulletConsume {
public:
    static constexpr const char* Name = "BulletConsume1";
    BulletConsume1(const DailyTask::Row& row, int32_t index) : BulletConsume(Name, row, index) {}
    BulletConsume1(const DailyTask::Row& row, const Module::DailyTaskSaveData& save) : BulletConsume(Name, row, save) {}
    // Counts shotgun bullets.
    void OnBulletConsume(Weapon* weapon) override;
};

// Counts every ammunition purchase.
class BulletCreator : public Kind<BulletCreator> {
public:
    static constexpr const char* Name = "BulletCreator";
    using Kind::Kind;
    void RegisterEvent() override;
    void UnRegisterEvent() override;
    bool IsAchieve(const std::vector<std::any>&) override { return true; }
    void OnBulletCreat(int32_t count);
};

// The kill kinds: subscribed to the monsters' death notification; Self::Pass answers whether a
// death is handed on and fills the objects its IsAchieve tests.
template <class Self>
class KillKind : public Kind<Self> {
public:
    using Kind<Self>::Kind;
    void RegisterEvent() override;
    void UnRegisterEvent() override;
    void OnMonsterDead(Monster* monster, MonsterPart* part, DeadType deadType, Module::Damage damage);
};
// Passes the monster: counts a dead one of class T (not of class Excluded).
template <class Self, class T, class Excluded = void>
class MonsterKill : public KillKind<Self> {
public:
    using KillKind<Self>::KillKind;
    bool IsAchieve(const std::vector<std::any>& obj) override;
    static bool Pass(Monster* monster, MonsterPart* part, DeadType deadType, std::vector<std::any>& obj);
};
class ArchorKiller : public MonsterKill<ArchorKiller, RemoteCorpse> { public: static constexpr const char* Name = "ArchorKiller"; using MonsterKill::MonsterKill; };
class GnollsKiller : public MonsterKill<GnollsKiller, Gnolls, BossGnolls> { public: static constexpr const char* Name = "GnollsKiller"; using MonsterKill::MonsterKill; };
class MeleeCorpseKiller : public MonsterKill<MeleeCorpseKiller, MeleeCorpse> { public: static constexpr const char* Name = "MeleeCorpseKiller"; using MonsterKill::MonsterKill; };
class MummyKiller : public MonsterKill<MummyKiller, MummyMonster> { public: static constexpr const char* Name = "MummyKiller"; using MonsterKill::MonsterKill; };

// Passes the hit part whatever the dead type: counts an arm or a leg of a dead monster.
class BreakLimbs : public KillKind<BreakLimbs> {
public:
    static constexpr const char* Name = "BreakLimbs";
    using KillKind::KillKind;
    bool IsAchieve(const std::vector<std::any>& obj) override;
    static bool Pass(Monster* monster, MonsterPart* part, DeadType deadType, std::vector<std::any>& obj);
};
// Passes the hit part of shot kills: counts a head of a dead monster.
class KillHeadDailyTask : public KillKind<KillHeadDailyTask> {
public:
    static constexpr const char* Name = "KillHeadDailyTask";
    using KillKind::KillKind;
    bool IsAchieve(const std::vector<std::any>& obj) override;
    static bool Pass(Monster* monster, MonsterPart* part, DeadType deadType, std::vector<std::any>& obj);
};

}  // namespace Game::Task
