/*
 * Runs the monster attacks that launch projectiles, in two families. Archery, ShockWave,
 * AttackBall and FollowBall launch from events of their animation; SpellBall and RotateBall
 * channel, holding a middle action until their balls are done. Projectiles arrive through load
 * callbacks, so the code checks again there that the shooter, and mostly the skill too, still
 * exists. Props on the monster, such as a held arrow or a glowing ball, are shown at the release
 * start and must be hidden on the ways out of it.
 */
#include "game/monsters/skills/RangedSkills.h"

#include <string>

#include "engine/core/World.h"
#include "framework/actor/AnimationAction.h"
#include "framework/actor/AnimatorCtrl.h"
#include "framework/actor/PredicateAction.h"
#include "framework/assets/AssetLoad.h"
#include "framework/core/GameDebug.h"
#include "framework/core/ObjectKey.h"
#include "framework/core/RandomHelper.h"
#include "framework/time/Async.h"
#include "game/monsters/MonsterKinds.h"
#include "game/monsters/projectiles/FlyingBalls.h"
#include "game/monsters/projectiles/HomingBall.h"
#include "game/monsters/projectiles/LineShot.h"
#include "game/player/Player.h"

namespace Game {
namespace {

// Without a player the result is the world origin, so callers get a usable point and need no null
// test.
engine::Vector3 PlayerCentre() {
    const Player* player = Player::player();
    return player ? player->CenterPostion() : engine::Vector3::zero();
}

engine::Vector3 PlayerPosition() {
    const Player* player = Player::player();
    return player ? player->transform()->position() : engine::Vector3::zero();
}

void Show(const engine::Ref<engine::SceneObject>& o, bool shown) {
    if (o) o->SetActive(shown);
}

void Show(const engine::Ref<engine::Transform>& t, bool shown) {
    if (t) t->gameObject()->SetActive(shown);
}

// Balls still to be made (fewer than `count` so far) or flying.
template <class B>
bool BallsLeftOf(const std::vector<engine::Ref<B>>& balls, int32_t count) {
    // Counts balls that have arrived, not those requested, so a slow load keeps the channel open.
    // With a count of 3 and two balls landed the answer is still true; once the third has arrived
    // and stopped flying it is false. A count of 0 gives false at once.
    if (static_cast<int32_t>(balls.size()) < count) return true;
    for (const engine::Ref<B>& b : balls)
        if (b && b->isFly) return true;
    return false;
}

// Loads one projectile of type T at `path`; `placed` runs with it while the skill lives.
template <class T, class F>
void LoadShot(std::string_view path, const SkillLife& life, F placed) {
    // A weak pointer lets the pending load notice the end of the skill without prolonging it. This
    // check is what allows `placed` to capture the skill's `this`.
    std::weak_ptr<int> alive = life;
    Module::AssetLoad::LoadGameObject<T>(path, nullptr, std::function<void(T*)>([alive, placed](T* shot) mutable {
                                             if (!shot || alive.expired()) return;
                                             placed(*shot);
                                         }));
}

// Places a line shot at `from`, facing the player's position, and fires it.
void FireLine(LineShot& shot, engine::Vector3 from, float speed, float time, const Module::Damage& damage, Monster* shooter,
              int32_t hurtType) {
    engine::Transform* t = shot.transform();
    t->SetPosition(from);
    const engine::Vector3 aim = PlayerPosition();
    // When both points coincide there is no direction to look in, so the shot keeps its rotation.
    if ((aim - from).sqrMagnitude() > 0) t->LookAt(aim);
    shot.Fire(speed, time, damage, shooter, PlayerCentre(), hurtType);
}

}  // namespace

// ---- Archery ----

void Archery::OnReleaseStart() {
    RemoteAttack::OnReleaseStart();
    // The cast picks out the monster that carries this prop; for another owner the release goes on
    // without it.
    if (auto* corpse = dynamic_cast<RemoteCorpse*>(monster())) Show(corpse->tweenArrow, true);
}

void Archery::OnAnimationCallback(std::string_view name, int32_t) {
    // Skips events of other animations and late ones that arrive after the skill has stopped
    // running.
    if (name != animation() || !IsRunning()) return;
    auto* corpse = dynamic_cast<RemoteCorpse*>(monster());
    if (!corpse) return;
    // Hidden at the moment of the shot, so that the flying arrow appears to be the one that was
    // held.
    Show(corpse->tweenArrow, false);
    corpse->PlayAudio("Head", "gongBing-sheJi");
    isAim = false;
    // The callback works on this reference and on copies of the speed, time, damage and hurt type
    // taken at the event. Nothing in it reads the skill again.
    const engine::Ref<RemoteCorpse> shooter(corpse);
    LoadShot<CorpseArrow>(ProjectilePath::Arrow, life,
                          [shooter, speed = arrowSpeed, time = hideArrow, damage = GetDamage(0), type = iconHurt()](CorpseArrow& arrow) {
                              if (!shooter) return;
                              // Read when the arrow has loaded, not at the event, so the shot
                              // starts from where the shooter is by then. The hidden arrow still
                              // supplies its position; without one the shooter's own position
                              // serves.
                              const engine::Vector3 from =
                                  shooter->tweenArrow ? shooter->tweenArrow->transform()->position() : shooter->transform()->position();
                              FireLine(arrow, from, speed, time, damage, shooter.Get(), type);
                          });
}

void Archery::OnBreak(bool withAnimation) {
    RemoteAttack::OnBreak(withAnimation);
    // A break can come before the shooting event, which would otherwise leave the arrow showing.
    if (auto* corpse = dynamic_cast<RemoteCorpse*>(monster())) Show(corpse->tweenArrow, false);
}

// ---- ShockWave ----

void ShockWave::OnReleaseStart() {
    RemoteAttack::OnReleaseStart();
    if (auto* pharaoh = dynamic_cast<Pharaonic*>(monster())) {
        Show(pharaoh->daoguang, true);
        pharaoh->PlayAudio("Attack", "falaowang_qigongji");
    }
}

void ShockWave::OnAnimationCallback(std::string_view name, int32_t) {
    if (name != animation() || !IsRunning()) return;
    auto* pharaoh = dynamic_cast<Pharaonic*>(monster());
    if (!pharaoh) return;
    isAim = false;
    const engine::Ref<Pharaonic> shooter(pharaoh);
    LoadShot<Wave>(ProjectilePath::Wave, life,
                   [shooter, speed = waveSpeed, time = hideWave, damage = GetDamage(0), type = iconHurt()](Wave& wave) {
                       if (!shooter) return;
                       // The wave starts at the monster's wave point, or at the monster itself
                       // when none is set.
                       const engine::Vector3 from = shooter->wavePoint ? shooter->wavePoint->position() : shooter->transform()->position();
                       FireLine(wave, from, speed, time, damage, shooter.Get(), type);
                   });
}

void ShockWave::OnReleaseEnd(bool complete) {
    MonsterSkill::OnReleaseEnd(complete);
    // Runs for completed and broken releases alike, so the effect shown at the start cannot
    // outlast the release.
    if (auto* pharaoh = dynamic_cast<Pharaonic*>(monster())) Show(pharaoh->daoguang, false);
}

// ---- AttackBall ----

bool AttackBall::isReadyRelease() const { return SkillReady() && InWindow(); }

void AttackBall::OnReleaseStart() {
    RemoteAttack::OnReleaseStart();
    if (auto* anubis = dynamic_cast<Anubis*>(monster())) Show(anubis->faqiuJuji, true);
}

void AttackBall::OnActionUpdate(Module::ISkillAction*, float percent) {
    // The effect stays for the first nine tenths of an action and is hidden on each update from
    // 0.9 on.
    if (percent < 0.9f) return;
    if (auto* anubis = dynamic_cast<Anubis*>(monster())) Show(anubis->faqiuJuji, false);
}

void AttackBall::OnReleaseEnd(bool complete) {
    MonsterSkill::OnReleaseEnd(complete);
    // Needed as well as the hiding in OnActionUpdate: a release broken at, say, 50 percent never
    // reaches that branch.
    if (auto* anubis = dynamic_cast<Anubis*>(monster())) Show(anubis->faqiuJuji, false);
}

// Tosses a coin between two groups of spawn points and looks the chosen one up by name in the
// current world. A failed lookup is logged and gives null, which makes the caller skip this
// volley.
engine::Transform* AttackBall::PickGroup() {
    auto* anubis = dynamic_cast<Anubis*>(monster());
    if (!anubis) return nullptr;
    const bool first = Module::RandomHelper::RandomBool();
    // A reference to the member itself, so the group found below is remembered. Each group has its
    // own slot and is searched for the first time the coin picks it.
    engine::Ref<engine::Transform>& group = first ? _creqtor : _creqtor2;
    if (!group) {
        engine::World* world = engine::World::Current();
        engine::SceneObject* root = world ? world->Find(anubis->attackBallTransform) : nullptr;
        engine::Transform* found = root ? root->transform()->Find(first ? "1" : "2") : nullptr;
        if (!found) {
            Module::GameDebug::LogErrorFormat("AttackBall: no spawn group {0} below '{1}'", first ? "1" : "2", anubis->attackBallTransform);
            return nullptr;
        }
        group = engine::Ref<engine::Transform>(found);
    }
    return group.Get();
}

// Neither the name nor the index matters here: every event received while the skill runs starts
// another volley.
void AttackBall::OnAnimationCallback(std::string_view, int32_t) {
    if (!IsRunning()) return;
    engine::Transform* group = PickGroup();
    if (!group) return;
    // Each child of the group is one spawn point with its own series. Four children and a `row` of
    // 3 make 12 balls.
    for (int32_t i = 0; i < group->childCount(); ++i) Fire(group->GetChild(i));
}

namespace {

// `rows` balls from `point`, `interval` seconds of game time apart, as waits of the shooter's object.
engine::Routine Volley(engine::Ref<Monster> shooter, engine::Ref<engine::Transform> point, int32_t rows, float interval, float speed,
                       float exit, Module::Damage damage, int32_t type) {
    // Ties the waits below to the shooter's object. The parameters are passed by value because the
    // routine outlives the call that started it, and references could dangle after the first wait.
    const Module::ObjectKey key(shooter ? shooter->gameObject() : nullptr);
    for (int32_t r = 0; r < rows; ++r) {
        // Tested in every round, since either object may have gone during the wait.
        if (!shooter || !point) co_return;
        Module::AssetLoad::LoadGameObject<AnubisiAttackBall>(
            ProjectilePath::AttackBall, nullptr,
            std::function<void(AnubisiAttackBall*)>([shooter, point, speed, exit, damage, type](AnubisiAttackBall* ball) {
                // Tested once more, because the load has its own delay. The ball is then placed
                // from the point's current position and rotation.
                if (!ball || !shooter || !point) return;
                ball->transform()->SetPosition(point->position());
                ball->transform()->SetRotation(point->rotation());
                ball->gameObject()->SetActive(true);
                ball->Fire(shooter.Get(), speed, point->position(), point->rotation(), damage, type, exit);
            }));
        // Spaces the requests, not the arrivals: with 3 rows and an interval of 0.5 they go out at
        // about 0, 0.5 and 1 second.
        co_await Module::Async::WaitforSeconds(interval, key);
    }
}

}  // namespace

void AttackBall::Fire(engine::Transform* point) {
    AttackMonster* m = monster();
    if (!m || !point) return;
    // Everything the volley needs is copied here. It does not look at the skill's `life`, so its
    // rounds depend on the shooter and the point alone.
    Volley(engine::Ref<Monster>(m), engine::Ref<engine::Transform>(point), row, rowInterval, moveSpeed, duationTime, GetDamage(0), iconHurt());
}

// ---- FollowBall ----

bool FollowBall::isReadyRelease() const {
    // One ball at a time: while the last one is still active, held or flying, the skill is not
    // ready.
    return (!ball || !ball->gameObject()->activeSelf()) && RemoteAttack::isReadyRelease();
}

// Held means loaded, active and not yet flying. FireBall relies on this to do nothing when there
// is no ball in hand.
bool FollowBall::isHolding() const { return ball && ball->gameObject()->activeSelf() && !ball->isFly; }

void FollowBall::OnReleaseStart() {
    RemoteAttack::OnReleaseStart();
    if (auto* anubis = dynamic_cast<Anubis*>(monster())) anubis->isHit = false;
}

void FollowBall::OnAnimationCallback(std::string_view, int32_t index) {
    // Handled before the running check, because FireBall has its own condition: a ball in hand may
    // be launched even if the skill is no longer the running one.
    if (index == 1) {
        FireBall();
        return;
    }
    if (index != 0 || !IsRunning()) return;
    auto* anubis = dynamic_cast<Anubis*>(monster());
    if (!anubis) return;
    const engine::Ref<Anubis> owner(anubis);
    // Captures `this` in order to store the ball in the member; LoadShot drops the callback once
    // the skill is gone.
    LoadShot<AnubisFollowBall>(ProjectilePath::FollowBall, life, [this, owner](AnubisFollowBall& held) {
        if (!owner) return;
        ball = engine::Ref<AnubisFollowBall>(&held);
        // Marks the ball as held, the state that isHolding looks for.
        held.isFly = false;
        engine::Transform* point = owner->followCreatePoint ? owner->followCreatePoint.Get() : owner->transform().Get();
        // As a child of the point the ball moves along with the monster until it is fired.
        // Position and rotation are then set outright, so it starts exactly on the point.
        held.transform()->SetParent(point, false);
        held.gameObject()->SetActive(true);
        held.transform()->SetPosition(point->position());
        held.transform()->SetRotation(point->rotation());
    });
}

void FollowBall::FireBall() {
    if (!isHolding()) return;
    AttackMonster* m = monster();
    if (!m) return;
    // Detached with its world position kept; otherwise the flying ball would still be carried
    // along by the monster's movement.
    ball->transform()->SetParent(nullptr, true);
    ball->Fire(m, moveSpeed, PlayerCentre(), GetDamage(0), iconHurt());
}

void FollowBall::OnReleaseEnd(bool complete) {
    MonsterSkill::OnReleaseEnd(complete);
    // A broken release may never get its launch event, so a ball already in hand is fired now
    // instead of staying attached.
    if (!complete) FireBall();
}

// ---- the channelled spells ----

void ChannelSkill::OnLoadToOwner(Module::ISkillObject& owner) {
    // The base goes first, so that the monster and the row are set before the actions are added.
    // The three actions are the preparation, the channel and the closing animation.
    MonsterSkill::OnLoadToOwner(owner);
    PushAction(std::make_unique<Module::SkillAction::AnimationAction>("shifazhunbei", 0, owner));
    auto channel = std::make_unique<Module::SkillAction::PredicateAction>(owner, [this] { return ChannelOver(); });
    // The plain pointer is taken before ownership moves to the skill. It serves to recognise the
    // channel in the action callbacks, which compare it with the action they receive.
    shifaAction = channel.get();
    PushAction(std::move(channel));
    PushAction(std::make_unique<Module::SkillAction::AnimationAction>("shifajieshu", 0, owner));
}

// A monster that is gone, paralysed or dead ends the channel at once, whatever its balls are
// doing. Otherwise BallsLeft of the concrete spell decides. The tests for null and for a destroyed
// object come first because the later ones call into the monster.
bool ChannelSkill::ChannelOver() const {
    AttackMonster* m = monster();
    if (!m || !m->gameObject() || m->gameObject()->IsDestroyed()) return true;
    if (m->isParalysis() || !m->isAlive()) return true;
    return !BallsLeft();
}

void ChannelSkill::OnBreak(bool) {
    // The channel animation is started directly in OnActionEnter and not by an AnimationAction, so
    // the break is passed to the animator here.
    if (AttackMonster* m = monster(); m && m->animatorCtrl()) m->animatorCtrl()->BreakAnimation(0, true, Module::AnimationFlag::None);
}

// ---- SpellBall ----

bool SpellBall::isReadyRelease() const {
    const float distance = PlayerDistance();
    // Both limits are inclusive: with limits of 3 and 10, a player at exactly 10 is still in
    // range.
    return MonsterSkill::isReadyRelease() && minDistance <= distance && distance <= maxDistance;
}

bool SpellBall::BallsLeft() const { return BallsLeftOf(ball, creatCount); }

void SpellBall::HideReleaseBall() {
    if (auto* gnoll = dynamic_cast<Gnolls*>(monster())) Show(gnoll->releaseBall, false);
}

void SpellBall::OnReleaseStart() {
    MonsterSkill::OnReleaseStart();
    if (auto* gnoll = dynamic_cast<Gnolls*>(monster())) Show(gnoll->releaseBall, true);
    // The same copy is released again and again, so the counters and the list start afresh. Balls
    // left from an earlier release would otherwise count towards this one.
    shifaTime = 0;
    currCreatIndex = 0;
    ball.clear();
    TurnToPlayer();
}

void SpellBall::OnActionEnter(Module::ISkillAction* action) {
    // The callback comes for the other actions too; just the channel makes balls.
    if (action != shifaAction) return;
    if (AttackMonster* m = monster()) m->PlayAnimation("shifa", 0, Module::AnimationFlag::None);
    // The first ball does not wait for the interval. With a count of 3 and an interval of 0.5, the
    // requests come at about 0, 0.5 and 1 second of channelling.
    if (creatCount > 0) StartBall();
}

void SpellBall::OnActionUpdate(Module::ISkillAction* action, float) {
    if (action != shifaAction || currCreatIndex >= creatCount) return;
    AttackMonster* m = monster();
    shifaTime += m ? m->GetDelatime(false) : 0;
    // StartBall sets the timer back to 0 and does not carry over the excess, so the gap is never
    // shorter than the interval but can be longer by up to a frame.
    if (shifaTime >= creatInterval) StartBall();
}

void SpellBall::StartBall() {
    auto* gnoll = dynamic_cast<Gnolls*>(monster());
    if (!gnoll) return;
    shifaTime = 0;
    // Counted at the request, not on arrival, so slow loads cannot lead to more than creatCount
    // requests.
    ++currCreatIndex;
    const engine::Ref<Gnolls> owner(gnoll);
    LoadShot<GnollBall>(ProjectilePath::GnollBall, life, [this, owner](GnollBall& b) {
        if (!owner) return;
        b.transform()->SetPosition(owner->releaseBall ? owner->releaseBall->position() : owner->transform()->position());
        b.gameObject()->SetActive(true);
        ball.push_back(engine::Ref<GnollBall>(&b));
        // Speed, damage and aim are read when the ball has loaded, so it flies at where the player
        // is then and not where he was at the request.
        b.Fire(owner.Get(), ballSpeed, PlayerCentre(), GetDamage(0), iconHurt());
    });
}

void SpellBall::OnActionEnd(Module::ISkillAction* action) {
    if (action != shifaAction) return;
    ball.clear();
    HideReleaseBall();
}

void SpellBall::OnReleaseEnd(bool complete) {
    MonsterSkill::OnReleaseEnd(complete);
    // The ball prop is shown from the release start, before the channel. A break during the
    // preparation never enters the channel, so its OnActionEnd alone would not hide the prop.
    HideReleaseBall();
}


// ---- RotateBall ----

bool RotateBall::BallsLeft() const { return BallsLeftOf(releaseBalls, creatCount); }

void RotateBall::OnReleaseStart() {
    MonsterSkill::OnReleaseStart();
    releaseBalls.clear();
    // Cleared at the start of the release, so a value set again while it runs is not wiped at its
    // end.
    if (auto* boss = dynamic_cast<BossGnolls*>(monster())) boss->rotateBallSkill = false;
    TurnToPlayer();
}

void RotateBall::OnActionEnter(Module::ISkillAction* action) {
    if (action != shifaAction) return;
    AttackMonster* m = monster();
    if (m) m->PlayAnimation("shifa", 0, Module::AnimationFlag::None);
    auto* boss = dynamic_cast<BossGnolls*>(m);
    if (!boss || creatCount <= 0) return;
    const engine::Ref<BossGnolls> owner(boss);
    // Requests the whole ring at once, whereas SpellBall spaces its balls out over time.
    for (int32_t i = 0; i < creatCount; ++i) {
        // Spreads the balls evenly around the vertical axis: a count of 4 gives 0, 90, 180 and 270
        // degrees. The lambda copies the rotation, so each ball keeps its own angle whatever order
        // the loads finish in.
        const engine::Quaternion rotation = engine::Quaternion::Euler(0, 360.0f / static_cast<float>(creatCount) * static_cast<float>(i), 0);
        LoadShot<GnollsRotateBall>(ProjectilePath::RotateBall, life, [this, owner, rotation](GnollsRotateBall& b) {
            if (!owner) return;
            // One reading serves both for placing the ball and as the point given to Fire, so the
            // two cannot differ.
            const engine::Vector3 at = owner->rotateBallCreatPoint ? owner->rotateBallCreatPoint->position() : owner->transform()->position();
            b.transform()->SetPosition(at);
            b.transform()->SetRotation(rotation);
            b.gameObject()->SetActive(true);
            b.Fire(owner.Get(), rotateSpeed, kuoZhangSpeed, at, rotation, GetDamage(0), duationTime, iconHurt());
            releaseBalls.push_back(engine::Ref<GnollsRotateBall>(&b));
        });
    }
}

void RotateBall::OnReleaseEnd(bool complete) {
    MonsterSkill::OnReleaseEnd(complete);
    releaseBalls.clear();
}


}  // namespace Game
