/*
 * Runs the moving traps and the contacts that hurt or shove. Each Init starts its trap's motion
 * once; from there timers and tween callbacks carry it on, reaching the trap through a Ref because
 * it may be gone when they fire. FireTrap only moves its spikes: the hits come from Dici, which
 * gets the player from a trigger event but looks for monsters itself every frame.
 */
#include "game/level/Traps.h"

#include <limits>
#include <vector>

#include "engine/core/LayerMask.h"
#include "engine/math/Bounds.h"
#include "framework/audio/AudioPlay.h"
#include "framework/core/Tools.h"
#include "game/level/MaskLayer.h"
#include "game/level/PropContacts.h"
#include "game/level/PropTimers.h"
#include "game/level/PropTweens.h"
#include "game/monsters/Monster.h"
#include "game/monsters/MonsterCtrl.h"
#include "game/player/Player.h"

namespace Game {

// --- FireTrap ---

void FireTrap::Init(const PropsInitLogical& logical, PropEntity* propEntity, const std::optional<std::string>& data) {
    PropsBase::Init(logical, propEntity, data);
    // When Init is called again, a second Repeat would double the thrusts; the base part still
    // runs each time.
    if (m_repeating) return;
    m_repeating = true;
    engine::Ref<FireTrap> self(this);
    StartRoutine(PropTimers::Repeat(damageDelay, damageInterval, [self] {
        if (FireTrap* trap = self.Get()) trap->MoveDici();
    }));
}

void FireTrap::MoveDici() { MoveSpikes(ThrustHeight, true); }

// The up move starts the down move from its completion, and thenDown false ends the chain there.
// With the default interval of 10 the spikes rise for 0.3 s, sink for 0.3 s and rest at -2 for the
// other 9.4.
void FireTrap::MoveSpikes(float height, bool thenDown) {
    Dici* spikes = dici.Get();
    if (!spikes) return;
    if (Module::Audio* source = audio.Get()) Module::AudioPlay::PlayOneShot(ThrustSound, source);
    engine::Tween move = PropTweens::LocalMoveY(spikes->transform(), height, ThrustSeconds, gameObject()->Id());
    move.SetEase(engine::Ease::Linear);
    if (!thenDown) return;
    engine::Ref<FireTrap> self(this);
    move.OnComplete([self] {
        if (FireTrap* trap = self.Get()) trap->MoveSpikes(-ThrustHeight, false);
    });
}

// --- Dici ---

void Dici::Start() { exitMonster = MonsterCtrl::Current(); }

void Dici::OnTriggerEnter(engine::Collider* other) {
    if (!PropContacts::IsPlayer(other)) return;
    // The spikes kill the player whatever the trap's state (a cut-scene still holds him).
    if (Player* player = Player::player()) player->OnHurt(1.0F, 0);
}

void Dici::Update() { HitMonsters(); }

void Dici::HitMonsters() {
    const PropsBase* trap = parent.Get();
    const engine::BoxCollider* box = collider.Get();
    if (!trap || !trap->isActive() || !box) return;
    // Start may have run before a monsters' system was current, so a null one is asked for again
    // each frame.
    if (!exitMonster) exitMonster = MonsterCtrl::Current();
    if (!exitMonster) return;
    const engine::Vector3 scale = box->transform()->lossyScale();
    const engine::Vector3 size = box->size();
    // Built around the origin in world size: a side of 2 scaled by 1.5 gives 3. The test below
    // takes the place and turn from transform(), and looks at the monster's position only, not its
    // body.
    const engine::Bounds bounds(engine::Vector3::zero(), {size.x * scale.x, size.y * scale.y, size.z * scale.z});
    // A kill takes the monster out of the live list: walk a copy and ask again for each.
    const std::vector<engine::Ref<Monster>> monsters = exitMonster->exitMonster;
    for (const auto& ref : monsters) {
        Monster* monster = ref.Get();
        if (!monster || !monster->isAlive()) continue;
        if (!Module::Tools::ContainRotateBounds(bounds, *transform(), monster->transform()->position())) continue;
        Module::Damage kill;
        kill.type = static_cast<Module::WeaponType>(0);
        kill.hpDamage.damage = std::numeric_limits<float>::max();
        monster->OnHurt(kill);
    }
}

// --- PendulumTrap ---

void PendulumTrap::Init(const PropsInitLogical& logical, PropEntity* propEntity, const std::optional<std::string>& data) {
    PropsBase::Init(logical, propEntity, data);
    if (m_swinging) return;
    m_swinging = true;
    engine::Tween swing = PropTweens::LocalRotate(hammer.Get(), {range, 0, 0}, tweenTime, false, gameObject()->Id());
    PropTweens::Ease(swing, curve);
    swing.SetRestartLoops();
    engine::Ref<PendulumTrap> self(this);
    // Two sounds a cycle: with tweenTime 2 they come at 0.8, 1.8, 2.8 and so on.
    StartRoutine(PropTimers::Repeat(tweenTime * 0.4F, tweenTime * 0.5F, [self] {
        if (PendulumTrap* trap = self.Get()) trap->PlayAudio();
    }));
}

void PendulumTrap::PlayAudio() {
    if (Module::Audio* source = audio.Get()) Module::AudioPlay::PlayDefault(source);
}

void HamerHurtPlayer::OnTriggerEnter(engine::Collider* other) {
    if (!addForce || !PropContacts::IsPlayer(other)) return;
    Player* player = Player::player();
    if (!player) return;
    // Without its y the push stays horizontal even when the head hangs above the player.
    engine::Vector3 away = player->transform()->position() - transform()->position();
    away.y = 0;
    player->AddImpact(away, force);
}

// --- SooldierBody ---

int32_t SooldierBody::ActiveLayer() const { return MaskLayer::deadMonster(); }

// Setting hasGun changes nothing by itself; this call applies it to the object.
void SooldierBody::ShowGun() {
    if (engine::SceneObject* g = gun.Get()) g->SetActive(hasGun);
}

void SooldierBody::ShowBlood() {
    if (engine::SceneObject* b = blood.Get()) b->SetActive(showBlood);
}

}  // namespace Game
