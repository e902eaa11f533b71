/*
 * Binds the names used in skill assets to the C++ types and members that they fill. Two templates
 * register the fields that melee and sprint kinds share and return the handle, on which
 * RegisterMonsterSkills chains the fields of single kinds. The strings are the asset side of the
 * binding, so changing one means changing the assets that use it.
 */
#include "game/monsters/skills/MonsterSkillComponents.h"

#include "engine/assets/ComponentRegistry.h"
#include "framework/actor/SkillRegistry.h"
#include "game/monsters/Monster.h"
#include "game/monsters/skills/MeleeSkills.h"
#include "game/monsters/skills/SweepAttack.h"

namespace Game {
namespace {

// T has to accept the members of MeleeAttack, since the shared fields are bound through pointers
// to that class.
template <class T>
Module::SkillKind<T> Melee(const char* name) {
    auto kind = Module::SkillRegistry::Register<T>(name);
    kind.Field("dbId", &MeleeAttack::assetDbId)
        .Field("minDistance", &MeleeAttack::minDistance)
        .Field("maxDistance", &MeleeAttack::maxDistance)
        .Field("damageBounds", &MeleeAttack::damageBounds);
    return kind;
}

// Same pattern as Melee, with the extra distance at which a sprint turns into its attack.
template <class T>
Module::SkillKind<T> Sprint(const char* name) {
    auto kind = Module::SkillRegistry::Register<T>(name);
    kind.Field("dbId", &SprintSkill::assetDbId)
        .Field("minDistance", &SprintSkill::minDistance)
        .Field("maxDistance", &SprintSkill::maxDistance)
        .Field("startAttackDistance", &SprintSkill::startAttackDistance)
        .Field("damageBounds", &SprintSkill::damageBounds);
    return kind;
}

}  // namespace

void RegisterMonsterSkills() {
    Melee<Slash>(Slash::Name);
    Melee<Boxing>(Boxing::Name);
    Melee<Claw>(Claw::Name);
    Melee<Stick>(Stick::Name);
    Melee<BossStick>(BossStick::Name);
    Melee<Stabbing>(Stabbing::Name);
    Melee<ContinueStabbing>(ContinueStabbing::Name);
    Melee<WhirlHit>(WhirlHit::Name);
    // The asset key stopMoveDistance fills stopDistance, because stopMoveDistance is already a
    // virtual method of MonsterSkill.
    Melee<LeftPat>(LeftPat::Name)
        .Field("stopMoveDistance", &PatAttack::stopDistance)
        .Field("_damagePoint1", &PatAttack::damagePointPath);
    Melee<RightPat>(RightPat::Name)
        .Field("stopMoveDistance", &PatAttack::stopDistance)
        .Field("_damagePoint1", &PatAttack::damagePointPath);
    Melee<RightSweep>(RightSweep::Name).Field("stopMoveDistance", &RightSweep::stopDistance);
    // Bound through RightSweep's member: both sweeps share one field, each with its own value.
    Melee<LeftSweep>(LeftSweep::Name).Field("stopMoveDistance", &RightSweep::stopDistance);
    Sprint<Embrace>(Embrace::Name);
    Sprint<SprintStabbing>(SprintStabbing::Name);
    Sprint<SprintContinueStabbing>(SprintContinueStabbing::Name);

    engine::ComponentRegistry::Register<SkillRange>("SkillRange").Field("bounds", &SkillRange::bounds);
    engine::ComponentRegistry::Register<SweepAttack>("SweepAttack")
        .Field("monster", &SweepAttack::monster)
        .Field("hurtType", &SweepAttack::hurtType)
        .Setter("damage", [](SweepAttack& s, const engine::Json& v, const engine::FieldContext&) {
            // The health damage of every entry, as a number.
            if (!v.is_number()) return false;
            // The asset holds a plain number while the member is a whole Damage, hence a setter. A
            // value of 12 becomes 12 health damage without weapon or paralysis; anything but a
            // number is refused and leaves the member as it was.
            s.damage = MonsterSkill::MonsterDamage(v.get<float>());
            return true;
        });
}

}  // namespace Game
