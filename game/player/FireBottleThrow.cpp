/*
 * Moves a thrown bottle through flight, burst and fire, then hands it back to its pool. Throw
 * calls Prepare and starts the flight; FixedUpdate moves the bottle until a ray hits and calls
 * Bomb; Update then repeats the burn until the time is up. ReturnToPool is the common exit and
 * clears the state that the next throw relies on.
 */
#include "game/player/FireBottleThrow.h"

#include "engine/core/LayerMask.h"
#include "engine/physics/Physics.h"
#include "framework/actor/EffectPlay.h"
#include "framework/assets/ObjectPool.h"
#include "framework/audio/AudioPlay.h"
#include "framework/events/EventCenter.h"
#include "framework/time/TimeHelper.h"
#include "game/level/EventKey.h"
#include "game/progression/Jessica.h"
#include "game/level/MaskLayer.h"
#include "game/monsters/MonsterCtrl.h"
#include "game/player/Player.h"
#include "game/player/WeaponFireBottle.h"

namespace Game {

namespace {
constexpr const char* GroundLayer = "Ground";
// The burst settles on ground found this far below.
constexpr float GroundSearch = 100;
}  // namespace

// The subscription outlasts each throw, so the handler must skip a bottle that is already
// inactive; otherwise it would be returned a second time.
void FireBottleThrow::Awake() {
    deathListener = Module::EventCenter::Subscribe(EventKey::OnPlayerDeath, [this] {
        if (gameObject()->activeInHierarchy()) ReturnToPool();
    });
}

// The handler captures this object, so the subscription must end with it.
void FireBottleThrow::OnDestroy() { deathListener.Reset(); }

// The flight timers are not cleared here; ReturnToPool leaves them at zero. Without a weapon, the
// damage, radius and times keep their earlier values.
void FireBottleThrow::Prepare(engine::Transform* start, WeaponFireBottle* weapon) {
    _weapon = engine::Ref<WeaponFireBottle>(weapon);
    liftTime = 0;
    if (start) {
        firePos = start->position();
        transform()->SetPosition(start->position());
        transform()->SetRotation(start->rotation());
    }
    // Must follow the move to the start; otherwise the first step would be measured from where the
    // bottle last lay.
    lastPos = transform()->position();
    if (!weapon) return;
    damageTime = weapon->damageTime - 0.1f;
    damageCD = weapon->showInterval;
    damageRange = weapon->weaponAttribute.attRange;
    const Player* player = weapon->player();
    damage = player ? player->CreateDamage(*weapon, nullptr, false) : Module::Damage{};
    // Scales the hit to the tick: with a damageCD of 0.5, a damage of 100 becomes 100 * 0.5 / 5 =
    // 10.
    damage.hpDamage.damage = damage.hpDamage.damage * damageCD / 5;
}

void FireBottleThrow::Throw(engine::Transform* start, engine::Vector3 target, WeaponFireBottle* weapon) {
    Prepare(start, weapon);
    // Uses the position set by Prepare, so the order of these two lines matters. Normalizing makes
    // the speed Power at any distance to the target.
    MoveSpeed = (target - transform()->position()).normalized() * Power;
    isThrow = true;
}

void FireBottleThrow::FixedUpdate() {
    if (!isThrow) return;
    const float dt = Module::TimeHelper::fixedDeltaTime();
    _time += dt;
    // Dividing the straight stretch by the speed gives seconds: 10 / 10 lets the fall begin after
    // one second.
    if (_time > ddd / Power) useGravity = true;
    engine::Transform* t = transform();
    t->SetPosition(t->position() + MoveSpeed * dt);
    if (useGravity) {
        // The fall is added on top of the straight motion, which goes on. Half a second into it,
        // the extra speed is -10 * 0.5 = -5.
        dTime += dt;
        GritySpeed.y = Gravity * dTime;
        t->SetPosition(t->position() + GritySpeed * dt);
    }
    const engine::Vector3 now = t->position();
    const engine::Vector3 step = now - lastPos;
    engine::RaycastHit hit;
    // The ray looks ahead from the new position over twice the last step: at speed 10 and a step
    // of 0.02 s, that is 0.4. A zero step has no direction and is skipped.
    if (step.sqrMagnitude() > 0 &&
        engine::Physics::Raycast(now, step.normalized(), hit, step.magnitude() * 2, static_cast<uint32_t>(MaskLayer::PlayerShot()))) {
        // Cleared before the burst so that the next physics step cannot burst again.
        isThrow = false;
        Bomb(hit, damageRange);
    }
    lastPos = now;
}

void FireBottleThrow::Bomb(const engine::RaycastHit& hit, float range) {
    engine::Transform* t = transform();
    if (Module::AudioPlayPtr breaking = Module::AudioPlay::PlayOneShot("Break_the_bottle", t->position())) breaking->Set3D(1);
    // The object key and tag mark this sound so that ReturnToPool can stop it alone.
    if (Module::AudioPlayPtr fire = Module::AudioPlay::PlayOneShot("ranshao", t)) fire->Set3D(1).SetID(Module::ObjectKey(gameObject()), FireTag);
    if (model) model->SetActive(false);
    t->SetLocalEulerAngles(engine::Vector3::zero());
    if (effect) {
        // `range` only sizes the visible fire; the burn itself measures with damageRange.
        // FixedUpdate passes damageRange, so both agree.
        effect->transform()->SetLocalScale({range, range, range});
        effect->SetActive(true);
    }
    const int32_t ground = engine::LayerMask::NameToLayer(GroundLayer);
    if (hit.transform && hit.transform->gameObject()->layer() == ground) {
        t->SetPosition(hit.point);
    } else {
        engine::RaycastHit down;
        // After hitting something else, the search starts 0.5 off the surface, clear of what was
        // struck, and sees the ground layer only. If it finds none, the fire stays where the
        // bottle burst.
        if (engine::Physics::Raycast(hit.point + hit.normal * 0.5f, engine::Vector3::down(), down, GroundSearch, 1u << ground))
            t->SetPosition(down.point);
    }
    isFire = true;
    // Burns once at the burst itself, without waiting for the next Update.
    FireDamageChech();
    if (MonsterCtrl* monsters = MonsterCtrl::Current())
        monsters->TrySensorMonster(SensorMonsterType::Shot, t->position(), _weapon ? _weapon->args().hitSoundRange : 0);
}

// Runs each frame of the fire, so a target that walks in later is caught too. Monsters also get
// the tick rate: a damageCD of 0.5 is passed as 2.
void FireBottleThrow::FireDamageChech() {
    const engine::Vector3 here = transform()->position();
    if (MonsterCtrl* monsters = MonsterCtrl::Current())
        for (const engine::Ref<Monster>& monster : monsters->exitMonster)
            if (monster && engine::Vector3::Distance(monster->transform()->position(), here) < damageRange) monster->Fire(1 / damageCD, damage);
    Player* player = Player::player();
    if (player && player->IsAlive() && engine::Vector3::Distance(player->transform()->position(), here) < damageRange)
        player->AddFireBuff(damage);
    // Over a copy: a hurt merchant may leave the list.
    const std::vector<engine::Ref<Jessica>> merchants = Jessica::allJessica();
    for (const engine::Ref<Jessica>& merchant : merchants)
        if (merchant && engine::Vector3::Distance(merchant->transform()->position(), here) < damageRange)
            merchant->OnHurt(nullptr, damage);
}

void FireBottleThrow::Update() {
    const float dt = Module::TimeHelper::deltaTime();
    if (isFire) {
        fireTime += dt;
        // Tested before burning, so the frame in which time runs out does no more damage.
        if (fireTime > damageTime) {
            isFire = false;
            ReturnToPool();
            return;
        }
        FireDamageChech();
    }
    // This age runs through flight and fire alike, and it brings back a bottle that never hits
    // anything.
    if (liftTime >= maxLifeTime) {
        ReturnToPool();
        return;
    }
    liftTime += dt;
}

void FireBottleThrow::ReturnToPool() {
    useGravity = false;
    isThrow = false;
    _time = 0;
    dTime = 0;
    GritySpeed = engine::Vector3::zero();
    isFire = false;
    fireTime = 0;
    damageCount = 0;
    if (model) model->SetActive(true);
    if (effect) effect->SetActive(false);
    liftTime = 0;
    // The key is copied before the object goes to the pool, because the sound filter below still
    // needs it.
    const Module::ObjectKey self(gameObject());
    Module::ObjectPool::ReturnToPool(static_cast<Module::IPoolObject*>(this));
    // Only this bottle's fire sound: others may still burn.
    Module::AudioPlay::StopAudio([self](const Module::AudioPlay& play) { return play.tag() == FireTag && play.ID() == self; });
}

}  // namespace Game
