#pragma once
// Player: the first-person hero, one scene component on the player model
// ("Agent/Player/Player.prefab"). It keeps what the hero is doing as one set of state flags with
// two rule lists from its tuning asset, turns the HUD's stick, look drag and crouch button into
// walking, running, crouching and turning on its capsule mover, holds the vitals (health, energy,
// stamina) and the attribute set they come from, computes the damage of every hit the player
// deals, takes the three kinds of hurt, burns, writes its save entry and dies.
//
// Frame: the HUD calls Movement / Rotate during the updates; Update spreads the step noise,
// counts down the hurt sound, settles the released inputs and recovers stamina; LateUpdate
// applies the knock-back and the fall and tests the head room. The camera rig follows after the
// player's late hook (GameCameraCtrl). All motion runs on the game clock's unscaled delta, so a
// paused game freezes it.
//
// What the level run does around the player goes through Hooks (empty entries do nothing, but an
// unset save goes to the run controller): saving the run, the entry component's renderer
// settings, the run tutorial.
//
// The class is split over Player.cpp (life, statics), PlayerStations.cpp (states),
// PlayerMovement.cpp (movement and look), PlayerVitals.cpp (numbers, damage, hurts),
// PlayerDeath.cpp (burning, death, save entry) and PlayerTimelines.cpp (story cut-scenes, the
// player's designer logic).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/assets/RendererData.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Camera.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/CharacterController.h"
#include "engine/tween/Tween.h"
#include "framework/actor/Damage.h"
#include "framework/actor/GameAttribute.h"
#include "framework/actor/ITarget.h"
#include "framework/core/Delegate.h"
#include "framework/data/ILocalSave.h"
#include "framework/time/Clock.h"
#include "game/level/EnterNodeType.h"
#include "game/level/TimeLineType.h"
#include "game/monsters/IHurtObject.h"
#include "game/player/PlayerArgConfig.h"
#include "game/player/PlayerStation.h"

namespace Module {
class TimelineController;
}

namespace Game {

class GameCameraCtrl;
class Gift;
class Monster;
class PlayerSensorPoint;
class Weapon;
class BulletEntity;

class Player : public engine::Behaviour, public IHurtObject, public Module::ITarget, public Module::ILocalSave {
public:
    using Station = PlayerStation;
    // Kept for the input source.
    enum class EInputType : int32_t { None = 0, KeyBoard = 1, UI = 2 };

    // What the player asks of the level run around it; empty entries do nothing.
    struct Hooks {
        std::function<void()> saveRun;                                          // saves the run (unset: BattleController::Save)
        std::function<std::shared_ptr<engine::RendererData>()> renderData;      // the entry's renderer settings
        std::function<bool()> runTeachingWaiting;                               // the run tutorial is still None
    };
    static void SetHooks(Hooks hooks);
    static const Hooks& hooks();

    // Field-of-view targets of the view camera.
    static constexpr float RestFov = 45;
    static constexpr float AimFov = 30;
    static constexpr float RunFov = 70;
    // Event and sound names.
    static constexpr const char* TiredAudioId = "PlayerTired";
    static constexpr const char* DeathAudio = "palyer_normal_dead";

    Player();
    ~Player() override;

    // The current player: the stored one while its object lives, else the running player battle
    // system's; none otherwise.
    static Player* player();

    // ---- designer fields ----
    std::shared_ptr<PlayerArgConfig> playerArgConfig;
    engine::Ref<engine::CharacterController> characterController;
    engine::Ref<engine::Transform> cameraRoot;
    engine::Ref<engine::Transform> standSensors;
    engine::Ref<engine::Transform> crouchSensors;
    std::vector<engine::Ref<PlayerSensorPoint>> standSensorPoints;
    std::vector<engine::Ref<PlayerSensorPoint>> crouchSensorPoints;
    // The first-person camera rig.
    engine::Ref<GameCameraCtrl> cameraCtrl;
    // The hidden cut-scene body, with its animator ("Death"), and its camera point.
    engine::Ref<engine::Animator> timelineAnim;
    engine::Ref<engine::Transform> timelineCamTrans;

    // ---- states ----
    // The raw flag set; writing it runs no rule, side effect or notification.
    Station station() const { return static_cast<Station>(m_station); }
    void station(Station value) { m_station = Bits(value); }
    // Raised after a flag change with the value passed in.
    Module::Delegate<Station> onAddStation;
    Module::Delegate<Station> onRemoveStation;
    bool isAim = false;
    bool isRun = false;
    engine::Tween fovTween;

    // True when every bit of `s` is set (0 gives true).
    bool ContainStation(Station s) const { return (m_station & Bits(s)) == Bits(s); }
    bool ContainStation(int32_t bits) const { return (m_station & bits) == bits; }
    // Adds the flags after the reject rule; false when all are set already or the player is dead.
    bool AddStation(Station s);
    // Removes the flags after the base rule; false when some are not set.
    bool RemoveStation(Station s);
    bool NotMove() const;
    bool NotRotate() const;
    bool NotChangeAim() const;
    bool NotRun() const;
    bool IsRun() const { return isRun; }
    // The running switch.
    void IsRun(bool value);
    // Animates the view camera's field of view to `target` over `time` unscaled seconds.
    void DoEvCamFov(float target, float time);

    // ---- movement and look ----
    float moveSmoothTime = 0.1f;
    float rotateSmoothTime = 0.2f;
    engine::Vector2 moveValocity, rotateValocity;
    engine::Vector2 currentMoveInput, currentRotateInput;
    bool moveInput = false, rotateInput = false;
    bool isMoving = false, isRotate = false;
    float moveSpeed = 5;
    float moveMul = 1;
    float tempSpeed = 1;
    engine::Vector3 moveDir;
    bool isSquat = false;
    bool canStand = true;
    float radius = 0.3f;
    float mGravity = -9.81f;
    bool impactMove = false;
    engine::Vector3 impact;
    float forveMoveTime = 5;
    float stepRange = 1;
    int32_t audioIndex = 0;
    float t_move = 0;
    float ss = 1;
    engine::Ref<engine::Transform> cameraFllowTrans;
    EInputType inputType = EInputType::None;
    // The weapon in hand (set by the weapon rig); none while empty.
    engine::Ref<Weapon> currentWeapon;

    // The player's position plus the mover's centre.
    engine::Vector3 CenterPostion() const;
    engine::Ref<engine::Transform> eyePoint() const { return cameraRoot; }
    // The sight points of the current posture.
    const std::vector<engine::Ref<PlayerSensorPoint>>& CheckPoins() const { return isSquat ? crouchSensorPoints : standSensorPoints; }
    // The speed now (stored in tempSpeed).
    float MoveSpeed();
    // The rig's eye camera; null without a rig.
    engine::Camera* evCamera() const;

    void StartMove(EInputType type);
    void Movement(engine::Vector2 moveDirection, EInputType type);
    void StopMove();
    void StartRotate() { rotateInput = true; }
    void StopRotate() { rotateInput = false; }
    void Rotate(engine::Vector2 look);
    void StandOrSquat();
    void AddImpact(engine::Vector3 dir, float force);
    void PlayWalkAudio();

    // ---- vitals ----
    Module::GameAttribute playerBaseAtt;
    Module::GameAttribute playerAtt;
    float hp = 0, maxHp = 0;
    int32_t maxHpUp = 0;
    float energy = 0, maxEnergy = 0;
    float strength = 0, maxStrength = 0;
    Module::Delegate<float> onHpChange, onEnerggrChange, onStrengthChange;
    int32_t hurtCount = 0;
    float hurtDamage = 0;
    float expendEnergy = 0;
    int32_t skillGiftCount = 0;
    float t_hurt = 0;
    std::shared_ptr<Module::Clock> fireBuffClock;
    Module::Damage fireDamage;
    bool waitAD = true;
    bool inTimeline = false;

    bool IsAlive() const { return hp > 0; }
    float MaxHp() const { return maxHp; }
    Module::GameAttribute BaseAtt() const { return playerBaseAtt; }
    // The base set plus every attribute talent's numbers, in list order.
    Module::GameAttribute GetPlayerAttribute() const;

    // Camera rig owner, extra maximum health from the player database, base attribute set.
    void Init();
    // Vitals for a node entry (the weapon draw comes with the weapon rig).
    void ShowPlayer(EnterNodeType enterType);
    void RefeshAttribute();
    float ChangeHp(float change);
    // Raises the permanent maximum-health bonus by f (saturating), writes it, refreshes the
    // attributes and changes health by f.
    void AddMaxHp(int32_t f);
    // The stored maximum-health bonus ("arg1" of PlayerSvaeDataAdd row 1; 0 when not a number).
    static int32_t StoredMaxHpUp();
    // Writes the maximum-health bonus to the player database at once.
    static void StoreMaxHpUp(int32_t value);
    void ChangeEnergy(float f);
    void ChangeStrength(float f);

    // The damage of one hit of the player: a function of the attribute set, the weapon, the buff
    // talents, the kind of the hit object, isAss and the random source.
    static Module::Damage CreateDamage(const Module::GameAttribute& playerAtt, const Weapon& weapon,
                                       const std::vector<std::shared_ptr<Gift>>& buffGift, const IHurtObject* hurtObject, bool isAss);
    // The same with this player's set and the running level's buff talents.
    Module::Damage CreateDamage(const Weapon& weapon, const IHurtObject* hurtObject, bool isAss) const;

    // The hurt-object entry: returns the damage unchanged.
    Module::Damage OnHurt(Module::ITarget* target, Module::Damage damage) override;
    // A monster's attack (zhengtuo 1: a grab).
    void OnHurt(Module::ITarget* target, Module::Damage damage, int32_t type, int32_t zhengtuo, bool canExc);
    // A trap: the fraction f of the maximum health.
    void OnHurt(float f, int32_t type);
    // Starts burning unless a burn is running.
    void AddFireBuff(Module::Damage damage);
    // Start of death.
    void OnPlayerDeath(Module::ITarget* target, bool canExc);
    // The revival wait (a real-time routine owned by the player's object): black, the run told
    // and paused under "PlayerDeath", the player at the node's spawn point, the offer open until
    // answered, then Resurgence.
    void WaitAlive();
    // End of the death pause: revived (saved, music, Death removed, weapon drawn, the spawn point's
    // Dead events) or given up (the task fails).
    void Resurgence();
    // The revival offer's first box (stays open after a press) and second box.
    void OpenRelifePop();
    void OpenSecPop();
    // The reward bag behind the revival offer plays; its answer arrives through the callback.
    // Unset: the commerce manager's bag of common value 33006.
    static std::function<void(std::function<void(bool success)>)>& reliveOffer();
    // Writes the save entry.
    void Save();
    // Restores the fields of a save text.
    void ReadSave(std::string_view text);

    // ---- IHurtObject, ITarget, ILocalSave ----
    engine::Ref<engine::Transform> hurtTransform() const override { return engine::Component::transform(); }
    Hurtmaterial hurtMaterial() const override { return Hurtmaterial::Meat; }
    engine::Ref<engine::Transform> transform() const override { return engine::Component::transform(); }
    std::string localGroup() const override { return "Player"; }
    std::string localUid() const override { return "Player"; }
    std::string GetWriteDate() override;

    // Designer logic aimed at the player: "TimeLine" (a story cut-scene by args[0]) and "Flash"
    // (to the current node's flash point numbered args[0]; nothing when the node has none), each
    // with at least one argument; unknown logic does nothing.
    void RunLogical(const std::string& logical, Module::ITarget* sender, int32_t flag, const std::vector<std::string>& args);
    // The story cut-scene of `key` from the running cut-scene system: none, or one that cannot
    // play now, runs `callback` at once; otherwise the player is held, placed on the scene's
    // player point with the cut-scene body shown, and the end gives the hand back, then runs
    // `callback` and removes Story. The player is held (inTimeline) from the call to the end.
    void PlayStoryTimeline(const std::string& key, std::function<void()> callback);

    // The tuning, or a shared default one.
    const PlayerArgConfig& args() const;

    // ---- cut-scenes with monsters ----
    // Stealth kill from the prompt; ignored while a cut-scene is requested or without a melee
    // weapon in the rig.
    void AssMonster(Monster* monster);
    // Execution with a prepared damage.
    void ExcuteMonster(Weapon* w, Monster* monster, Module::Damage d);
    // Escape from a monster's grab.
    void GetoutMonster(Monster* monster);
    // The monster's kill of the player (inTimeline already set); without one, the plain death.
    void PlayerDeathTimeline(Monster* monster);
    // Start and end of a glove skill attack.
    void StartMeleeGift();
    void EndMeleeGift();
    // The gloves' button.
    void MeleeAttackBtnDown();
    void MeleeAttackBtnUp();

    // ---- weapons: the HUD's presses, switching, ammunition ----
    void AttackBtnDown();
    void AttackBtnUp();
    void AimBtnDown();
    void ReloadBtnDown();
    // Puts the current weapon away, draws w and follows its camera point; nothing for the same.
    void ChangeWeapon(Weapon* w);
    // The rig gains weapon id; switches to what it gives back.
    void GetWeapon(int32_t id);
    // Upgrades the rig's owned weapon with that id.
    void WeaponUpgrade(int32_t id, int32_t up);
    // Takes w out of its slot and switches to the next slotted weapon, or the default one.
    void RemvoveSlotWeapon(Weapon* w);
    // Ammunition arrived: reloads an empty gun of that kind, or puts a bottle back in hand.
    void OnBulletChange(BulletEntity* bullet, int32_t count);
    // Node entry steps 3 and 4: the weapon in hand, drawn, with the camera on it.
    void ShowWeapon(EnterNodeType enterType);
    Module::Subscription bulletListener;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    // Station side effects.
    void OnAddSideEffect(Station s);
    void OnRemoveSideEffect(Station s);
    // The resting, aim or run field of view for a flag set.
    static float FovFor(int32_t bits);
    void StartStealthView(bool on);
    // Switches the stealth-view features (entries 0, 1, 2) when the renderer settings exist.
    static void SetFeatures(int32_t entry, bool on);
    static void ResetFeatures();

    // Frame steps.
    void SpreadStepNoise();
    void SettleInputs();
    void RecoverStrength();
    void ApplyImpactAndFall();
    void TestHeadRoom();

    void PlayHurtAudio();
    void CountHurt(float damage);
    void FireTick();
    // Death step 8.
    void DeathAnimation();
    // Placement, the common start of the monster cut-scenes (S the state, K the kind).
    void PlaceTimeline(Module::TimelineController* timeline, Monster* monster, Station s, TimeLineType k, bool recrouch,
                       std::function<void()> onEnd);
    // Back from a monster cut-scene: controller on, the end event, the body hidden.
    void EndMonsterTimeline(Monster* monster, TimeLineType k);
    Module::Subscription giftListener;
    bool m_wasSquat = false;
    // Turns the head's local rotation back to rest over 0.2 s of unscaled time.
    void TurnHeadToRest();
    // The level's "TimeLine" command plays through the current player (PlayerTimelines.cpp).
    static void InstallStoryCall();
    static void RemoveStoryCall();
    // End of a story cut-scene.
    void EndStoryTimeline(const std::function<void()>& callback);

    int32_t m_station = 0;
    int32_t m_removeDepth = 0;
};

}  // namespace Game
