/*
 * Turns noise or prolonged sight of the player into flight: the hearing hook and the per-frame
 * sight timer both end in Escape.
 */
#include "game/monsters/EscapeMonster.h"

#include "framework/actor/AnimatorCtrl.h"
#include "framework/actor/AudioCtrl.h"
#include "framework/actor/BehaviorCtrl.h"
#include "framework/actor/NavMoveCtrl.h"
#include "framework/time/TimeHelper.h"
#include "game/monsters/IdleStyle.h"
#include "game/monsters/KindEvents.h"

namespace Game {

void EscapeMonster::AddCtrl() {
    ctrlList.Add(std::make_unique<Module::AnimatorCtrl>(*this));
    ctrlList.Add(std::make_unique<Module::AudioCtrl>(*this));
    // With notNav set navMoveCtrl() finds nothing, so users of it must test for null.
    if (!notNav) ctrlList.Add(std::make_unique<Module::NavMoveCtrl>(*this));
    ctrlList.Add(std::make_unique<Module::BehaviorCtrl>(*this));
}

void EscapeMonster::OnHearTarget(engine::Vector3, const Module::AgentHear::Args&) { Escape(); }

void EscapeMonster::Update() {
    Monster::Update();
    if (isSeePlayer()) {
        seePlayerTime += Module::TimeHelper::deltaTime();
        if (seePlayerTime >= seePlayerEscape) Escape();
    } else {
        // One frame out of sight restarts the count: 2 seconds seen, a gap, then the full
        // seePlayerEscape again.
        seePlayerTime = 0;
    }
}

void EscapeMonster::Escape() {
    if (Module::BehaviorCtrl* behavior = behaviorCtrl()) behavior->SwitchBehavior("Escape", Module::BehaviorArgs{});
    if (idleStyle) idleStyle->BreakFree();
    // Later calls switch the tree again, but the event is raised just once.
    if (!isEscape) {
        isEscape = true;
        KindEvents::onEscape().Invoke(*this);
    }
}

}  // namespace Game
