#pragma once
// The training dummy the pistol scene leaves for the first shots, and its hit boxes. Any hit on
// a live dummy is fatal: its hit boxes stop taking hits, it plays "Death", and after
// `rongjieWaitSecond` of game time it dissolves ("_Alpha" from 0 past 1 on its meshes) and goes.
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "framework/actor/Damage.h"
#include "framework/actor/ITarget.h"
#include "game/monsters/IHurtObject.h"

namespace Game {

class TeachingMonsterPart;

class TeachingMonster : public engine::Behaviour {
public:
    static constexpr const char* DeathState = "Death";
    static constexpr float DeathFade = 0.1f;

    // Alive while above 0.
    float hp = 0;
    engine::Ref<engine::Animator> animator;
    // Game seconds between the fatal hit and the dissolve.
    float rongjieWaitSecond = 30;
    std::vector<engine::Ref<engine::SkinnedMeshRenderer>> skinRender;
    std::vector<engine::Ref<TeachingMonsterPart>> parts;

    // A dead dummy ignores the hit; a live one dies of it, whatever is left of hp.
    void OnHurt(Module::Damage damage);
    // Starts the dissolve as a routine of the dummy's object.
    virtual void RongJie();

private:
    engine::RoutineHandle m_rongjie;
};

class TeachingMonsterPart : public engine::Behaviour, public IHurtObject {
public:
    engine::Ref<TeachingMonster> monster;

    engine::Ref<engine::Transform> hurtTransform() const override { return engine::Component::transform(); }
    Hurtmaterial hurtMaterial() const override { return Hurtmaterial::Meat; }
    // Hands a copy to the dummy; the damage comes back unchanged.
    Module::Damage OnHurt(Module::ITarget* target, Module::Damage damage) override;
};

}  // namespace Game
