#pragma once
// The daily task kinds: each counts one sort of game event through its base. The kill kinds wait
// for the monsters' death notification with its hit part and dead type, which the monsters do
// not raise yet; until then they do not subscribe.
#include <memory>

#include "game/progression/DailyTask.h"

namespace Game {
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

// The kill kinds (see the note above).
template <class Self>
class KillKind : public Kind<Self> {
public:
    using Kind<Self>::Kind;
    bool IsAchieve(const std::vector<std::any>&) override { return false; }
};
class ArchorKiller : public KillKind<ArchorKiller> { public: static constexpr const char* Name = "ArchorKiller"; using KillKind::KillKind; };
class BreakLimbs : public KillKind<BreakLimbs> { public: static constexpr const char* Name = "BreakLimbs"; using KillKind::KillKind; };
class GnollsKiller : public KillKind<GnollsKiller> { public: static constexpr const char* Name = "GnollsKiller"; using KillKind::KillKind; };
class KillHeadDailyTask : public KillKind<KillHeadDailyTask> { public: static constexpr const char* Name = "KillHeadDailyTask"; using KillKind::KillKind; };
class MeleeCorpseKiller : public KillKind<MeleeCorpseKiller> { public: static constexpr const char* Name = "MeleeCorpseKiller"; using KillKind::KillKind; };
class MummyKiller : public KillKind<MummyKiller> { public: static constexpr const char* Name = "MummyKiller"; using KillKind::KillKind; };

}  // namespace Game::Task
