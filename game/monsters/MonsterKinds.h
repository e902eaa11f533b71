#pragma once
// The seven fighting kinds. Each is the component on its model and names its animator's default
// state and its cross-fade and layer-fade times; the bosses see the player wherever it is, turn
// to Fight at once and cannot be killed by stealth or executed. Their skill choices, stagger
// answers, footsteps and limb breaks come with the monster skills.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/timeline/PlayableDirector.h"
#include "framework/audio/AudioPlay.h"
#include "game/monsters/AttackMonster.h"

namespace Game {

// Cross-fades and layer fades of 0 for the kind's stealth-kill and execution states, 0.1 otherwise.
float InstantFor(std::string_view name, std::span<const std::string_view> instant);

class MeleeCorpse : public AttackMonster {
public:
    engine::Ref<engine::Transform> attackPoint;
    engine::Ref<engine::SceneObject> dao, dun;
    int32_t walkLeftIndex = 0, walkRightIndex = 0;

    std::string GetLayerDefaultAnimation(int32_t) override { return "Melee_Normal"; }
    float GetTranslateTime(std::string_view name) override;
    float GetLayerFadeTime(Module::AnimationTranslate type, std::string_view name) override;
};

class RemoteCorpse : public AttackMonster {
public:
    engine::Ref<engine::SceneObject> tweenArrow;
    engine::Ref<engine::Transform> boxPoint;
    engine::Ref<engine::SceneObject> jian, gong;
    int32_t walkLeftIndex = 0, walkRightIndex = 0;

    std::string GetLayerDefaultAnimation(int32_t) override { return "Remote_Normal"; }
    float GetTranslateTime(std::string_view name) override;
    float GetLayerFadeTime(Module::AnimationTranslate type, std::string_view name) override;
};

class MummyMonster : public AttackMonster {
public:
    engine::Ref<engine::Transform> clawPoint;
    int32_t walkLeftIndex = 0, walkRightIndex = 0;
    bool notIdleAudio = false, isIdleAuido = false;

    std::string GetLayerDefaultAnimation(int32_t) override { return "Mummy_normal"; }
    float GetTranslateTime(std::string_view name) override;
    float GetLayerFadeTime(Module::AnimationTranslate type, std::string_view name) override;
    // Twice the speed while running.
    float moveSpeed() const override;
};

class Gnolls : public AttackMonster {
public:
    engine::Ref<engine::Transform> releaseBall;
    engine::Ref<engine::Transform> attackBounds;
    int32_t walkLeftIndex = 0, walkRightIndex = 0;
    bool isPlayAudio = false, notIdleAudio = false;
    Module::AudioPlayPtr idleAudio;

    std::string GetLayerDefaultAnimation(int32_t) override { return "Gnolls_Normal"; }
    float GetTranslateTime(std::string_view name) override;
    float GetLayerFadeTime(Module::AnimationTranslate type, std::string_view name) override;
};

class BossGnolls : public Gnolls {
public:
    engine::Ref<engine::Transform> rotateBallCreatPoint;
    bool rotateBallSkill = false;

    std::string GetLayerDefaultAnimation(int32_t) override { return "BossGnolls_Normal"; }
    bool isSeePlayer() const override;
    float seePlayerFightTime() const override { return 0; }
    bool canAss() override { return false; }
    bool canExc() const override { return false; }
};

class Anubis : public AttackMonster {
public:
    std::string attackBallTransform;
    engine::Ref<engine::Transform> followCreatePoint;
    engine::Ref<engine::SceneObject> faqiuJuji;
    bool isHit = false;

    std::string GetLayerDefaultAnimation(int32_t) override { return "idle"; }
    bool isSeePlayer() const override;
    float seePlayerFightTime() const override { return 0; }
    bool canAss() override { return false; }
    bool canExc() const override { return false; }
    // Never moves, never turns.
    float moveSpeed() const override { return 0; }
    void LookAtPoint(engine::Vector3) override {}

protected:
    // Animator, audio, behaviour, skill and buff controllers: no navigation.
    void AddCtrl() override;
};

class Pharaonic : public AttackMonster {
public:
    bool isWhirlHit = false;
    engine::Ref<engine::Transform> stabPoint, continuePoint, lunjiPoint, wavePoint;
    engine::Ref<engine::SceneObject> daoguang;
    // The whirl effect: its object is shown and its timeline played while the whirl runs.
    engine::Ref<engine::PlayableDirector> lunjiEffect;
    int32_t walkLeftIndex = 0, walkRightIndex = 0;

    std::string GetLayerDefaultAnimation(int32_t) override { return "PharaonicNormal"; }
    // 0.5 into "shouji", 0.1 otherwise.
    float GetTranslateTime(std::string_view name) override;
    bool isSeePlayer() const override;
    float seePlayerFightTime() const override { return 0; }
    bool canAss() override { return false; }
    bool canExc() const override { return false; }
    // Four times the speed while running.
    float moveSpeed() const override;
    // Not while attacking.
    bool canAddParalysis() const override;
};

}  // namespace Game
