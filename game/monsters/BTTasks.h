#pragma once
// The game's behaviour-tree tasks: BTAction and BTCondition reach their tree's owner as a
// Monster; the nine leaves below are what the monsters' tree assets are made of. A task's
// pending callbacks (arrivals, wait ends, look-around ends) reach it only while it is started
// and its tree still runs, so a tree switched mid-wait never hears them.
#include <cstdint>
#include <memory>

#include "engine/math/Vector3.h"
#include "framework/actor/AgentAction.h"
#include "framework/actor/AgentBehaviorTree.h"

namespace Game {

class Monster;

// Whether a callback made by a task may still act: the task is started and its tree runs.
class TaskRun {
public:
    // A new run of the task on `monster`'s current tree.
    void Begin(Monster* monster);
    // The run ends: its callbacks are dropped.
    void End() { alive.reset(); }
    // What a callback keeps.
    struct Token {
        std::weak_ptr<bool> alive;
        std::weak_ptr<Module::AgentBehaviorTree> tree;
        Monster* monster = nullptr;
        // The run still goes on.
        bool Live() const;
    };
    Token token() const { return {alive, tree, monster}; }

private:
    std::shared_ptr<bool> alive;
    std::weak_ptr<Module::AgentBehaviorTree> tree;
    Monster* monster = nullptr;
};

// Base of the game's actions.
class BTAction : public Module::AgentAction {
public:
    // The tree's owner as a monster (null on another owner).
    Monster* monster() const;

protected:
    TaskRun run;
};

// Base of the game's conditions.
class BTCondition : public Module::AgentConditional {
public:
    Monster* monster() const;
};

// Success when the skill controller can release its ready skill now.
class CanReleaseSkill : public BTCondition {
public:
    engine::TaskStatus OnUpdate() override;
};

// Works toward the ready skill's readiness; success once it is ready.
class TryRelease : public BTAction {
public:
    engine::TaskStatus OnUpdate() override;
};

// Releases the ready skill; success at its end, failure when the release is refused.
class ReleaseSkill : public BTAction {
public:
    engine::TaskStatus status = engine::TaskStatus::Running;
    void OnStart() override;
    engine::TaskStatus OnUpdate() override { return status; }
    void OnEnd() override { run.End(); }
};

// Patrols for ever: to the next point, wait, again.
class Parallel : public BTAction {
public:
    int32_t index = 1;
    void OnStart() override;
    engine::TaskStatus OnUpdate() override { return engine::TaskStatus::Running; }
    void OnEnd() override { run.End(); }

private:
    void NextLeg();
};

// Leaves the patrol and stands; its kind is `type`, or the tree's argument 0 (read once).
class Idle : public BTAction {
public:
    int32_t type = -1;
    void OnStart() override;
    engine::TaskStatus OnUpdate() override { return engine::TaskStatus::Success; }
};

// Looks around at the point of argument 0; success once walked back to the spawn point.
class CheckPosition : public BTAction {
public:
    engine::TaskStatus status = engine::TaskStatus::Running;
    engine::Vector3 target;
    void OnStart() override;
    engine::TaskStatus OnUpdate() override { return status; }
    void OnEnd() override { run.End(); }
};

// Walks to the remembered player position; success on arrival.
class MoveToMissPoint : public BTAction {
public:
    engine::TaskStatus status = engine::TaskStatus::Running;
    void OnStart() override;
    engine::TaskStatus OnUpdate() override;
    void OnEnd() override { run.End(); }
};

// Runs to the nearest escape point and vanishes there; success at once.
class EscapeToPoint : public BTAction {
public:
    void OnStart() override;
    engine::TaskStatus OnUpdate() override { return engine::TaskStatus::Success; }
};

// Always running.
class Empty : public BTAction {
public:
    engine::TaskStatus OnUpdate() override { return engine::TaskStatus::Running; }
};

// Registers the nine tasks by their qualified names, "Game.Parallel" ... (start-up).
void RegisterMonsterTasks();

}  // namespace Game
