/*
 * Runs a weapon's life in the player's hand: attributes, draw and put-away, aiming, reloading,
 * firing and the effects of a hit. Button presses mostly start animations, and the clips call back
 * through OnClipEvent to carry out the step. Progress is shared through station flags on the
 * player, such as Reloading and WeaponChanging, so whoever sets one must see it cleared. Init must
 * run before use, since it sets the player, the attributes and the ammunition count.
 */
#include "game/player/Weapon.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Camera.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/Screen.h"
#include "engine/physics/Physics.h"
#include "framework/actor/AttributeHelper.h"
#include "framework/actor/EffectPlay.h"
#include "framework/audio/AudioPlay.h"
#include "framework/core/ExtendUtil.h"
#include "framework/core/GameDebug.h"
#include "framework/data/LocalSave.h"
#include "framework/events/EventCenter.h"
#include "framework/time/Async.h"
#include "framework/time/TimeHelper.h"
#include "game/level/BattleController.h"
#include "game/level/BattleProcedure.h"
#include "game/level/EventKey.h"
#include "game/level/MaskLayer.h"
#include "game/level/Mission.h"
#include "game/monsters/IHurtObject.h"
#include "game/monsters/Monster.h"
#include "game/monsters/MonsterCtrl.h"
#include "game/monsters/MonsterPart.h"
#include "game/player/BulletCtrl.h"
#include "game/player/BulletEntity.h"
#include "game/player/GameWeaponManager.h"
#include "game/player/GiftCtrl.h"
#include "game/player/Player.h"
#include "game/player/SkinEntity.h"
#include "game/player/WeaponEntity.h"
#include "game/player/WeaponManager.h"

namespace Game {

void WeaponUpFiled::ChangFiled() {
    const std::vector<std::string> names = Module::AttributeHelper::GetAttFiled();
    const auto it = std::find(names.begin(), names.end(), filed);
    // -1 marks a name that isn't among the attribute fields.
    index = it == names.end() ? -1 : static_cast<int32_t>(it - names.begin());
}

namespace {

using S = PlayerStation;

// The HUD's tip kind for "no ammunition" (the first of its tip kinds).
constexpr auto BulletTip = static_cast<TextTipType>(0);

// The effect and the sounds (melee, other) of a hit on a material; empty for none.
struct Impact {
    // Views into string literals, so nothing here needs to be owned or freed.
    std::string_view effect, melee, other;
};

Impact ImpactOf(Hurtmaterial material) {
    switch (material) {
        case Hurtmaterial::Mental: return {"Hit_metal", "qiang_peng", "Hit_Iron"};
        case Hurtmaterial::Meat: return {"Hit_routi", "hit_peapole", "zidan_routi"};
        case Hurtmaterial::Wood:
        case Hurtmaterial::Stone:
        case Hurtmaterial::Close:
        case Hurtmaterial::Paper:
        case Hurtmaterial::Glass:
        case Hurtmaterial::Plastic:
        case Hurtmaterial::Eggs: return {"Hit_qiangti", "qiang_peng", "Hit_Concrete"};
        // The empty result makes HitSomething skip effect and sound; monsters are still alerted.
        default: return {};
    }
}

bool InMainRun() {
    const BattleProcedure* procedure = BattleController::Instance().ctrlProcedure();
    return procedure && procedure->mode() == GameMode::Main;
}

// The draw's wait: owned by the weapon's object, so putting the weapon away or destroying it
// stops it; the tail runs only while the weapon is still the one in hand.
engine::Routine DrawRoutine(engine::Ref<Weapon> self, Module::ObjectKey owner, std::function<void()> tail) {
    co_await Module::Async::WaitforSecondsRealTime(Weapon::DrawSeconds, owner);
    // The tail holds a bare pointer to the weapon, so it may run only while this reference still
    // resolves.
    if (self) tail();
}

}  // namespace

Weapon::Weapon() = default;

Weapon::~Weapon() = default;

// The fallback is static, so the returned reference stays valid after the call.
const WeaponArgs& Weapon::args() const {
    static const WeaponArgs defaults;
    return weaponArgs ? *weaponArgs : defaults;
}

// ---- attributes ----

void Weapon::Init(Player* p, bool readData) {
    bulletCount = 0;
    baseAttribute = Module::GameAttribute();
    weaponAttribute = Module::GameAttribute();
    _player = p;
    entity = nullptr;
    if (weaponID != 0) {
        entity = WeaponManager::GetEntity(weaponID);
        if (entity && entity->weaponData) {
            weaponName = entity->weaponData->name;
            baseAttribute = ToAttribute(*entity->weaponData);
            // Outside the main run the level already set on the weapon is kept.
            if (InMainRun()) level = entity->level;
        }
    }
    RefeshAtt();
    // Written as a negation so that NaN is reported too. Weapon id 0 is exempt, as it has no
    // entity to take attributes from.
    if (!(weaponAttribute.shotInterval > 0) && weaponID != 0)
        Module::GameDebug::LogError("Weapon " + std::to_string(weaponID) + ": shotInterval is not positive");
    if (readData) ReadData();
    // If the skin's material hasn't loaded by now, the renderers keep the one they have.
    if (entity && entity->equipSkin && entity->equipSkin->skinMat)
        for (const engine::Ref<engine::Renderer>& renderer : weaponRenderers)
            if (renderer) renderer->SetSharedMaterial(entity->equipSkin->skinMat);
    pauseListener = Module::EventCenter::Subscribe(EventKey::GamePause, [this](bool paused) { OnGamePasue(paused); });
}

// Recomputes from baseAttribute each time, so calling it again doesn't stack part bonuses. Level
// is held between 0 and the number of parts.
void Weapon::RefeshAtt() {
    const auto parts = static_cast<int32_t>(WeaponManager::Parts(weaponID).size());
    level = std::clamp(level, 0, parts);
    weaponAttribute = WeaponManager::AttributeAt(weaponID, baseAttribute, level);
    // Despite its name, shotInterval is a rate: 5 gives 0.2 seconds between shots.
    showInterval = 1.0f / weaponAttribute.shotInterval;
    maxBulletCount = Module::ExtendUtil::ToInt(weaponAttribute.bulletCount);
}

void Weapon::Upgrade(int32_t up) {
    // RefeshAtt clamps the sum: level 3 plus 4 with five parts ends at 5.
    level += up;
    RefeshAtt();
}

Module::GameAttribute Weapon::MaxAttribute() const {
    return WeaponManager::AttributeAt(weaponID, baseAttribute, static_cast<int32_t>(WeaponManager::Parts(weaponID).size()));
}

// Looked up on first use and then cached. While there is no BulletCtrl it answers null and tries
// again on the next call.
BulletEntity* Weapon::bullet() {
    if (!_bullet)
        if (BulletCtrl* ctrl = BattleController::GetCtrl<BulletCtrl>()) _bullet = ctrl->GetBullet(bulletType);
    return _bullet;
}

bool Weapon::CanAttack() const { return cd <= 0 && bulletCount > 0; }

bool Weapon::CanReload() {
    // Strictly greater, because a weapon that isn't empty may hold one round above the magazine.
    // With a maximum of 7, a reload is allowed at 7 and refused at 8.
    if (bulletCount > maxBulletCount) return false;
    if (Has(Bits(S::Reloading)) || Has(Bits(S::WeaponChanging))) return false;
    BulletEntity* ammo = bullet();
    return ammo && ammo->bagCount() > 0;
}

// Base spread plus recoil, scaled by stance: 10 + 5 with a crouchMul of 0.5 gives 7.5.
// SpreadOffset doesn't use this figure; it scales by allGrow alone.
float Weapon::GetAccurate() const {
    const WeaponArgs& a = args();
    float x = weaponAttribute.accurate + allGrow;
    if (_player) {
        if (_player->isSquat) x *= _player->isMoving ? a.crouchMoveMul : a.crouchMul;
        else if (_player->isMoving) x *= a.moveMul;
    }
    return std::clamp(x, 0.0f, a.maxAccurate);
}

// Measured anew for each call, so a changed screen size is followed: 1280 by 720 gives 640, 360.
engine::Vector2 Weapon::FireRayPos() {
    fireRayPos = {static_cast<float>(engine::Screen::width()) * 0.5f, static_cast<float>(engine::Screen::height()) * 0.5f};
    return fireRayPos;
}

// ---- player state ----

bool Weapon::Has(int32_t station) const { return _player && _player->ContainStation(station); }

void Weapon::Add(int32_t station) {
    if (_player) _player->AddStation(static_cast<S>(station));
}

void Weapon::Remove(int32_t station) {
    if (_player && _player->ContainStation(station)) _player->RemoveStation(static_cast<S>(station));
}

bool Weapon::IsCurrent() const { return _player && _player->currentWeapon.Get() == this; }

// ---- draw, put away, aim ----

void Weapon::TakeOut() {
    gameObject()->SetActive(true);
    // TakeBack leaves Aim set on the player, so a newly drawn weapon can carry on aiming.
    if (RestoresAim() && Has(Bits(S::Aim)) && animator) animator->SetBool("isAim", true);
    if (Has(Bits(S::Running))) SetRunStation(true);
    Add(Bits(S::WeaponChanging));
    // Ends an earlier draw of this weapon, so two waits can't both finish.
    Module::Async::StopAsync(Module::ObjectKey(gameObject()));
    DrawRoutine(engine::Ref<Weapon>(this), Module::ObjectKey(gameObject()), [this] {
        if (!IsCurrent()) return;
        // Must come before AfterDraw: CanReload refuses while WeaponChanging is set, and the
        // automatic reload would not start.
        Remove(Bits(S::WeaponChanging));
        AfterDraw();
    });
}

void Weapon::AfterDraw() {
    if (bulletCount < 1 && CanReload()) ReloadBtnDown();
}

void Weapon::TakeBack() {
    // Otherwise the pending draw could outlast the weapon's time in hand.
    Module::Async::StopAsync(Module::ObjectKey(gameObject()));
    // Once the object is inactive, its clip can no longer send the Reload event that clears
    // Reloading, and the flag would block the next weapon's reload.
    for (S own : {S::WaitingAttack, S::Reloading, S::WeaponChanging}) Remove(Bits(own));
    gameObject()->SetActive(false);
    StopAnimAudio();
}

// Touches the animator alone; the Aim station is set when the clip calls ToAim.
void Weapon::ChangeToAim() {
    if (!animator) return;
    animator->CrossFadeInFixedTime("ToAim", 0);
    animator->SetBool("isAim", true);
}

void Weapon::ChangeNoAim() {
    if (!animator) return;
    animator->CrossFadeInFixedTime("NoAim", 0);
    animator->SetBool("isAim", false);
}

void Weapon::Movement(float x, float y) {
    if (!animator) return;
    animator->SetBool("Move", _player && _player->isMoving);
    animator->SetFloat("MoveV", y);
    animator->SetFloat("MoveH", x);
}

void Weapon::Rotate(float x, float y) {
    if (!animator) return;
    animator->SetBool("Rotate", _player && _player->isRotate);
    animator->SetFloat("RotateV", y);
    animator->SetFloat("RotateH", x);
}

void Weapon::SetRunStation(bool run) {
    if (!animator) return;
    animator->SetBool("Runing", run);
    animator->SetFloat("MoveSpeed", run ? 2.0f : 1.0f);
}

void Weapon::PlayAnim() {
    if (animator) animator->Play("StandardM1911Takeback");
}

// ---- fire, reload ----

bool Weapon::FirePress() {
    // A press on an empty weapon becomes a reload whenever the bag has ammunition and no reload or
    // draw is under way.
    if (bulletCount <= 0 && CanReload()) {
        ReloadBtnDown();
        return false;
    }
    if (CanAttack()) {
        // True means that the fire animation was triggered; no bullet has been spent yet.
        Add(Bits(S::WaitingAttack));
        if (!Has(Bits(S::Aim))) ChangeToAim();
        if (animator) animator->SetTrigger("Fire");
        return true;
    }
    if (cd <= 0 && bulletCount <= 0) {
        BulletEntity* ammo = bullet();
        // The tip appears only when the bag is empty as well. During a reload there is no tip,
        // though an aimed press still gives the empty click.
        if (!ammo || ammo->bagCount() <= 0) Module::EventCenter::Dispatch(EventKey::ShowTextTip, BulletTip);
        if (Has(Bits(S::Aim))) PlayAudio(args().emptyFireAuido, transform()->position());
    }
    return false;
}

void Weapon::ReloadBtnDown() {
    if (!CanReload()) return;
    // Stays set until the clip's Reload event or TakeBack, which keeps further presses from
    // restarting the reload.
    Add(Bits(S::Reloading));
    if (animator) animator->CrossFadeInFixedTime(bulletCount > 0 ? "Reload" : "EmptyReload", 0.1f);
}

void Weapon::StartReload() {
    const WeaponArgs& a = args();
    const std::string& name = bulletCount > 0 ? a.reloadAudio : (a.emptyReloadAudio.empty() ? a.reloadAudio : a.emptyReloadAudio);
    PlayAudio(name, transform()->position());
}

// Only ends the state here; the rounds are moved by RefillChamber.
void Weapon::Reload() { Remove(Bits(S::Reloading)); }

void Weapon::ToAim() { Add(Bits(S::Aim)); }

void Weapon::ToNoAim() { Remove(Bits(S::Aim)); }

// ---- the shot ----

engine::Vector2 Weapon::RandomInCircle() {
    // Rejection sampling of the unit ball, keeping x and y.
    for (;;) {
        const float x = engine::Random::Range(-1.0f, 1.0f);
        const float y = engine::Random::Range(-1.0f, 1.0f);
        const float z = engine::Random::Range(-1.0f, 1.0f);
        // About 52 percent of draws pass, so two tries are typical: (0.9, 0.3, 0.5) sums to 1.15
        // and is drawn again. Testing z as well makes the kept x and y denser towards the centre
        // than an even disc.
        if (x * x + y * y + z * z <= 1.0f) return {x, y};
    }
}

// Null doesn't always mean a miss: when the ray meets something that can't be hurt, hit is filled
// all the same.
IHurtObject* Weapon::CastShot(engine::Vector2 offset, engine::RaycastHit& hit, float distance) {
    engine::Camera* camera = _player ? _player->evCamera() : nullptr;
    if (!camera) return nullptr;
    // Brings colliders up to date with transforms moved since the last physics step, so the ray
    // tests current positions.
    engine::Physics::SyncTransforms();
    const engine::Vector2 centre = FireRayPos();
    const engine::Ray ray = camera->ScreenPointToRay({centre.x + offset.x, centre.y + offset.y, 0});
    if (!engine::Physics::Raycast(ray, hit, distance, static_cast<uint32_t>(MaskLayer::PlayerShot()))) return nullptr;
    return hit.transform ? hit.transform->gameObject()->GetComponent<IHurtObject>() : nullptr;
}

IHurtObject* Weapon::ShotRay(engine::Vector2 offset, float hpDivisor) {
    engine::RaycastHit hit;
    IHurtObject* hurtObject = CastShot(offset, hit);
    if (hurtObject) HurtHit(hurtObject, hit, hpDivisor);
    return hurtObject;
}

// Needs a player. ShotRay ensures it, since CastShot finds nothing without one. hpDivisor must not
// be zero.
void Weapon::HurtHit(IHurtObject* hurtObject, const engine::RaycastHit& hit, float hpDivisor) {
    Module::Damage damage = _player->CreateDamage(*this, hurtObject, false);
    // Divides the health damage only, so 60 with a divisor of 6 becomes 10 while the paralysis
    // part stays whole.
    damage.hpDamage.damage /= hpDivisor;
    if (auto* part = dynamic_cast<MonsterPart*>(hurtObject)) {
        // Predicted before OnHurt lowers the health. Damage equal to the remaining hp leaves 0 and
        // counts as not surviving.
        const bool survives = part->monster && part->monster->hp() - damage.hpDamage.damage > 0;
        Module::EventCenter::Dispatch(EventKey::HitMonster, survives, part);
    }
    hurtObject->OnHurt(_player, damage);
    // The buff talents hear every hit the player deals.
    if (GiftCtrl* gifts = GiftCtrl::Current()) gifts->OnPlayerAttack(hurtObject, damage);
    HitSomething(hurtObject, hit, weaponType);
}

void Weapon::PlayFireEffect() {
    if (!fireEffect.empty() && firePoint) Module::EffectPlay::Play(fireEffect, firePoint.Get());
}

void Weapon::HitSomething(IHurtObject* hurtObject, const engine::RaycastHit& hit, Module::WeaponType type) {
    if (!hurtObject) return;
    // Turns the effect back towards the muzzle, or along the surface normal when there is no
    // firePoint.
    const engine::Vector3 direction = firePoint ? firePoint->position() - hit.point : hit.normal;
    const Impact impact = ImpactOf(hurtObject->hurtMaterial());
    if (!impact.effect.empty()) {
        // Copied because the callback may run after the caller's hit is gone.
        const engine::Vector3 point = hit.point;
        Module::EffectPlay::Play(impact.effect, hit.transform, [point, direction](Module::EffectBase* effect) {
            if (!effect) return;
            engine::Transform* t = effect->transform();
            if (!t) return;
            t->SetPosition(point);
            t->LookAt(point + direction);
        });
        PlayAudio(type == Module::WeaponType::MeleeWeapon ? impact.melee : impact.other, hit.point);
    }
    if (MonsterCtrl* monsters = MonsterCtrl::Current()) {
        const engine::Vector3 toWeapon = (transform()->position() - hit.point).normalized();
        // The noise is placed one unit from the hit towards the weapon: a hit at (0, 0, 10) seen
        // from the origin is heard at (0, 0, 9).
        monsters->TrySensorMonster(SensorMonsterType::Shot, hit.point + toWeapon, args().hitSoundRange);
    }
}

void Weapon::RefillChamber() {
    BulletEntity* ammo = bullet();
    if (!ammo) return;
    // An empty weapon asks for a full magazine, any other for one extra: with a maximum of 7, 0
    // asks for 7 and 3 asks for 5, ending at 8. Get decides how many are really added.
    BulletChange(ammo->Get(bulletCount <= 0 ? maxBulletCount : maxBulletCount + 1 - bulletCount));
}

engine::Vector2 Weapon::SpreadOffset() const {
    // Update can leave allGrow slightly below zero, so this tests for zero or less. Without recoil
    // the shot goes to the exact centre.
    if (allGrow <= 0) return {0, 0};
    const engine::Vector2 r = RandomInCircle();
    return {r.x * allGrow, r.y * allGrow};
}

void Weapon::ShotSpent() {
    BulletChange(-1);
    cd = showInterval;
    // The limit is tested before adding, so the last step may pass it: 49 with a limit of 50 and a
    // recoil of 4 becomes 53.
    if (allGrow < args().maxAccurate) allGrow += weaponAttribute.recoilForce;
}

// Announces the shot and makes its noise; the ray and the spent bullet are left to CastShot and
// ShotSpent.
void Weapon::Attack() {
    Module::EventCenter::Dispatch(EventKey::OnWeaponFire, this);
    const engine::Vector3 here = transform()->position();
    if (MonsterCtrl* monsters = MonsterCtrl::Current()) monsters->TrySensorMonster(SensorMonsterType::Shot, here, args().attackSoundRange);
    PlayAudio(args().fireAudio, here);
    if (GameWeaponManager* rig = GameWeaponManager::Current()) rig->AllWeaponEmpty();
}

// Applies no limits, so callers must pass a change that fits. Even a change of 0 sends the event
// and asks for a save.
void Weapon::BulletChange(int32_t change) {
    bulletCount += change;
    Module::EventCenter::Dispatch(EventKey::WeaponBulletChange, this, bulletCount);
    BattleController::Instance().Save(SaveFlag::None);
}

// ---- sounds ----

void Weapon::PlayAudio(std::string_view name, engine::Vector3 point) {
    if (name.empty()) return;
    // The tag is what lets StopAnimAudio find the sound later.
    if (Module::AudioPlayPtr play = Module::AudioPlay::PlayOneShot(name, point)) play->SetTag(AnimAudioTag);
}

void Weapon::StopAnimAudio() {
    // The tag is shared by all weapons, so this also stops sounds started by another one.
    Module::AudioPlay::StopAudio([](const Module::AudioPlay& play) { return play.tag() == AnimAudioTag; });
}

// ---- clip events ----

bool Weapon::OnClipEvent(std::string_view function, std::string_view text) {
    if (function == "Attack") Attack();
    else if (function == "StartReload") StartReload();
    else if (function == "Reload") Reload();
    else if (function == "ToAim") ToAim();
    else if (function == "ToNoAim") ToNoAim();
    else if (function == "SkillEvent") SkillEvent(text);
    else return false;
    // False is kept for names not handled here, so a caller can tell them apart.
    return true;
}

// ---- save ----

void Weapon::Save() { Module::LocalSave::Write(*this); }

void Weapon::ReadData() {
    const std::optional<std::string> text = Module::LocalSave::Read(*this);
    // Without saved text the 0 set by Init remains.
    if (text) bulletCount = Module::ExtendUtil::ToInt(*text);
}

// ---- frame, pause ----

void Weapon::OnGamePasue(bool paused) {
    // In play the animator ignores time scaling, in step with the unscaled cooldown in Update;
    // when paused it follows scaled time.
    if (animator) animator->updateMode = paused ? engine::AnimatorUpdateMode::Normal : engine::AnimatorUpdateMode::UnscaledTime;
}

void Weapon::Update() {
    const float dt = Module::TimeHelper::unscaledDeltaTime();
    // Runs until just below zero and then rests, which is why CanAttack accepts zero or less.
    if (cd >= 0) cd -= dt;
    if (allGrow > 0) allGrow -= dt * args().fallAccurate;
}

void Weapon::OnDestroy() {
    pauseListener.Reset();
    Module::Async::StopAsync(Module::ObjectKey(gameObject()));
    // An inactive weapon leaves the sounds alone, as the shared tag would otherwise silence the
    // one in hand.
    if (gameObject()->activeInHierarchy()) StopAnimAudio();
}

}  // namespace Game
