#pragma once
// The base of every weapon the first-person player holds: its attributes by upgrade level, the
// magazine with its save entry, the draw and put-away, aim, the reload press, the hitscan shot
// with its impact effects and noises, the spread, the events of every shot, and the pause.
// The kinds (pistol, submachine gun, shotgun, crossbow, fire bottle, gloves, empty hands) put
// their fire rule on these slots. The weapon's animator sits on its own object; its clip events
// reach the weapon through a WeaponAnimEvent there.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Renderer.h"
#include "framework/actor/GameAttribute.h"
#include "framework/actor/WeaponType.h"
#include "framework/core/Delegate.h"
#include "framework/data/ILocalSave.h"
#include "game/player/BulletType.h"
#include "game/player/WeaponArgs.h"

namespace Game {

class Player;
class IHurtObject;
class BulletEntity;
class WeaponEntity;

// One attribute the upgrade screen shows for a weapon: its name and its position in the
// attribute-name list (-1 when it names no attribute). ChangFiled computes the position.
struct WeaponUpFiled {
    std::string filed;
    int32_t index = -1;
    void ChangFiled();
};

class Weapon : public engine::Behaviour, public Module::ILocalSave {
public:
    static constexpr const char* SaveGroup = "Weapon";
    static constexpr const char* AnimAudioTag = "WeaponAnimAudio";
    // Reach of the hitscan ray, units.
    static constexpr float ShotDistance = 2000;
    // The draw's hold of WeaponChanging, real seconds.
    static constexpr float DrawSeconds = 0.3f;

    // ---- set on the model ----
    int32_t weaponID = 23001;                    // catalogue id
    std::shared_ptr<WeaponArgs> weaponArgs;      // tuning (defaults when unset)
    Module::WeaponType weaponType = Module::WeaponType::Empty;
    BulletType bulletType = BulletType::None;    // the ammunition it loads
    engine::Ref<engine::Transform> cameraPoint;  // the point the camera rig follows
    engine::Ref<engine::Transform> firePoint;    // muzzle; impacts face it
    engine::Ref<engine::Animator> animator;      // the weapon's animator (its own object)
    std::string fireEffect;                      // muzzle effect name
    std::vector<engine::Ref<engine::Renderer>> weaponRenderers;  // dressed in the equipped skin
    std::vector<WeaponUpFiled> weaponUpFileds;   // the attributes the upgrade screen shows

    // ---- state ----
    std::string weaponName = "101";  // language key of the name
    int32_t bulletCount = 0;         // loaded
    int32_t maxBulletCount = 7;      // magazine size
    int32_t level = 0;               // upgrade level in effect
    float cd = 0;                    // seconds until the next shot may start
    float showInterval = 0;          // seconds between shots (1 / shotInterval)
    float allGrow = 0;               // accumulated spread, pixels
    WeaponEntity* entity = nullptr;  // catalogue entity; null for id 0
    Module::GameAttribute baseAttribute;    // the catalogue row's
    Module::GameAttribute weaponAttribute;  // base plus upgrades

    Weapon();
    ~Weapon() override;

    // The tuning, or a shared default one.
    const WeaponArgs& args() const;
    // The player that holds it (set by Init).
    Player* player() const { return _player; }

    // Attributes, magazine from the save when readData, skin, pause listener.
    virtual void Init(Player* p, bool readData);
    // weaponAttribute, showInterval and maxBulletCount for the level.
    void RefeshAtt();
    // level += up, then RefeshAtt.
    void Upgrade(int32_t up);
    // The fully upgraded attribute set.
    Module::GameAttribute MaxAttribute() const;

    // The ammunition entity (looked up once); null without one.
    BulletEntity* bullet();
    // cd elapsed and a bullet loaded.
    virtual bool CanAttack() const;
    // A reload may start (one over the magazine allowed: the chamber).
    virtual bool CanReload();
    // The displayed spread for the crosshairs.
    float GetAccurate() const;
    // The screen centre (stored).
    engine::Vector2 FireRayPos();

    // Draw and put away.
    virtual void TakeOut();
    virtual void TakeBack();
    // Fire press and release, reload press.
    virtual void AttackBtnDown() {}
    virtual void AttackBtnUp() {}
    virtual void ReloadBtnDown();
    // Into and out of aim.
    virtual void ChangeToAim();
    virtual void ChangeNoAim();
    // The player's smoothed move and look inputs, for the animator.
    virtual void Movement(float x, float y);
    virtual void Rotate(float x, float y);
    // Running on or off.
    virtual void SetRunStation(bool run);

    // Magazine change: the event "WeaponBulletChange", then the run's save.
    void BulletChange(int32_t change);
    // Impact effect, sound and noise of a hit on hurtObject.
    void HitSomething(IHurtObject* hurtObject, const engine::RaycastHit& hit, Module::WeaponType type);
    // One tagged one-shot sound at point; nothing for an empty name.
    void PlayAudio(std::string_view name, engine::Vector3 point);
    // Stops every weapon sound.
    static void StopAnimAudio();
    // Plays the put-away state.
    void PlayAnim();

    // ---- clip events ----
    // The fire moment; the base ends the shot ("OnWeaponFire", noise, sound, all-empty test).
    virtual void Attack();
    virtual void StartReload();
    virtual void Reload();
    virtual void ToAim();
    virtual void ToNoAim();
    virtual void SkillEvent(std::string_view key) { (void)key; }
    // The reload-exit state hook.
    virtual void OnReloadExit() {}
    // Runs the clip event named `function`; false when none has that name.
    bool OnClipEvent(std::string_view function, std::string_view text);

    // ---- save ----
    std::string localGroup() const override { return SaveGroup; }
    std::string localUid() const override { return "Weapon_" + std::to_string(weaponID); }
    std::string GetWriteDate() override { return std::to_string(bulletCount); }
    void Save();
    void ReadData();

    // Game pause: the animator stands still while paused, runs on unscaled time otherwise.
    virtual void OnGamePasue(bool paused);

    void Update() override;
    void OnDestroy() override;

protected:
    // The shared fire press rule; false when it started a reload or did nothing.
    bool FirePress();
    // One hitscan ray moved by offset (pixels): damage, "HitMonster", hurt, impact. The hit
    // object, or null on a miss or a hit on nothing hurtable.
    IHurtObject* ShotRay(engine::Vector2 offset, float hpDivisor = 1);
    // The ray alone: the hurt object it lands on (hit filled), or null.
    IHurtObject* CastShot(engine::Vector2 offset, engine::RaycastHit& hit, float distance = ShotDistance);
    // The damage (health divided by hpDivisor), "HitMonster", hurt, the buff talents' hit feed
    // (GiftCtrl::OnPlayerAttack) and impact steps.
    void HurtHit(IHurtObject* hurtObject, const engine::RaycastHit& hit, float hpDivisor = 1);
    // The muzzle effect under firePoint.
    void PlayFireEffect();
    // A point inside the unit circle (the x and y of a point inside the unit sphere).
    static engine::Vector2 RandomInCircle();
    // The chamber refill from the bag: the magazine when empty, else magazine + 1 - loaded.
    void RefillChamber();
    // The offset of the accumulated spread (none while it is not positive).
    engine::Vector2 SpreadOffset() const;
    // Magazine down one, cd, spread growth.
    void ShotSpent();
    // The draw's tail after the wait, only while this weapon is current.
    virtual void AfterDraw();
    // The draw restores the aim pose.
    virtual bool RestoresAim() const { return true; }
    // The weapon is the player's current one.
    bool IsCurrent() const;
    // Player state helpers (no player: false / nothing).
    bool Has(int32_t station) const;
    void Add(int32_t station);
    void Remove(int32_t station);

    Player* _player = nullptr;
    BulletEntity* _bullet = nullptr;
    engine::Vector2 fireRayPos;
    Module::Subscription pauseListener;
};

}  // namespace Game
