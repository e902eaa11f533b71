#pragma once
// One talent of a level run: its row, its state, the attribute numbers it adds (attribute
// talents) or the growth it gives a hit (buff and skill talents), and the hooks a kind overrides
// to act while the run lasts. Kinds are chosen by id (GiftName); GiftCtrl builds them.
#include <array>
#include <cstdint>
#include <memory>

#include "framework/actor/Damage.h"
#include "framework/actor/GameAttribute.h"
#include "framework/core/EnumNames.h"
#include "framework/data/tables/ConfigPlayerTables.h"
#include "framework/data/tables/ProgressSaveTables.h"

namespace Game {

class IHurtObject;
class MonsterPart;
class Weapon;

enum class GiftType : int32_t { Attribute = 0, Buff = 1, Skill = 2 };
enum class GiftStation : int32_t { Locked = 0, Running = 1, Owned = 2 };
enum class GiftBranchType : int32_t { Assassination = 1, Fight = 2, Survival = 3, Technology = 4 };

// The talent kinds by id; the member's name is the class made for a buff or skill talent.
enum class GiftName : int32_t {
    QuickTransfer = 15001,
    FistPounce = 15002,
    EnergAbsorb = 15003,
    Shuttle = 15004,
    SniperGift = 15005,
    AttackConverted = 15006,
    SoulAbsoty = 15007,
    Breakthrough = 15008,
    FistCharge = 15009,
    DeathBefall = 15010,
    RocketBoxing = 15016,
    QuickRecover = 15017,
    LightningPulse = 15018,
    TimeControl = 15019,
    Stealth = 15020,
};

// Member names, for content and texts.
constexpr auto EnumMembers(GiftName) {
    using M = Module::EnumMember<GiftName>;
    using N = GiftName;
    return std::array{M{N::QuickTransfer, "QuickTransfer"}, M{N::FistPounce, "FistPounce"},     M{N::EnergAbsorb, "EnergAbsorb"},
                      M{N::Shuttle, "Shuttle"},             M{N::SniperGift, "SniperGift"},     M{N::AttackConverted, "AttackConverted"},
                      M{N::SoulAbsoty, "SoulAbsoty"},       M{N::Breakthrough, "Breakthrough"}, M{N::FistCharge, "FistCharge"},
                      M{N::DeathBefall, "DeathBefall"},     M{N::RocketBoxing, "RocketBoxing"}, M{N::QuickRecover, "QuickRecover"},
                      M{N::LightningPulse, "LightningPulse"}, M{N::TimeControl, "TimeControl"}, M{N::Stealth, "Stealth"}};
}

class Gift {
public:
    // A talent of `data` (never null) with its save row (may be null: Locked).
    Gift(std::shared_ptr<const Module::GiftData> data, std::shared_ptr<const Module::GiftSaveData> save);
    // A bare talent with no row (an all-zero attribute talent); for callers that only add numbers.
    Gift() = default;
    virtual ~Gift() = default;
    Gift(const Gift&) = delete;
    Gift& operator=(const Gift&) = delete;

    std::shared_ptr<const Module::GiftData> dbData;
    GiftStation station = GiftStation::Locked;
    // The row's numbers for an attribute talent; zeros otherwise.
    Module::GameAttribute baseAttribute;
    // The row's numbers for a buff or skill talent; zeros for an attribute talent.
    Module::GameAttribute growUpAttribute;

    int32_t id() const { return dbData ? dbData->ID : 0; }
    GiftType giftType() const { return dbData ? static_cast<GiftType>(dbData->giftType) : GiftType::Attribute; }
    GiftBranchType branchType() const { return static_cast<GiftBranchType>(dbData ? dbData->branchType : 0); }
    float arg1() const { return dbData ? dbData->arg1 : 0; }
    float arg2() const { return dbData ? dbData->arg2 : 0; }

    // Starts acting (once per run); nothing in the base.
    virtual void ActivateGife() {}
    // The growth this talent adds to one hit of `weapon` on `part` (null when the hit object is
    // not a monster part); all zeros in the base.
    virtual Module::GameAttribute GetGrowAtt(const Weapon* weapon, const MonsterPart* part) const {
        (void)weapon;
        (void)part;
        return {};
    }
    // Stops acting: hooks, listeners and timers end here.
    virtual void ExitBattle() {}
    // A hit the player dealt, after it landed; nothing in the base.
    virtual void OnPlayerAttack(IHurtObject* hurt, const Module::Damage& damage) {
        (void)hurt;
        (void)damage;
    }
    // Locked -> Running; nothing in the game calls it.
    void Unlock() { station = GiftStation::Running; }

    // A probability test: 1 always, 0 never, otherwise chance >= a uniform draw in [0, 1].
    static bool Chance(float chance);
};

}  // namespace Game
