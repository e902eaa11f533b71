// Monster: animations, sounds, timed commands, movement, turns, resets and the patrol.
#include "engine/core/LayerMask.h"
#include "engine/core/Random.h"
#include "engine/tween/Tweens.h"
#include "framework/actor/AnimatorCtrl.h"
#include "framework/actor/AudioCtrl.h"
#include "framework/actor/BehaviorCtrl.h"
#include "framework/actor/NavMoveCtrl.h"
#include "framework/actor/SkillCtrl.h"
#include "framework/core/EnumNames.h"
#include "framework/core/GameDebug.h"
#include "game/level/MaskLayer.h"
#include "game/monsters/IdleStyle.h"
#include "game/monsters/Monster.h"
#include "game/player/Player.h"

namespace Game {
namespace {

using S = MonsterStation;

// The whole model, root first.
template <class F>
void EachObject(engine::Transform* t, const F& f) {
    // Runs f on a parent before its children and recurses through inactive and nested objects
    // alike. The child count is read again on each pass, so f must not add, remove or reparent
    // children.
    if (!t) return;
    f(*t->gameObject());
    for (int32_t i = 0; i < t->childCount(); ++i) EachObject(t->GetChild(i), f);
}

}  // namespace

// ---- timers ----

std::shared_ptr<Module::Clock> Monster::StartTimer(float seconds, std::function<void()> done) {
    // The clock carries the object's key as its id, which ties it to this monster, and the
    // completion also checks a weak reference before calling done. The handler is attached before
    // the clock starts ticking. An empty done is allowed: Push uses the clock only for its
    // updates.
    auto clock = Module::Clock::Create(seconds);
    clock->SetID(Module::ObjectKey(gameObject()), "");
    const engine::Ref<Monster> self(this);
    clock->onComplete.Add([self, done = std::move(done)] {
        if (self && done) done();
    });
    clock->StartTick();
    return clock;
}

void Monster::StopTimer(std::shared_ptr<Module::Clock>& clock) {
    // The member is emptied before Stop runs, so code reached from Stop already sees no running
    // clock. Calling this with a null clock does nothing.
    if (auto running = std::exchange(clock, nullptr)) running->Stop();
}

// ---- animations and sounds ----

std::shared_ptr<Module::AnimationPlay> Monster::PlayAnimation(std::string_view key, int32_t layer, Module::AnimationFlag flag) {
    Module::AnimatorCtrl* anim = animatorCtrl();
    if (!anim) return nullptr;
    // The first entry with the key wins, so a duplicate further down is never played. Null means
    // no animator controller or no such key, and callers must handle it, since no completion event
    // will follow.
    for (const auto& entry : animationKey) {
        if (entry.key == key) return anim->Play(entry.animation, layer, flag);
    }
    return nullptr;
}

Module::AudioPlayPtr Monster::PlayAudio(std::string_view key, std::string_view clip) {
    Module::AudioCtrl* audio = audioCtrl();
    // An unknown key gives a null source, which GetAudioActive refuses, so one test covers a
    // missing source, death, a cut-scene and a player out of range.
    if (!audio || !GetAudioActive(GetAudio(key))) return nullptr;
    Module::AudioPlayPtr play = audio->PlayAudioOneShot(key, clip);
    // StopAllAudio finds sounds by this id; a sound left without it would play on after that call.
    if (play) play->SetID(Module::ObjectKey(gameObject()));
    return play;
}

void Monster::StopAllAudio() {
    const Module::ObjectKey key(gameObject());
    Module::AudioPlay::StopAudio([key](const Module::AudioPlay& p) { return p.ID() == key; });
}

Module::AgentAudio* Monster::GetAudio(std::string_view name) const {
    for (const auto& source : _agentAudio) {
        if (Module::AgentAudio* a = source.Get(); a && a->key == name) return a;
    }
    return nullptr;
}

bool Monster::GetAudioActive(const Module::AgentAudio* tar) const {
    if (!tar || !isAlive() || ContainStation(S::TimeLine)) return false;
    const engine::AudioSource* source = tar->audioSource.Get();
    // Audibility is decided by the player's distance against the source's maxDistance: at 20, a
    // player 18 away hears it and one 21 away does not. Without an audio source the reach is 0.
    // Until toPlayerDistance is first computed it holds the largest float, so sounds stay off.
    const float reach = source ? source->maxDistance : 0;
    return toPlayerDistance <= reach;
}

float Monster::GetAudioVolume(const Module::AgentAudio& tar) const { return GetAudioActive(&tar) ? 1.0f : 0.0f; }

// ---- alarm, roar, look-around, wait ----

bool Monster::Alarm() {
    if (isParalysis() || ContainStation(S::Alarm)) return false;
    AddStation(S::Alarm);
    if (Player* player = Player::player()) LookAtPoint(player->transform()->position());
    auto play = PlayAnimation("alarm", 0, Module::AnimationFlag::None);
    // With no animation there is no event to clear the flag, so it is taken back here; otherwise
    // the test at the top would refuse later alarms.
    if (!play) {
        RemoveStation(S::Alarm);
        return false;
    }
    const engine::Ref<Monster> self(this);
    play->onStationChange.Add([self](Module::AnimationPlay* p) {
        if (!self) return;
        // A broken animation must release the flag just as a finished one does, because an alarm
        // can be cut short by another action.
        if (p->station() == Module::AnimationPlayStation::Complete || p->station() == Module::AnimationPlayStation::Break) {
            self->RemoveStation(S::Alarm);
        }
    });
    return true;
}

bool Monster::Roar(std::function<void()> callback) {
    // A refusal here returns false without running the callback, unlike the missing-animation case
    // below, which also returns false but does run it. Callers can't tell from the result alone
    // whether the callback ran.
    if (isParalysis() || ContainStation(S::Roar)) return false;
    AddStation(S::Roar);
    RemoveStation(S::Paraller);
    auto play = PlayAnimation("roar", 0, Module::AnimationFlag::None);
    if (!play) {
        // Without a roar animation the follow-up still happens at once, so RoarAndReset sends the
        // monster home even when the model has no "roar" entry.
        if (callback) callback();
        RemoveStation(S::Roar);
        return false;
    }
    if (_target) {
        if (Player* player = Player::player()) LookAtPoint(player->transform()->position());
    }
    const engine::Ref<Monster> self(this);
    // The shared flag makes the callback run at most once, even if the play reports both Complete
    // and Break. It is set before the callback, which may itself break animations and re-enter
    // this handler.
    auto done = std::make_shared<bool>(false);
    play->onStationChange.Add([self, callback = std::move(callback), done](Module::AnimationPlay* p) {
        if (!self || *done) return;
        if (p->station() == Module::AnimationPlayStation::Complete || p->station() == Module::AnimationPlayStation::Break) {
            *done = true;
            if (callback) callback();
            self->RemoveStation(S::Roar);
        }
    });
    return true;
}

void Monster::Check(std::function<void()> callback) {
    // While the flag can't be added, a repeated call neither restarts the five seconds nor
    // replaces the first callback.
    if (!AddStation(S::CheckLook)) return;
    checkPlay = PlayAnimation("look", 0, Module::AnimationFlag::None);
    if (checkPlay) checkPlay->SetLoop(-1);
    StopTimer(checkClock);
    checkClock = StartTimer(5, [this, callback = std::move(callback)] {
        // A monster that died or started fighting during the look-around is not sent home, and the
        // callback is not run.
        if (!isAlive() || _fightState == FightState::Fight) return;
        // Cleared first, so that StopCheck below finds no clock to stop while this one is
        // completing.
        checkClock = nullptr;
        StopCheck();
        if (Module::AnimatorCtrl* anim = animatorCtrl()) anim->BreakAnimation(0, true, Module::AnimationFlag::None);
        checkPlay = nullptr;
        SwitchFightState(FightState::Normal);
        // The callback is handed on and runs only once the monster has arrived at its spawn point,
        // not when the look-around ends.
        ResetToBorn(false, callback);
    });
}

void Monster::StopCheck() {
    if (RemoveStation(S::CheckLook)) StopTimer(checkClock);
}

void Monster::WaitWhile(float seconds, std::function<void()> callback) {
    if (IdleStyle* idle = idleStyle.Get()) idle->Style();
    AddStation(S::Wait);
    RemoveStation(S::Paraller);
    SwitchMoveStyle(MoveStyle::None);
    // The previous wait must be stopped before the member is overwritten; left running, it would
    // complete later, drop the Wait flag early and clear the new clock's pointer.
    StopTimer(waitClock);
    waitClock = StartTimer(seconds, [this, callback = std::move(callback)] {
        // Pointer and flag are cleared before the callback, so the callback may start another
        // WaitWhile. In the reverse order, the new wait would lose its clock and its flag.
        waitClock = nullptr;
        RemoveStation(S::Wait);
        if (callback) callback();
    });
}

void Monster::Idle(int32_t) {
    // The type argument is ignored: every idle request just drops Paraller and the move style.
    RemoveStation(S::Paraller);
    SwitchMoveStyle(MoveStyle::None);
}

// ---- movement ----

bool Monster::MoveTo(MoveStyle style, engine::Vector3 point, MoveCallback callback) {
    Module::NavMoveCtrl* nav = navMoveCtrl();
    if (!isAlive() || !nav) return false;
    const engine::Ref<Monster> self(this);
    const bool accepted = nav->MoveTo(point, [self, point, callback = std::move(callback)](engine::NavMeshPathStatus status, bool arrived) {
        if (!self) return;
        // The policy may start another move, which replaces (and frees) this callback.
        const MoveCallback caller = callback;
        // The policy runs before the caller's callback, so the caller sees the move style already
        // reset on a complete arrival, or a roar already begun on a failed one.
        self->ArrivalPolicy(status, arrived, point);
        if (caller) caller(status, arrived);
    });
    // A refused move leaves the current style untouched, so animation and speed keep matching what
    // the monster is really doing.
    if (!accepted) return false;
    SwitchMoveStyle(style);
    return true;
}

bool Monster::MoveTo(engine::Vector3 point, MoveCallback callback) { return MoveTo(_moveStyle, point, std::move(callback)); }

void Monster::ArrivalPolicy(engine::NavMeshPathStatus status, bool arrived, engine::Vector3 point) {
    using P = engine::NavMeshPathStatus;
    Module::NavMoveCtrl* nav = navMoveCtrl();
    if (!nav) return;
    if (arrived) {
        if (status == P::PathComplete) {
            RemoveStation(S::Paraller);
            SwitchMoveStyle(MoveStyle::None);
        } else if (status == P::PathPartial) {
            const engine::Vector3 own = transform()->position();
            // Height is ignored when judging how near a partial path came: from (0, 0, 0) to (3,
            // 5, 4) counts as 5. Only a monster still at or beyond its stop distance, with the
            // point unreachable, gives up and goes home.
            const engine::Vector3 flat{point.x, own.y, point.z};
            if (engine::Vector3::Distance(own, flat) >= stopMoveDistance() && !nav->CanMoveTo(point)) RoarAndReset();
        } else if (!nav->CanMoveTo(point)) {
            RoarAndReset();
        }
        return;
    }
    // A move that ended early on a complete path was merely interrupted, so there is nothing to
    // give up. Below this point the path itself was partial or invalid.
    if (status == P::PathComplete) return;
    if (Module::SkillCtrl* skills = skillCtrl(); skills && skills->isBusy()) {
        skills->BreakSkill(Module::BreakSkillFlag::WithAnimation | Module::BreakSkillFlag::BreakAction);
    }
    // Without a level the behaviour counts as None, so the monster roars and returns. With a reset
    // behaviour other than None or Idle it stays where it is.
    const BehaviorType reset = _currentLevel ? _currentLevel->editorData.resetStation.behavior : BehaviorType::None;
    if (reset == BehaviorType::None || reset == BehaviorType::Idle) RoarAndReset();
}

void Monster::MoveToPoint(engine::Vector3 point) {
    if (engine::NavMeshAgent* agent = _navmesh.Get()) {
        // Warp moves the agent together with the object; writing the transform while an agent
        // steers it would leave the two at odds.
        agent->Warp(point);
    } else {
        transform()->SetPosition(point);
    }
}

void Monster::StopTurn() {
    if (turnTween.IsActive()) turnTween.Kill();
}

void Monster::LookAtPoint(engine::Vector3 point) {
    StopTurn();
    engine::Transform* body = transform().Get();
    const engine::Vector3 own = body->position();
    // Dropping the height keeps the body upright. A point straight above or below leaves a zero
    // direction, which has no heading, so the turn is skipped.
    const engine::Vector3 dir{point.x - own.x, 0, point.z - own.z};
    if (dir.sqrMagnitude() < 1e-8f) return;
    const engine::Quaternion wanted = engine::Quaternion::LookRotation(dir);
    const float speed = _currentLevel ? _currentLevel->attribute.rotateSpeed : 0;
    if (speed <= 0) {
        body->SetRotation(wanted);
        return;
    }
    // A faster row gives a shorter turn: a rotateSpeed of 6 gives 3 / 6 = 0.5. Zero or negative
    // speeds were handled above by snapping, which also keeps this division valid.
    turnTween = engine::Tweens::Rotate(body, wanted, 3 / speed);
}

Module::IActiveSkill* Monster::BreakAction() {
    Module::SkillCtrl* skills = skillCtrl();
    if (!skills) return nullptr;
    if (skills->isBusy()) {
        // The skill is read before it is broken so that it can still be returned. In this branch
        // timers and flags are left alone; null tells the caller that no skill was running.
        Module::IActiveSkill* active = skills->currActive();
        skills->BreakSkill(Module::BreakSkillFlag::WithAnimation | Module::BreakSkillFlag::BreakAction);
        return active;
    }
    if (Module::AnimatorCtrl* anim = animatorCtrl()) anim->FadeOutLayer(0, true, Module::AnimationFlag::None);
    StopTimer(waitClock);
    StopTimer(checkClock);
    RemoveStation(S::Alarm);
    RemoveStation(S::Wait);
    return nullptr;
}

// ---- resets ----

void Monster::RoarAndReset() {
    const engine::Ref<Monster> self(this);
    Roar([self] {
        if (self) self->ResetToBorn(true, nullptr);
    });
}

void Monster::ResetToBorn(bool addTired, std::function<void()> callback) {
    AddStation(S::ResetToBorn);
    if (addTired) {
        isTired = true;
        // Tiredness ends one second after the order to return, not after the arrival, so a long
        // walk home outlasts it.
        StartTimer(1, [this] { isTired = false; });
    }
    SwitchFightState(FightState::Normal);
    const engine::Vector3 home = _bornPosition;
    MoveTo(MoveStyle::Walk, home, [this, home, callback = std::move(callback)](engine::NavMeshPathStatus, bool arrived) {
        if (!arrived) return;
        // The point lies one unit ahead of the spawn point along its rotation, so looking at it
        // restores the original facing.
        LookAtPoint(home + _bornRotation * engine::Vector3::forward());
        if (_currentLevel) {
            const BornStation& reset = _currentLevel->editorData.resetStation;
            if (Module::BehaviorCtrl* bt = behaviorCtrl()) bt->SwitchBehavior(Module::EnumToString(reset.behavior), reset.Args);
        }
        BreakAction();
        if (Module::SkillCtrl* skills = skillCtrl()) skills->ClearCD();
        // Set after BreakAction, which removes Alarm and Wait; a born station of either kind set
        // earlier would be lost again.
        if (_currentLevel) SwitchStation(_currentLevel->editorData.resetStation.bornStation);
        if (callback) callback();
    });
}

void Monster::ResetToBorn() {
    using I = Module::InitStation;
    // This overload restores the monster in place of walking it home, and also revives one that is
    // PreDead or Dead. In other life states it does nothing.
    if (_initStation != I::Normal && _initStation != I::PreDead && _initStation != I::Dead) return;
    initStation(I::Normal);
    SetLayer(false);
    ResetValue(ResetFlag::Hp | ResetFlag::Position);
    if (_currentLevel) {
        const BornStation& reset = _currentLevel->editorData.resetStation;
        if (Module::BehaviorCtrl* bt = behaviorCtrl()) bt->SwitchBehavior(Module::EnumToString(reset.behavior), reset.Args);
    }
    BreakAction();
    if (Module::SkillCtrl* skills = skillCtrl()) skills->ClearCD();
    if (engine::SceneObject* e = eleEff.Get()) e->SetActive(false);
    if (engine::SceneObject* f = fireEff.Get()) f->SetActive(false);
}

void Monster::SetLayer(bool dead) {
    const int32_t deadLayer = MaskLayer::deadMonster();
    if (dead) {
        if (deadLayer < 0) return;
        EachObject(transform().Get(), [deadLayer](engine::SceneObject& o) { o.SetLayer(deadLayer); });
        return;
    }
    const int32_t monsterLayer = engine::LayerMask::NameToLayer("Monster");
    const int32_t blockLayer = engine::LayerMask::NameToLayer("PlayerBlock");
    EachObject(transform().Get(), [=](engine::SceneObject& o) {
        // Only objects now on the dead layer are switched back, so calling this on a living
        // monster leaves its layers as they are.
        if (deadLayer < 0 || o.layer() != deadLayer) return;
        const int32_t to = o.CompareTag("PLayerBlock") ? blockLayer : monsterLayer;
        if (to >= 0) o.SetLayer(to);
    });
}

// ---- patrol and push ----

engine::Vector3 Monster::GetPatrolPoint(int32_t& index) {
    const MonsterLeveEditor* record = _currentLevel ? &_currentLevel->editorData : nullptr;
    const int32_t count = record ? static_cast<int32_t>(record->patrolPoint.size()) : 0;
    if (count == 0) {
        Module::GameDebug::LogError("巡逻点出错");
        return transform()->position();
    }
    // Wraps negative indexes too: with 3 points, -1 becomes (-1 + 3) % 3 = 2, and 3 becomes 0.
    const auto wrap = [count](int32_t i) { return ((i % count) + count) % count; };
    const engine::Transform* point = record->patrolPoint[static_cast<size_t>(wrap(index))].Get();
    // The point is read before index moves on, so the caller gets the current point and index
    // already names the next one. An empty entry yields the monster's own position, yet the index
    // still advances.
    const engine::Vector3 result = point ? point->position() : transform()->position();
    switch (record->patrolType) {
        case PatrolType::Loop:
            index = wrap(index + 1);
            break;
        case PatrolType::Pingpong:
            if (patrolforward) {
                // The end points are not repeated: with 3 points the indexes run 0, 1, 2, 1, 0, 1.
                // The direction lives in patrolforward, so it persists between calls. A single
                // point stays at 0.
                if (index + 1 >= count) {
                    patrolforward = false;
                    index = std::max(index - 1, 0);
                } else {
                    ++index;
                }
            } else {
                if (index <= 0) {
                    patrolforward = true;
                    index = std::min(1, count - 1);
                } else {
                    --index;
                }
            }
            break;
        case PatrolType::Random:
            if (count > 1) {
                const int32_t current = wrap(index);
                int32_t pick = engine::Random::Range(0, count - 1);
                // Shifting picks at or above the current index skips that index without drawing
                // again: with 4 points and current 1, picks 0, 1, 2 become 0, 2, 3.
                if (pick >= current) ++pick;
                index = pick;
            }
            break;
    }
    return result;
}

void Monster::Push(engine::Vector3 direction, float strength) {
    auto clock = StartTimer(0.2f, nullptr);
    const engine::Ref<Monster> self(this);
    // Strength is a speed, so 5 moves the monster about 5 x 0.2 = 1 unit in total. The clock is
    // not kept in a member, so overlapping pushes add up and BreakAction does not stop them.
    const engine::Vector3 step = direction.normalized() * strength;
    clock->onUpdate.Add([self, step](float) {
        if (self) self->MoveToPoint(self->transform()->position() + step * self->GetDelatime(false));
    });
}

}  // namespace Game
