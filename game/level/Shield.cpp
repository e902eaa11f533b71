/*
 * Decides whether a hit breaks the shield and, if so, turns its fragments into free physics
 * bodies. Everything happens inside OnHurt except the removal of the fragments' colliders, which a
 * timed routine does later. The damage goes back unchanged on either path.
 */
#include "game/level/Shield.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/Rigidbody.h"
#include "framework/assets/AssetLoad.h"
#include "framework/audio/AudioPlay.h"
#include "game/level/MaskLayer.h"
#include "game/level/PropTimers.h"
#include "game/monsters/AttackMonster.h"
#include "game/player/Player.h"

namespace Game {
namespace {

constexpr float BreakForce = 20;
constexpr float BreakRadius = 5;

bool Shatters(Module::WeaponType type) {
    switch (type) {
        case Module::WeaponType::HandGun:
        case Module::WeaponType::ShotGun:
        case Module::WeaponType::Rifle:
        case Module::WeaponType::MeleeWeapon:
        case Module::WeaponType::Bow:
            return true;
        default:
            return false;
    }
}

}  // namespace

Module::Damage Shield::OnHurt(Module::ITarget* attacker, Module::Damage damage) {
    // An attacker that is null or not a Player fails the cast, so it leaves the shield whole.
    if (m_broken || !dynamic_cast<Player*>(attacker) || !Shatters(damage.type)) return damage;
    // Set before the effects, so the shield shatters once and later hits return at the check
    // above.
    m_broken = true;
    const engine::Vector3 center = transform()->position();
    const int32_t layer = MaskLayer::unActiveThing();
    gameObject()->SetLayer(layer);
    std::vector<engine::Ref<engine::MeshCollider>> pieces;
    for (const auto& ref : suipian) {
        engine::MeshCollider* piece = ref.Get();
        if (!piece) continue;
        piece->SetEnabled(true);
        // Detached so that a fragment flies freely instead of moving with the shield's parent.
        piece->transform()->SetParent(nullptr);
        auto* body = piece->gameObject()->AddComponent<engine::Rigidbody>();
        body->AddExplosionForce(BreakForce, center, BreakRadius);
        piece->gameObject()->SetLayer(layer);
        pieces.push_back(ref);
    }
    // The fragments keep falling without colliders, out of sight.
    StartRoutine(PropTimers::After(FragmentSeconds, [pieces] {
        // A fragment may be gone by the time this runs, so each reference is resolved again.
        for (const auto& ref : pieces)
            if (engine::MeshCollider* piece = ref.Get()) Module::AssetLoad::Destroy(piece);
    }));
    if (auto* bearer = gameObject()->GetComponentInParent<AttackMonster>(true)) bearer->Chase();
    if (auto play = Module::AudioPlay::PlayOneShot(BreakSound, center)) play->Set3D(1);
    return damage;
}

}  // namespace Game
