/*
 * Decides each frame whether the monster notices, chases or loses the player. Update runs the base
 * step and then Perceive, which weighs two opposed timers, seconds seen and seconds missed, and
 * calls Chase or LosePlayer when one reaches its limit. Both switch the fight state first and
 * change the behaviour only if the switch was accepted. Hearing enters through OnHearTarget and
 * can start the same chase without sight, which is why SwitchFightState sets the timers too.
 */
#include "game/monsters/AttackMonster.h"

#include <algorithm>
#include <any>
#include <string>

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "framework/actor/AnimatorCtrl.h"
#include "framework/actor/AudioCtrl.h"
#include "framework/actor/BehaviorCtrl.h"
#include "framework/actor/BuffCtrl.h"
#include "framework/actor/NavMoveCtrl.h"
#include "framework/actor/SkillCtrl.h"
#include "game/level/MaskLayer.h"
#include "game/monsters/MonsterCtrl.h"
#include "game/monsters/ParalysisCtrl.h"
#include "game/player/Player.h"
#include "game/player/PlayerArgConfig.h"

namespace Game {
namespace {

constexpr float kAlarmTick = 0.2f;

// The hearing argument as text (a text or a C string), else empty.
std::string ArgText(const Module::AgentHear::Args& args) {
    if (args.empty()) return {};
    // The pointer form of any_cast gives null for another type instead of throwing, and matches
    // the exact type only.
    if (const auto* s = std::any_cast<std::string>(&args[0])) return *s;
    if (const auto* c = std::any_cast<const char*>(&args[0])) return *c ? std::string(*c) : std::string();
    return {};
}

}  // namespace

void AttackMonster::AddCtrl() {
    ctrlList.Add(std::make_unique<Module::AnimatorCtrl>(*this));
    ctrlList.Add(std::make_unique<Module::AudioCtrl>(*this));
    if (!notNav) ctrlList.Add(std::make_unique<Module::NavMoveCtrl>(*this));
    ctrlList.Add(std::make_unique<Module::BehaviorCtrl>(*this));
    ctrlList.Add(std::make_unique<Module::SkillCtrl>(*this));
    ctrlList.Add(std::make_unique<ParalysisCtrl>(*this));
    ctrlList.Add(std::make_unique<Module::BuffCtrl>(*this));
}

float AttackMonster::seePlayerFightTime() const { return toPlayerDistance <= 5 ? 0.1f : 1.0f; }

// The timers are set before the base decides on the switch. Fight begins with a full sight timer
// and no missed time, so a monster that only heard the player has the whole missPlayerDelayTime, 5
// s by default, before the missed time runs out.
bool AttackMonster::SwitchFightState(FightState state) {
    if (state == FightState::Fight) {
        _seePlayerTime = seePlayerFightTime();
        _missPlayerTime = 0;
    } else if (state == FightState::Normal) {
        _seePlayerTime = 0;
        _missPlayerTime = missPlayerDelayTime;
    }
    return Monster::SwitchFightState(state);
}

void AttackMonster::Chase() {
    if (!SwitchFightState(FightState::Fight)) return;
    RemoveStation(MonsterStation::Paraller);
    RemoveStation(MonsterStation::Wait);
    StopCheck();
    if (Module::BehaviorCtrl* bt = behaviorCtrl()) bt->SwitchBehavior("Chase", {});
}

// An attack in progress holds the loss back; Perceive calls again each frame while the player
// stays lost, so it goes through once the attack is over.
void AttackMonster::LosePlayer() {
    if (_fightState != FightState::Fight || ContainStation(MonsterStation::Attack)) return;
    if (!SwitchFightState(FightState::Alert)) return;
    _seePlayerTime = 0;
    // After a loss through stealth the timer may still be low, and Perceive would then drop Alert
    // back to Normal on the next unseen frame.
    _missPlayerTime = missPlayerDelayTime;
    if (Module::BehaviorCtrl* bt = behaviorCtrl()) bt->SwitchBehavior("CheckTarget", {memeryPosition});
}

void AttackMonster::OnHearTarget(engine::Vector3 point, const Module::AgentHear::Args& args) {
    if (!canHear()) return;
    const std::string what = ArgText(args);
    if (what == "Chase") {
        Chase();
    } else if (what == "Check") {
        if (Module::BehaviorCtrl* bt = behaviorCtrl()) bt->SwitchBehavior("CheckTarget", {point});
        LookAtPoint(point);
    } else if (what == "yuandiCheck") {
        if (Module::BehaviorCtrl* bt = behaviorCtrl()) bt->SwitchBehavior("CheckTarget", {transform()->position()});
    }
}

bool AttackMonster::canAss() {
    if (ContainStation(MonsterStation::TimeLine)) return false;
    if (_fightState == FightState::Fight && !ContainStation(MonsterStation::Paralysis)) return false;
    Player* player = Player::player();
    if (!player) return false;
    const engine::Vector3 own = transform()->position();
    // The player must be behind: a dot product of 0 or more means beside or in front.
    if (engine::Vector3::Dot(transform()->forward(), player->transform()->position() - own) >= 0) return false;
    if (!canExc()) return false;
    const PlayerArgConfig* config = player->playerArgConfig.get();
    const float assDistance = config ? config->assDistance : 0;
    const float assAngle = config ? config->assAngle : 0;
    const float reach = assDistance * 1.5f;
    if (toPlayerDistance > reach) return false;
    if (toPlayerAnger > assAngle) return false;
    const engine::Transform* from = assPoint.Get();
    const engine::Transform* to = player->cameraRoot.Get();
    if (!from || !to) return false;
    engine::RaycastHit hit;
    const engine::Vector3 origin = from->position();
    // The first thing hit on the way to the camera root must be on the player's layer, so a
    // blocker in between refuses the kill. With assDistance 2, the ray and the distance test both
    // reach 3.
    if (!engine::Physics::Raycast(origin, (to->position() - origin).normalized(), hit, reach,
                                  static_cast<uint32_t>(MaskLayer::LookPointBlock()))) {
        return false;
    }
    const engine::SceneObject* hitObject = hit.collider ? hit.collider->gameObject() : nullptr;
    return hitObject && hitObject->layer() == MaskLayer::Playerlayer();
}

void AttackMonster::Update() {
    Monster::Update();
    if (isAlive()) Perceive();
}

void AttackMonster::Perceive() {
    const float dt = GetDelatime(false);
    Player* player = Player::player();
    senserTime += dt;
    if (senserTime >= kAlarmTick) {
        // Subtracting keeps the remainder: a 0.25 s frame fires once and leaves 0.05 towards the
        // next tick.
        senserTime -= kAlarmTick;
        if (_fightState == FightState::Fight && !isTired && player && _currentLevel && _currentLevel->dbData) {
            if (MonsterCtrl* monsters = MonsterCtrl::Current()) {
                monsters->TrySensorMonster(ear.Get(), _currentLevel->dbData->roarRange);
            }
        }
    }
    if (!player || !canSee()) return;
    if (!isSeePlayer() || isTired) {
        // Paralysis freezes the count, so time spent paralysed does not use up the chase.
        if (!isParalysis()) _missPlayerTime = std::clamp(_missPlayerTime + dt, 0.0f, missPlayerDelayTime + 1);
        if (_missPlayerTime >= missPlayerDelayTime || player->ContainStation(Player::Station::Stealth)) {
            LosePlayer();
        } else {
            // Until the limit the remembered point still follows the unseen player, so CheckTarget
            // later gets the place he had near the end of that time.
            memeryPosition = player->transform()->position();
            if (_fightState == FightState::Alert) SwitchFightState(FightState::Normal);
        }
        _seePlayerTime = 0;
        return;
    }
    _missPlayerTime = 0;
    _seePlayerTime = std::clamp(_seePlayerTime + dt, 0.0f, seePlayerFightTime() + 1);
    if (_fightState == FightState::Normal) SwitchFightState(FightState::Alert);
    if (_seePlayerTime >= seePlayerFightTime()) {
        if (_fightState == FightState::Alert) Chase();
        memeryPosition = player->transform()->position();
    }
}

}  // namespace Game
