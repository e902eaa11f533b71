#pragma once
// Traps: props that hurt or shove whoever comes too close. FireTrap thrusts its spikes (Dici) up
// and down at a fixed rhythm of game time; the spikes kill the player on contact whatever the
// trap's state, and every live monster inside their turned box while the trap is active.
// PendulumTrap swings its hammer without end; the hammer head (HamerHurtPlayer) shoves the player.
// The other kinds carry no behaviour: their models are props the level shows, hides and switches.
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/AnimationCurve.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/ITriggerHandler.h"
#include "framework/audio/Audio.h"
#include "game/level/PropsBase.h"

namespace Game {

class Dici;
class HamerHurtPlayer;
class MonsterCtrl;

class TrapBase : public PropsBase {};

class FireTrap : public TrapBase {
public:
    static constexpr const char* ThrustSound = "diCi";
    static constexpr float ThrustHeight = 2;
    static constexpr float ThrustSeconds = 0.3F;

    float damageDelay = 0;
    float damageInterval = 10;
    engine::Ref<Dici> dici;
    engine::Ref<Module::Audio> audio;

    // Then MoveDici after damageDelay and every damageInterval seconds of game time.
    void Init(const PropsInitLogical& logical, PropEntity* propEntity, const std::optional<std::string>& data) override;
    // One thrust: the spikes' local height up to 2, then down to -2, 0.3 s each, "diCi" at each start.
    void MoveDici();

private:
    void MoveSpikes(float height, bool thenDown);
    bool m_repeating = false;
};

// The spikes of a FireTrap.
class Dici : public engine::Behaviour, public engine::ITriggerHandler {
public:
    engine::Ref<engine::BoxCollider> collider;
    engine::Ref<PropsBase> parent;
    MonsterCtrl* exitMonster = nullptr;  // the running monsters' system, set at start

    void OnTriggerEnter(engine::Collider* other) override;
    // The live monsters inside the spikes' box take a killing hit (while the trap is active).
    void HitMonsters();

protected:
    void Start() override;
    void Update() override;
};

class PendulumTrap : public TrapBase {
public:
    engine::Ref<engine::Transform> hammer;
    float range = 0;      // swing angle about the hammer's local x axis
    float tweenTime = 1;  // one swing cycle
    engine::AnimationCurve curve;
    engine::Ref<HamerHurtPlayer> hurtPlayer;
    engine::Ref<Module::Audio> audio;

    // Then the endless swing, and PlayAudio after 0.4 and every 0.5 cycles.
    void Init(const PropsInitLogical& logical, PropEntity* propEntity, const std::optional<std::string>& data) override;
    void PlayAudio();

private:
    bool m_swinging = false;
};

// The head of a pendulum's hammer: pushes the player away horizontally; no damage.
class HamerHurtPlayer : public engine::Behaviour, public engine::ITriggerHandler {
public:
    bool addForce = false;
    float force = 0;

    void OnTriggerEnter(engine::Collider* other) override;
};

// A soldier's body: counts as a dead monster for rays and sight.
class SooldierBody : public TrapBase {
public:
    bool hasGun = true;
    bool showBlood = true;
    engine::Ref<engine::SceneObject> gun;
    engine::Ref<engine::SceneObject> blood;

    int32_t ActiveLayer() const override;
    void ShowGun();
    void ShowBlood();
};

// Kinds whose behaviour lives entirely in their models.
class Trap : public TrapBase {};
class FlashLight : public TrapBase {};
class RollingStone : public TrapBase {};
class Jeep : public TrapBase {};
class Mummy : public TrapBase {};
class MonsterTrap : public PropsBase {};
class RoadBlock : public PropsBase {};

}  // namespace Game
