/*
 * Binds the names used in skill assets to the members of the projectile skills. Remote and Spell
 * register what their families share and return the handle for further fields. RotateBall goes
 * straight to the registry, as it takes neither distance from its asset.
 */
#include "game/monsters/skills/RangedSkillComponents.h"

#include "framework/actor/SkillRegistry.h"
#include "game/monsters/skills/RangedSkills.h"

namespace Game {
namespace {

// Registers just the two distances. Unlike the melee kinds, no dbId is read from the asset here,
// so an entry for it would have no field to fill.
template <class T>
Module::SkillKind<T> Remote(const char* name) {
    auto kind = Module::SkillRegistry::Register<T>(name);
    kind.Field("minDistance", &RemoteAttack::minDistance).Field("maxDistance", &RemoteAttack::maxDistance);
    return kind;
}

// Binds everything through SpellBall, so a kind registered here needs no chained fields unless it
// adds members of its own.
template <class T>
Module::SkillKind<T> Spell(const char* name) {
    auto kind = Module::SkillRegistry::Register<T>(name);
    kind.Field("minDistance", &SpellBall::minDistance)
        .Field("maxDistance", &SpellBall::maxDistance)
        .Field("ballSpeed", &SpellBall::ballSpeed)
        .Field("creatInterval", &SpellBall::creatInterval)
        .Field("creatCount", &SpellBall::creatCount);
    return kind;
}

}  // namespace

void RegisterRangedSkills() {
    Remote<Archery>(Archery::Name).Field("arrowSpeed", &Archery::arrowSpeed).Field("hideArrow", &Archery::hideArrow);
    Remote<ShockWave>(ShockWave::Name).Field("waveSpeed", &ShockWave::waveSpeed).Field("hideWave", &ShockWave::hideWave);
    Remote<AttackBall>(AttackBall::Name)
        .Field("moveSpeed", &AttackBall::moveSpeed)
        .Field("duationTime", &AttackBall::duationTime)
        .Field("row", &AttackBall::row)
        .Field("rowInterval", &AttackBall::rowInterval);
    Remote<FollowBall>(FollowBall::Name).Field("moveSpeed", &FollowBall::moveSpeed).Field("stopMoveDistance", &FollowBall::stopDistance);
    Spell<SpellBall>(SpellBall::Name);
    // Shares all five fields with SpellBall; the two differ in their asset values and in whatever
    // the class overrides.
    Spell<BossSpellBall>(BossSpellBall::Name);
    Module::SkillRegistry::Register<RotateBall>(RotateBall::Name)
        .Field("creatCount", &RotateBall::creatCount)
        .Field("rotateSpeed", &RotateBall::rotateSpeed)
        .Field("kuoZhangSpeed", &RotateBall::kuoZhangSpeed)
        .Field("duationTime", &RotateBall::duationTime);
}

}  // namespace Game
