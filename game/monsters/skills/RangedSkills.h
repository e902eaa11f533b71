#pragma once
// The monsters' ranged skills. Four are RemoteAttack kinds (one animation, the monster stops and
// aims, an event launches): Archery (the bow corpse's arrow), ShockWave (the pharaoh's blade
// wave), AttackBall (the Anubis's volleys from the scene's spawn points) and FollowBall (the
// Anubis's held, then homing ball). Two are channelled spells on MonsterSkill with three actions
// (a start animation, a channel lasting while their balls fly, an end animation): SpellBall with
// BossSpellBall (the gnolls' homing balls) and RotateBall (the boss gnoll's spiral).
//
// Every projectile deals GetDamage(0) with the row's hurt type; an aimed one takes the player's
// centre when its load completes. Loads that complete after the skill is gone do nothing.
//
// Decisions: a spell or spiral whose ball count is 0 or less launches nothing and its channel ends
// at once; AttackBall's rows go on after the release, as waits of the monster's object, ending
// with it.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "game/monsters/skills/MonsterSkill.h"
#include "game/monsters/skills/RemoteAttack.h"

namespace Module::SkillAction {
class PredicateAction;
}

namespace Game {

class AnubisFollowBall;
class GnollBall;
class GnollsRotateBall;

// Projectile assets.
struct ProjectilePath {
    static constexpr std::string_view Arrow = "Monster/RemoteCorpse/Arrow.prefab";
    static constexpr std::string_view Wave = "Monster/Pharaonic/Wave.prefab";
    static constexpr std::string_view AttackBall = "Monster/Anubis/attackBall.prefab";
    static constexpr std::string_view FollowBall = "Monster/Anubis/followBall.prefab";
    static constexpr std::string_view GnollBall = "Monster/BossGnolls/ball.prefab";
    static constexpr std::string_view RotateBall = "Monster/BossGnolls/gnollsRotateBall.prefab";
};

// A token a skill holds for its life; load callbacks keep a weak copy and act only while it lives.
using SkillLife = std::shared_ptr<int>;

class Archery : public RemoteAttack {
public:
    static constexpr const char* Name = "Archery";
    float arrowSpeed = 30;
    float hideArrow = 5;

    int32_t dbId() const override { return 26002; }
    std::string_view animation() const override { return "Remote_attack01"; }
    void OnAnimationCallback(std::string_view animation, int32_t index) override;

protected:
    // The base start, then the arrow shown on the string.
    void OnReleaseStart() override;
    // The base break, then the arrow on the string hidden.
    void OnBreak(bool withAnimation) override;

private:
    SkillLife life = std::make_shared<int>(0);
};

class ShockWave : public RemoteAttack {
public:
    static constexpr const char* Name = "ShockWave";
    float waveSpeed = 30;
    float hideWave = 5;

    int32_t dbId() const override { return 26012; }
    std::string_view animation() const override { return "chongjibo"; }
    void OnAnimationCallback(std::string_view animation, int32_t index) override;

protected:
    // The base start, the blade glow shown, "falaowang_qigongji" on "Attack".
    void OnReleaseStart() override;
    // Attack dropped, the blade glow hidden.
    void OnReleaseEnd(bool complete) override;

private:
    SkillLife life = std::make_shared<int>(0);
};

class AttackBall : public RemoteAttack {
public:
    static constexpr const char* Name = "AttackBall";
    float moveSpeed = 30;
    float duationTime = 10;
    int32_t row = 3;
    float rowInterval = 2;
    // The two groups of spawn points ("1" and "2" below the Anubis's attackBallTransform object).
    engine::Ref<engine::Transform> _creqtor, _creqtor2;

    int32_t dbId() const override { return 26014; }
    std::string_view animation() const override { return "attackBall"; }
    float stopMoveDistance() const override { return 0; }
    // Active, Ready and in the window; sight is not asked.
    bool isReadyRelease() const override;
    // Stands.
    void UpdateCheck() override {}
    // Every event of any animation while running launches one volley.
    void OnAnimationCallback(std::string_view animation, int32_t index) override;
    // Runs the rows of one spawn point.
    void Fire(engine::Transform* point);

protected:
    // The base start, then the charge effect shown.
    void OnReleaseStart() override;
    // No turning; the charge effect hidden at 0.9 of the animation.
    void OnActionUpdate(Module::ISkillAction* action, float percent) override;
    // Attack dropped, the charge effect hidden.
    void OnReleaseEnd(bool complete) override;

private:
    // The group "1" or "2" by the fair coin (found once each).
    engine::Transform* PickGroup();
};

class FollowBall : public RemoteAttack {
public:
    static constexpr const char* Name = "FollowBall";
    float moveSpeed = 30;
    float stopDistance = 0;
    // The ball held, or last thrown.
    engine::Ref<AnubisFollowBall> ball;

    int32_t dbId() const override { return 26015; }
    std::string_view animation() const override { return "followBall"; }
    float stopMoveDistance() const override { return stopDistance; }
    // No ball, or its object hidden, and the base readiness.
    bool isReadyRelease() const override;
    // Index 0 while running: load and hold a ball; index 1 from any animation: throw it.
    void OnAnimationCallback(std::string_view animation, int32_t index) override;
    // Detaches the held ball and throws it at the player; nothing without a held ball.
    void FireBall();
    // A ball is held on the point and not yet thrown.
    bool isHolding() const;

protected:
    // The base start, then the Anubis's isHit cleared.
    void OnReleaseStart() override;
    // No turning.
    void OnActionUpdate(Module::ISkillAction*, float) override {}
    // Attack dropped; a broken release throws a held ball.
    void OnReleaseEnd(bool complete) override;

private:
    SkillLife life = std::make_shared<int>(0);
};

// The channelled spells: "shifazhunbei", a channel lasting while their balls are to be made or
// fly, "shifajieshu". The channel ends early when the monster goes, is paralysed or dies; a break
// breaks layer 0's animation with its event.
class ChannelSkill : public MonsterSkill {
public:
    Module::SkillAction::PredicateAction* shifaAction = nullptr;

    void OnLoadToOwner(Module::ISkillObject& owner) override;
    bool ChannelOver() const;

protected:
    // Balls still to be made or flying.
    virtual bool BallsLeft() const = 0;
    void OnBreak(bool withAnimation) override;
};

class SpellBall : public ChannelSkill {
public:
    static constexpr const char* Name = "SpellBall";
    float minDistance = 0, maxDistance = 0;
    float ballSpeed = 30;
    float creatInterval = 2;
    int32_t creatCount = 3;
    std::vector<engine::Ref<GnollBall>> ball;
    int32_t currCreatIndex = 0;
    float shifaTime = 0;

    int32_t dbId() const override { return 26007; }
    float stopMoveDistance() const override { return minDistance; }
    // Sees the player, Ready, and minDistance <= distance <= maxDistance.
    bool isReadyRelease() const override;

protected:
    bool BallsLeft() const override;
    void OnReleaseStart() override;
    void OnActionEnter(Module::ISkillAction* action) override;
    void OnActionUpdate(Module::ISkillAction* action, float percent) override;
    void OnActionEnd(Module::ISkillAction* action) override;
    void OnReleaseEnd(bool complete) override;

private:
    void StartBall();
    void HideReleaseBall();
    SkillLife life = std::make_shared<int>(0);
};

class BossSpellBall : public SpellBall {
public:
    static constexpr const char* Name = "BossSpellBall";
    int32_t dbId() const override { return 26020; }
};

class RotateBall : public ChannelSkill {
public:
    static constexpr const char* Name = "RotateBall";
    int32_t creatCount = 4;
    float rotateSpeed = 0, kuoZhangSpeed = 0;
    float duationTime = 6;
    std::vector<engine::Ref<GnollsRotateBall>> releaseBalls;

    int32_t dbId() const override { return 26022; }
    float stopMoveDistance() const override { return 100; }
    // Stands.
    void UpdateCheck() override {}

protected:
    bool BallsLeft() const override;
    void OnReleaseStart() override;
    void OnActionEnter(Module::ISkillAction* action) override;
    void OnReleaseEnd(bool complete) override;

private:
    SkillLife life = std::make_shared<int>(0);
};

}  // namespace Game
