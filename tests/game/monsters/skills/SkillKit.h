#pragma once
// Stand-ins for the skill tests: monsters whose sight of the player a test sets, a ranged kind
// that launches at its animation's events, a melee kind on a looping animation, and a recorder
// of the hits on the player.
#include <string_view>
#include <vector>

#include "framework/actor/SkillRegistry.h"
#include "game/monsters/MonsterKinds.h"
#include "game/monsters/skills/MeleeAttack.h"
#include "game/monsters/skills/MonsterSkill.h"
#include "game/monsters/skills/RemoteAttack.h"

namespace Game::Testing {

// A monster of kind T that sees the player exactly while `sees` is set.
template <class T>
class Sighted : public T {
public:
    bool sees = true;
    bool isSeePlayer() const override { return sees && this->isAlive(); }
};

// A ranged kind on "Remote_attack02" (row 26002): each of its events while it runs is a launch,
// which stops the aim.
class ProbeRemote : public RemoteAttack {
public:
    int launches = 0;

    int32_t dbId() const override { return 26002; }
    std::string_view animation() const override { return "Remote_attack02"; }
    void OnAnimationCallback(std::string_view name, int32_t) override {
        if (name != animation() || !IsRunning()) return;
        isAim = false;
        ++launches;
    }
};

// A melee kind on the corpse's looping "Melee_look" (row 26007), hitting at its attack point.
class LookingMelee : public MeleeAttack {
public:
    int32_t dbId() const override { return 26007; }
    std::string_view animation() const override { return "Melee_look"; }
    const engine::Transform* damagePoint() const override {
        const auto* corpse = dynamic_cast<const MeleeCorpse*>(monster());
        return corpse ? corpse->attackPoint.Get() : nullptr;
    }
};

inline void RegisterProbeSkills() {
    Module::SkillRegistry::Register<ProbeRemote>("ProbeRemote")
        .Field("minDistance", &RemoteAttack::minDistance)
        .Field("maxDistance", &RemoteAttack::maxDistance);
    Module::SkillRegistry::Register<LookingMelee>("LookingMelee")
        .Field("minDistance", &MeleeAttack::minDistance)
        .Field("maxDistance", &MeleeAttack::maxDistance)
        .Field("damageBounds", &MeleeAttack::damageBounds);
}

// Every hit on the player: skill name, damage and grab flag.
struct HitLog {
    struct Hit {
        std::string skill;
        float damage;
        int32_t zhengtuo;
    };
    HitLog()
        : subscription(MonsterSkill::OnHitPlayer().Subscribe([this](const MonsterSkill& skill, const Module::Damage& d, int32_t grab) {
              hits.push_back({skill.name(), d.hpDamage.damage, grab});
          })) {}
    std::vector<Hit> hits;
    Module::Subscription subscription;
};

}  // namespace Game::Testing
