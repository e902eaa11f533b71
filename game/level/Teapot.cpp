/*
 * Breaks a jar in two steps: a hit asks for the "Off" logic through CommonRun, and
 * OnRunPerformance does the breaking when "Off" is performed. The pieces then fly as rigid bodies
 * until a delayed routine strips their physics. A jar whose initial logic is already "Off" is
 * destroyed without any of this.
 */
#include "game/level/Teapot.h"

#include "engine/core/SceneObject.h"
#include "engine/physics/MeshCollider.h"
#include "framework/assets/AssetLoad.h"
#include "framework/audio/AudioPlay.h"
#include "framework/core/EnumNames.h"
#include "game/level/MaskLayer.h"
#include "game/level/PropTimers.h"
#include "game/level/RunLogicalName.h"

namespace Game {
namespace {

constexpr float BreakRadius = 1;

bool IsOff(const std::string& logical) { return logical == Module::EnumToString(RunLogicalName::Off); }

}  // namespace

engine::Ref<engine::Transform> Teapot::hurtTransform() const { return engine::Ref<engine::Transform>(transform()); }

Module::Damage Teapot::OnHurt(Module::ITarget* attacker, Module::Damage damage) {
    (void)attacker;
    // A hit of 0 health damage does nothing, nor does one on a jar that is broken or already in
    // the Off station. The damage goes back unchanged either way.
    if (damage.hpDamage.damage > 0 && !m_broken && !ContainStation(PropsStation::Off))
        CommonRun(Module::EnumToString(RunLogicalName::Off));
    return damage;
}

void Teapot::OnInitLogical(const std::string& logical, Module::RunLogicalFlag flag, const std::string& senderArg,
                           const std::vector<std::string>& args) {
    (void)flag;
    (void)senderArg;
    (void)args;
    // A jar restored as broken is removed.
    if (IsOff(logical)) Module::AssetLoad::Destroy(gameObject());
}

void Teapot::OnRunPerformance(const std::string& logical, Module::RunLogicalFlag flag, Module::IEventCallback* sender,
                              const std::string& senderArg, const std::vector<std::string>& args) {
    (void)flag;
    (void)sender;
    (void)senderArg;
    (void)args;
    if (IsOff(logical) && !m_broken) Break();
}

void Teapot::Break() {
    // Set before anything else, so a further "Off" that arrives while the jar is breaking cannot
    // break it twice.
    m_broken = true;
    // Without a forcePoint the explosion starts at the jar's own position.
    const engine::Vector3 center = forcePoint ? forcePoint->position() : transform()->position();
    std::vector<engine::Ref<TeapotSlice>> pieces;
    for (const auto& ref : slice) {
        TeapotSlice* piece = ref.Get();
        if (!piece) continue;
        // Done before the rigid body is added, as physics engines commonly refuse a concave mesh
        // on a moving body.
        if (auto* mesh = dynamic_cast<engine::MeshCollider*>(piece->collider.Get())) mesh->SetConvex(true);
        auto* body = piece->gameObject()->AddComponent<engine::Rigidbody>();
        piece->rigib = engine::Ref<engine::Rigidbody>(body);
        body->AddExplosionForce(force, center, BreakRadius);
        pieces.push_back(ref);
    }
    if (auto play = Module::AudioPlay::PlayOneShot(BreakSound, transform()->position())) play->Set3D(1);
    // Recursive, so slices that are descendants of the jar change layer with it.
    gameObject()->SetLayerRecursively(MaskLayer::unActiveThing());
    // The pieces stop where they fell.
    StartRoutine(PropTimers::After(FreezeSeconds, [pieces] {
        for (const auto& ref : pieces) {
            TeapotSlice* piece = ref.Get();
            if (!piece) continue;
            // Body and collider go together: a piece left with a body but no collider could fall
            // through the floor. Pieces that vanished during the wait are skipped.
            if (engine::Rigidbody* body = piece->rigib.Get()) Module::AssetLoad::Destroy(body);
            if (engine::Collider* collider = piece->collider.Get()) Module::AssetLoad::Destroy(collider);
            piece->rigib.Reset();
            piece->collider.Reset();
        }
    }));
    // Raised at the break itself, not after the freeze.
    onBeat().Invoke();
}

void Teapot::EditorInit() {
    // Emptied first, so running this again does not list a slice twice. A collider already
    // assigned to a slice is kept.
    slice.clear();
    for (TeapotSlice* piece : gameObject()->GetComponentsInChildren<TeapotSlice>(true)) {
        if (!piece->collider) piece->collider = engine::Ref<engine::Collider>(piece->GetComponent<engine::Collider>());
        piece->teapot = engine::Ref<Teapot>(this);
        slice.emplace_back(piece);
    }
}

engine::Ref<engine::Transform> TeapotSlice::hurtTransform() const { return engine::Ref<engine::Transform>(transform()); }

Module::Damage TeapotSlice::OnHurt(Module::ITarget* attacker, Module::Damage damage) {
    // A slice without a jar returns the damage untouched.
    if (Teapot* jar = teapot.Get()) return jar->OnHurt(attacker, damage);
    return damage;
}

}  // namespace Game
