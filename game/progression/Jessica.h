#pragma once
// Jessica: the merchant who waits at fixed places in a level. A prop the player trades with (the
// window "JessicaStore"), shy of monsters: a live monster within alertRadius that her eye can see
// (no obstacle in between) makes her fly away; she comes back after ten seconds of game time
// without such a sighting. A hit makes her leave too. While away she cannot be traded with.
//
// Every merchant of the running level is in allJessica (joined at Init, left at destruction);
// cut-scenes borrow the nearest one (hiding her gun) and fire damage near her makes her leave.
#include <cstdint>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "framework/audio/Audio.h"
#include "framework/core/Delegate.h"
#include "game/level/PropsBase.h"
#include "game/monsters/IHurtObject.h"

namespace Game {

class MonsterCtrl;

class Jessica : public PropsBase, public IHurtObject {
public:
    static constexpr const char* StoreWindow = "JessicaStore";
    static constexpr const char* AudioId = "Jessica";
    static constexpr const char* FlySound = "Jessica_fly";
    static constexpr const char* FallSound = "Jessica_fall";
    static constexpr float HideSkinSeconds = 1.7F;
    static constexpr float ReturnSeconds = 10;
    static constexpr float PoseSeconds = 10;

    int32_t jessicaType = 0;                       // 0 an ordinary merchant, else a hidden one
    engine::Ref<engine::Animator> animator;        // triggers "enter", "exit", "style"; int "idleStye"
    MonsterCtrl* monsterCtrl = nullptr;            // the level's monsters, taken at Init
    float alertRadius = 5;
    bool isInGame = false;                         // present: shown and tradable
    engine::Ref<engine::Transform> eye;            // origin of her sight ray
    float hideTime = 0;                            // monster-free game time gathered while away
    engine::Ref<engine::SceneObject> skinMesh;     // her visible body
    engine::Ref<engine::SceneObject> gun;          // the gun in her hands
    engine::Ref<Module::Audio> audio;              // her sound source, handed to her store

    // The merchants present in the level, in the order they came.
    static std::vector<engine::Ref<Jessica>>& allJessica();
    // Registers the stored-tree type "Jessica".
    static void Register();

    // --- prop slots ---
    // The physics layer named "Shop".
    int32_t ActiveLayer() const override;
    // The base set-up, then the monsters' system, present, "enter", joins allJessica, hears the
    // player's death.
    void Init(const PropsInitLogical& logical, PropEntity* propEntity, const std::optional<std::string>& data) override;
    bool canInteractive() const override { return PropsBase::canInteractive() && isInGame; }
    Module::InterActiveStyle interactiveStyle() const override { return Module::InterActiveStyle::Shop; }
    // Opens her store (type, audio) and reports the opening.
    bool OnInteractive() override;
    // "Show" makes her fully present.
    void OnInitLogical(const std::string& logical, Module::RunLogicalFlag flag, const std::string& senderArg,
                       const std::vector<std::string>& args) override;
    void OnRunPerformance(const std::string& logical, Module::RunLogicalFlag flag, Module::IEventCallback* sender,
                          const std::string& senderArg, const std::vector<std::string>& args) override;
    void OnPropsDestroy() override;

    // --- hit target ---
    engine::Ref<engine::Transform> hurtTransform() const override { return engine::Ref<engine::Transform>(engine::Component::transform()); }
    Hurtmaterial hurtMaterial() const override { return Hurtmaterial::None; }
    // Makes her leave; returns the damage unchanged.
    Module::Damage OnHurt(Module::ITarget* attacker, Module::Damage damage) override;

    // Leaves (only while present): "exit", away, body hidden after 1.7 s, poses stop, "Jessica_fly".
    void ExitBattle();
    // The return step (only while away): gathers game time; after 10 s she is back.
    void EnterBattle();
    void HideSkin();
    // One watch step: leaves on the first visible monster near her, else the return step.
    void Watch();

protected:
    void OnEnable() override;
    void Update() override;

private:
    bool SeesMonsterNear() const;
    void PlayTagged(const char* sound) const;
    void SetSkin(bool shown);

    Module::Subscription m_deathListener;
    engine::RoutineHandle m_hideRoutine;
    engine::RoutineHandle m_poseRoutine;
};

}  // namespace Game
