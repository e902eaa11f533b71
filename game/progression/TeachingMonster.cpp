#include "game/progression/TeachingMonster.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Waits.h"
#include "engine/physics/Collider.h"
#include "framework/assets/AssetLoad.h"
#include "framework/time/TimeHelper.h"

namespace Game {
namespace {

void WriteAlpha(const TeachingMonster& dummy, float value) {
    for (const auto& ref : dummy.skinRender) {
        if (engine::SkinnedMeshRenderer* r = ref.Get())
            for (const auto& material : r->materials())
                if (material) material->SetFloat("_Alpha", value);
    }
}

// Waits `wait` game seconds, then raises the dissolve value by the game delta at each end of
// frame; once it passes 1 the dummy's object goes.
engine::Routine Dissolve(engine::Ref<TeachingMonster> self, float wait) {
    float waited = 0;
    while (waited < wait) {
        co_await engine::EndOfFrame();
        waited += Module::TimeHelper::deltaTime();
    }
    float value = 0;
    co_await engine::EndOfFrame();
    while (true) {
        TeachingMonster* dummy = self.Get();
        if (!dummy) co_return;
        value += Module::TimeHelper::deltaTime();
        WriteAlpha(*dummy, value);
        if (value > 1) {
            Module::AssetLoad::Destroy(dummy->gameObject());
            co_return;
        }
        co_await engine::EndOfFrame();
    }
}

}  // namespace

void TeachingMonster::OnHurt(Module::Damage damage) {
    if (hp <= 0) return;
    for (const auto& ref : parts) {
        if (TeachingMonsterPart* part = ref.Get())
            if (auto* collider = part->gameObject()->GetComponent<engine::Collider>()) collider->SetEnabled(false);
    }
    // The first hit is fatal whatever it leaves of hp, and hp is what tells a dead dummy.
    hp = std::min(hp - damage.hpDamage, 0.0f);
    if (engine::Animator* a = animator.Get()) a->CrossFade(DeathState, DeathFade);
    RongJie();
}

void TeachingMonster::RongJie() {
    if (m_rongjie) StopRoutine(m_rongjie);
    m_rongjie = StartRoutine(Dissolve(engine::Ref<TeachingMonster>(this), rongjieWaitSecond));
}

Module::Damage TeachingMonsterPart::OnHurt(Module::ITarget*, Module::Damage damage) {
    if (TeachingMonster* owner = monster.Get()) owner->OnHurt(damage);
    return damage;
}

}  // namespace Game
