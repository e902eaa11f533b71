#pragma once
// The achievement kinds: each listens to one source and counts through its base. The talent
// branches are not carried by the run's talent list yet, which leaves the branch kinds silent.
#include <memory>
#include <string>

#include "framework/actor/Damage.h"
#include "game/monsters/DeadType.h"
#include "game/progression/Achievement.h"

namespace Game {
class Gift;
class Mission;
class Monster;
class MonsterPart;
class RewardBag;
}  // namespace Game

namespace Game::Ach {

// The base of the kinds: the name and the one constructor.
template <class Self>
class Kind : public Achievement {
public:
    explicit Kind(const SaveRow& save) : Achievement(Self::Name, save) {}
    bool IsAchieve(const std::vector<std::any>&) override { return true; }
};

// A level run exists and runs the main procedure.
bool InMainProcedure();

// Counts a talent learned in the main procedure (FirstTalent).
class FirstTalent : public Kind<FirstTalent> {
public:
    static constexpr const char* Name = "FirstTalent";
    using Kind::Kind;
    void Register() override;
    void UnRegister() override;
    void OnStudyGift(Gift* gift);
};

// The talent kinds that wait for a whole branch (or every talent) to be owned: the talent
// list of the run carries no branches yet, so they never count.
template <int Branch, class Self>
class BranchFull : public Kind<Self> {
public:
    using Kind<Self>::Kind;
    void Register() override;
    void UnRegister() override;
    void OnStudyGift(Gift* gift);
};
class AssFull : public BranchFull<1, AssFull> { public: static constexpr const char* Name = "AssFull"; using BranchFull::BranchFull; };
class FightFull : public BranchFull<2, FightFull> { public: static constexpr const char* Name = "FightFull"; using BranchFull::BranchFull; };
class SneakFull : public BranchFull<3, SneakFull> { public: static constexpr const char* Name = "SneakFull"; using BranchFull::BranchFull; };
class TecFull : public BranchFull<4, TecFull> { public: static constexpr const char* Name = "TecFull"; using BranchFull::BranchFull; };
class GiftFull : public BranchFull<0, GiftFull> { public: static constexpr const char* Name = "GiftFull"; using BranchFull::BranchFull; };

// Counts every weapon upgrade (FirstUpdateGun).
class FirstUpdateGun : public Kind<FirstUpdateGun> {
public:
    static constexpr const char* Name = "FirstUpdateGun";
    using Kind::Kind;
    void Register() override;
    void UnRegister() override;
    void OnWeaponUpgrade(int32_t weaponId, int32_t levels);
};

// Counts an upgrade of weapon W that brings its level to its number of upgrade parts; a weapon
// missing from the catalogue never counts.
template <int W, class Self>
class WeaponFull : public Kind<Self> {
public:
    using Kind<Self>::Kind;
    void Register() override;
    void UnRegister() override;
    void OnWeaponUpgrade(int32_t weaponId, int32_t levels);
};
class GunFull : public WeaponFull<23002, GunFull> { public: static constexpr const char* Name = "GunFull"; using WeaponFull::WeaponFull; };
class ShotGunFull : public WeaponFull<23003, ShotGunFull> { public: static constexpr const char* Name = "ShotGunFull"; using WeaponFull::WeaponFull; };
class NUFull : public WeaponFull<23004, NUFull> { public: static constexpr const char* Name = "NUFull"; using WeaponFull::WeaponFull; };
class MP5Full : public WeaponFull<23005, MP5Full> { public: static constexpr const char* Name = "MP5Full"; using WeaponFull::WeaponFull; };

// Sets the counter to 1, 2, 3 for the first completion of missions 17001..17003.
class MissionComplete : public Kind<MissionComplete> {
public:
    static constexpr const char* Name = "MissionComplete";
    using Kind::Kind;
    void Register() override;
    void UnRegister() override;
    void OnMissionComplet(Mission* mission);
    // The counting part of the handler, by mission id.
    void OnMissionId(int32_t missionId);
};

// Counts every claimed stage of any kind, this one included.
class CompleteAch : public Kind<CompleteAch> {
public:
    static constexpr const char* Name = "CompleteAch";
    using Kind::Kind;
    void Register() override;
    void UnRegister() override;
    void OnRewardStationChanged(AchievementReward* stage, Module::TaskStation state);
};

// Counts every smashed jar.
class BeatGuan : public Kind<BeatGuan> {
public:
    static constexpr const char* Name = "BeatGuan";
    using Kind::Kind;
    void Register() override;
    void UnRegister() override;
    void OnBeat();
};

// Counts every grabbed cat.
class FindAllCat : public Kind<FindAllCat> {
public:
    static constexpr const char* Name = "FindAllCat";
    using Kind::Kind;
    void Register() override;
    void UnRegister() override;
    void OnGrab();
};

// Counts every granted bag whose offer is an advertisement.
class WatchAds : public Kind<WatchAds> {
public:
    static constexpr const char* Name = "WatchAds";
    using Kind::Kind;
    void Register() override;
    void UnRegister() override;
    void OnGetReward(std::shared_ptr<RewardBag> bag);
};

// The kill kinds: they join the monsters' death notification and count a death, of a monster
// no longer alive, that the kind's Counts accepts.
template <class Self>
class KillKind : public Kind<Self> {
public:
    using Kind<Self>::Kind;
    void Register() override;
    void UnRegister() override;
    void OnMonsterDead(Monster* monster, MonsterPart* part, DeadType deadType, Module::Damage damage);
};
// Stealth kills (either cut-scene).
class AssKiller : public KillKind<AssKiller> {
public:
    static constexpr const char* Name = "AssKiller";
    using KillKind::KillKind;
    static bool Counts(const MonsterPart* part, DeadType deadType, const Module::Damage& damage);
};
// Shot kills through a head.
class HeadKiller : public KillKind<HeadKiller> {
public:
    static constexpr const char* Name = "HeadKiller";
    using KillKind::KillKind;
    static bool Counts(const MonsterPart* part, DeadType deadType, const Module::Damage& damage);
};
// Shot kills by a hand gun.
class PistorlKiller : public KillKind<PistorlKiller> {
public:
    static constexpr const char* Name = "PistorlKiller";
    using KillKind::KillKind;
    static bool Counts(const MonsterPart* part, DeadType deadType, const Module::Damage& damage);
};
// Shot kills by a shotgun.
class ShotGunKiller : public KillKind<ShotGunKiller> {
public:
    static constexpr const char* Name = "ShotGunKiller";
    using KillKind::KillKind;
    static bool Counts(const MonsterPart* part, DeadType deadType, const Module::Damage& damage);
};

}  // namespace Game::Ach
