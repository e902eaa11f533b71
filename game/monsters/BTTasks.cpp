/*
 * Connects behaviour-tree tasks to the monster's skills, movement and waiting. A task that starts
 * something long takes a token from its TaskRun and returns at once; the callback that comes later
 * checks the token before it touches the task, since the tree may have been switched or the task
 * started again by then. Such callbacks set status, or in Parallel begin the next leg.
 */
#include "game/monsters/BTTasks.h"

#include <limits>

#include "engine/behaviour/TaskRegistry.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "framework/actor/BehaviorCtrl.h"
#include "framework/actor/SkillCtrl.h"
#include "framework/core/GameDebug.h"
#include "game/monsters/Monster.h"

namespace Game {
namespace {

using engine::TaskStatus;

}  // namespace

void TaskRun::Begin(Monster* owner) {
    // A new flag for each run releases the old one, so callbacks left over from an earlier run
    // find theirs expired.
    alive = std::make_shared<bool>(true);
    monster = owner;
    Module::BehaviorCtrl* bt = owner ? owner->behaviorCtrl() : nullptr;
    tree = bt ? bt->currBT() : nullptr;
}

bool TaskRun::Token::Live() const {
    if (alive.expired() || !monster) return false;
    Module::BehaviorCtrl* bt = monster->behaviorCtrl();
    const auto running = tree.lock();
    // An expired tree and a missing current tree are both null, and would compare equal without
    // the test of running.
    return bt && running && bt->currBT() == running;
}

Monster* BTAction::monster() const { return GetOwner<Monster>(); }
Monster* BTCondition::monster() const { return GetOwner<Monster>(); }

TaskStatus CanReleaseSkill::OnUpdate() {
    Monster* m = monster();
    Module::SkillCtrl* skills = m ? m->skillCtrl() : nullptr;
    return skills && skills->CanReleaseSkill() ? TaskStatus::Success : TaskStatus::Failure;
}

// Never fails: it stays Running until a skill is ready. UpdateCheck comes last, so a skill it
// makes ready is reported on the next update at the earliest.
TaskStatus TryRelease::OnUpdate() {
    Monster* m = monster();
    Module::SkillCtrl* skills = m ? m->skillCtrl() : nullptr;
    if (!skills) return TaskStatus::Running;
    Module::IActiveSkill* ready = skills->readyRelease();
    if (ready && ready->isReadyRelease()) return TaskStatus::Success;
    skills->UpdateCheck();
    return TaskStatus::Running;
}

void ReleaseSkill::OnStart() {
    status = TaskStatus::Running;
    Monster* m = monster();
    run.Begin(m);
    Module::SkillCtrl* skills = m ? m->skillCtrl() : nullptr;
    if (!skills) {
        status = TaskStatus::Failure;
        return;
    }
    const TaskRun::Token token = run.token();
    auto* self = this;
    // The bool is ignored, so the callback means Success whatever it carries; Failure is kept for
    // a release that could not start.
    if (!skills->TryRelease([token, self](bool) {
            if (token.Live()) self->status = TaskStatus::Success;
        })) {
        status = TaskStatus::Failure;
    }
}

void Parallel::OnStart() {
    index = 1;
    Monster* m = monster();
    run.Begin(m);
    if (!m) return;
    Module::LogFormat(*m, "开始巡逻{0}", index);
    NextLeg();
}

// One leg is a walk, a wait and then this method again, driven by callbacks instead of a loop. A
// move that ends without arriving breaks the chain.
void Parallel::NextLeg() {
    Monster* m = monster();
    if (!m) return;
    const engine::Vector3 point = m->GetPatrolPoint(index);
    m->AddStation(MonsterStation::Paraller);
    const TaskRun::Token token = run.token();
    auto* self = this;
    m->MoveTo(MoveStyle::Walk, point, [token, self](engine::NavMeshPathStatus, bool arrived) {
        if (!arrived || !token.Live()) return;
        Monster* owner = token.monster;
        float wait = 0;
        if (const auto& level = owner->currentLevel()) {
            // The level's own wait wins, and 0 means take the row's: patrolWaitTime 0 with xunTime
            // 3 waits 3, while patrolWaitTime 2 waits 2.
            wait = level->editorData.patrolWaitTime;
            if (wait == 0 && level->dbData) wait = static_cast<float>(level->dbData->xunTime);
        }
        owner->WaitWhile(wait, [token, self] {
            if (token.Live()) self->NextLeg();
        });
    });
}

void Idle::OnStart() {
    // Here -1 stands for not set: the first argument is used then, and -1 is passed on when there
    // is none. The value read stays in type for later starts.
    if (type == -1) type = Module::ArgAs<int32_t>(GetArgs(0), -1);
    if (Monster* m = monster()) m->Idle(type);
}

void CheckPosition::OnStart() {
    status = TaskStatus::Running;
    Monster* m = monster();
    run.Begin(m);
    if (!m) return;
    const Module::BehaviorArg* arg = GetArgs(0);
    if (arg && std::holds_alternative<engine::Vector3>(*arg)) {
        target = std::get<engine::Vector3>(*arg);
    } else {
        Module::GameDebug::LogError(m->logName() + ": CheckTarget has no point, looking around where it stands");
        target = m->transform()->position();
    }
    const TaskRun::Token token = run.token();
    auto* self = this;
    m->Check([token, self] {
        if (token.Live()) self->status = TaskStatus::Success;
    });
}

void MoveToMissPoint::OnStart() {
    status = TaskStatus::Running;
    run.Begin(monster());
}

// The order is given again on each update because AttackMonster's Perceive may still be moving
// memeryPosition. The current style is kept, so a running monster runs on, and None becomes Walk.
// No more orders go out once status has left Running.
TaskStatus MoveToMissPoint::OnUpdate() {
    Monster* m = monster();
    if (!m || status != TaskStatus::Running) return status;
    const MoveStyle style = m->moveStyle() == MoveStyle::None ? MoveStyle::Walk : m->moveStyle();
    const TaskRun::Token token = run.token();
    auto* self = this;
    m->MoveTo(style, m->memeryPosition, [token, self](engine::NavMeshPathStatus, bool arrived) {
        if (arrived && token.Live()) self->status = TaskStatus::Success;
    });
    return status;
}

void EscapeToPoint::OnStart() {
    Monster* m = monster();
    run.Begin(m);
    if (!m) return;
    const auto& level = m->currentLevel();
    const engine::Vector3 own = m->transform()->position();
    const engine::Transform* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    if (level) {
        for (const auto& p : level->editorData.escapePoint) {
            const engine::Transform* t = p.Get();
            if (!t) continue;
            const float d = engine::Vector3::Distance(own, t->position());
            if (d < bestDistance) {
                bestDistance = d;
                best = t;
            }
        }
    }
    if (!best) {
        Module::GameDebug::LogError(m->logName() + ": no escape point");
        return;
    }
    const engine::Vector3 target = best->position();
    // 3 units past the point along its forward: a point at z 5 facing +z gives z 8.
    const engine::Vector3 beyond = target + best->forward() * 3;
    const TaskRun::Token token = run.token();
    m->MoveTo(MoveStyle::Run, target, [token, target, beyond](engine::NavMeshPathStatus, bool arrived) {
        if (!arrived || !token.monster || token.tree.expired()) return;
        Monster* owner = token.monster;
        // The agent is switched off so that it does not work against the tweens, which now move
        // the body.
        if (engine::NavMeshAgent* agent = owner->navmesh().Get()) agent->SetEnabled(false);
        engine::Transform* body = owner->transform().Get();
        const engine::Ref<engine::SceneObject> object(owner->gameObject());
        // Append adds a step and Join runs beside it: 0.3 s onto the point, then 0.7 s beyond it.
        // After 1 s in all the object is hidden, not destroyed.
        engine::Sequence seq = engine::Tweens::NewSequence();
        seq.Append(engine::Tweens::Move(body, target, 0.3f));
        seq.Join(engine::Tweens::LookAt(body, target, 0.1f));
        seq.Append(engine::Tweens::Move(body, beyond, 0.7f));
        seq.Join(engine::Tweens::LookAt(body, beyond, 0.2f));
        seq.SetTarget(owner->gameObject());
        seq.OnComplete([object] {
            if (engine::SceneObject* o = object.Get()) o->SetActive(false);
        });
    });
}

void RegisterMonsterTasks() {
    // Under the namespace-qualified names: the runtime's own composites hold the plain ones
    // ("Parallel" among them).
    engine::TaskRegistry::Register<CanReleaseSkill>("Game.CanReleaseSkill");
    engine::TaskRegistry::Register<TryRelease>("Game.TryRelease");
    engine::TaskRegistry::Register<ReleaseSkill>("Game.ReleaseSkill");
    engine::TaskRegistry::Register<Parallel>("Game.Parallel");
    // With type exposed as a field, a tree can fix the idle kind; left at -1, OnStart takes the
    // argument.
    engine::TaskRegistry::Register<Idle>("Game.Idle").Field("type", &Idle::type);
    engine::TaskRegistry::Register<CheckPosition>("Game.CheckPosition");
    engine::TaskRegistry::Register<MoveToMissPoint>("Game.MoveToMissPoint");
    engine::TaskRegistry::Register<EscapeToPoint>("Game.EscapeToPoint");
    engine::TaskRegistry::Register<Empty>("Game.Empty");
}

}  // namespace Game
