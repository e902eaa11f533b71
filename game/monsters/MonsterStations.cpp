// Monster: the flag set, the fight state, the move style, the target and the values derived
// from them.
#include "engine/animation/Animator.h"
#include "framework/actor/AnimatorCtrl.h"
#include "framework/actor/SkillCtrl.h"
#include "game/monsters/IdleStyle.h"
#include "game/monsters/Monster.h"
#include "game/monsters/MonsterNarration.h"
#include "game/player/Player.h"

namespace Game {
namespace {

using S = MonsterStation;

// True when at least one of the bits is set, where ContainStation wants all of them. With Alarm
// and Wait held (9), asking for Alarm and Attack (5) is true here and false there.
bool Any(MonsterStation set, MonsterStation bits) { return static_cast<int32_t>(set & bits) != 0; }

}  // namespace

// None is contained in every set, so AddStation(None) returns false.
bool Monster::ContainStation(MonsterStation s) const { return (_station & s) == s; }

bool Monster::AddStation(MonsterStation s) {
    // A combination that is only partly held passes this test; the lacking flags are added and
    // reported as one change.
    if (ContainStation(s)) return false;
    _station = _station | s;
    Changed("添加状态{0}", static_cast<int32_t>(s));
    return true;
}

bool Monster::RemoveStation(MonsterStation s) {
    // A combination is removed only when all of it is held. With Attack alone held, removing
    // Attack and Wait together changes nothing.
    if (!ContainStation(s)) return false;
    _station = _station & ~s;
    Changed("移除状态{0}", static_cast<int32_t>(s));
    return true;
}

bool Monster::SwitchStation(MonsterStation s) {
    if (_station == s) return false;
    // Replaces the whole set, so every other flag held until now is dropped.
    _station = s;
    Changed("切换状态{0}", static_cast<int32_t>(s));
    return true;
}

void Monster::Changed(std::string_view format, int32_t value) {
    // Callers store the new value first, so listeners already read the changed state. The event
    // carries no argument and also fires for fight state, move style and target.
    m_onSwitchStation.Invoke();
    Module::LogFormat(*this, format, value);
}

bool Monster::SwitchFightState(FightState state) {
    if (_fightState == state) return false;
    // Stored before SwitchTarget, whose listeners may ask for the fight state.
    _fightState = state;
    Module::AnimatorCtrl* anim = animatorCtrl();
    if (state == FightState::Fight) {
        Player* player = Player::player();
        // The alarm needs a real change of target, so it does not start when there is no player
        // and no target was held. Leaving the fight clears the target, which lets the next fight
        // alarm again.
        if (SwitchTarget(player)) Alarm();
        if (anim) anim->SetFloat("fightState", 1, 0.2f);
    } else {
        SwitchTarget(nullptr);
        // Alert leaves the animator value alone: coming from Fight it stays on its way to 1, and
        // only Normal sends it to 0.
        if (state == FightState::Normal && anim) anim->SetFloat("fightState", 0, 0.2f);
    }
    Changed("切换战斗状态{0}", static_cast<int32_t>(state));
    MonsterNarration::Line("monster {0}: fight state {1}", logName(), Module::EnumToString(state));
    return true;
}

bool Monster::SwitchMoveStyle(MoveStyle style) {
    if (!isAlive() || _moveStyle == style) return false;
    _moveStyle = style;
    if (Module::AnimatorCtrl* anim = animatorCtrl()) anim->SetFloat("moveStyle", static_cast<float>(style), 0.2f);
    if (style != MoveStyle::None) {
        if (IdleStyle* idle = idleStyle.Get()) idle->BreakFree();
    }
    Changed("切换移动方式{0}", static_cast<int32_t>(style));
    return true;
}

bool Monster::SwitchTarget(Module::ITarget* tar) {
    // Compares by pointer, so naming the same target again raises no event.
    if (_target == tar) return false;
    _target = tar;
    onSwitchTarget.Invoke(tar);
    m_onSwitchStation.Invoke();
    return true;
}

bool Monster::isAlive() const { return _initStation == Module::InitStation::Normal && gameObject() != nullptr; }

bool Monster::canReleaseSkill() const {
    // Wait, CheckLook and the walking flags do not block a skill.
    return isAlive() && _fightState == FightState::Fight &&
           !Any(_station, S::Alarm | S::Attack | S::Paralysis | S::TimeLine | S::Roar | S::HitParalysis);
}

bool Monster::isParalysis() const { return Any(_station, S::Paralysis | S::HitParalysis); }

bool Monster::canAddParalysis() const { return isAlive() && !isParalysis(); }

bool Monster::canHear() const {
    // Hearing stops in a fight, while canSee goes on through it.
    return isAlive() && !Any(_station, S::Paralysis | S::TimeLine | S::HitParalysis) && _fightState != FightState::Fight;
}

bool Monster::canSee() const { return isAlive() && !Any(_station, S::Paralysis | S::HitParalysis | S::TimeLine); }

bool Monster::canHurt() const { return isAlive() && !ContainStation(S::TimeLine); }

bool Monster::canExc() const { return isAlive() && !ContainStation(S::TimeLine); }

bool Monster::canAss() { return isAlive() && !ContainStation(S::TimeLine); }

bool Monster::canParalysis() const {
    // Needs a level, its data row and a paralysis time other than 0; the tests run in this order
    // so that no null is read.
    return _currentLevel && _currentLevel->dbData && std::abs(_currentLevel->dbData->paralysisTime) > 0.001f;
}

float Monster::moveSpeed() const {
    if (!isAlive() || _moveStyle == MoveStyle::None || _initStation != Module::InitStation::Normal) return 0;
    // Escape, Paraller and ResetToBorn are not listed because the monster walks during them.
    if (Any(_station, S::Alarm | S::Attack | S::Wait | S::Paralysis | S::TimeLine | S::Roar | S::CheckLook | S::HitParalysis)) return 0;
    return _currentLevel ? _currentLevel->attribute.moveSpeed : 0;
}

float Monster::rotateSpeed() const {
    // A monster that may not move may not turn either. Otherwise a full rate of 120 becomes 60 in
    // Normal and stays 120 in Alert and Fight.
    if (moveSpeed() == 0 || !_currentLevel) return 0;
    const float full = _currentLevel->attribute.rotateSpeed;
    return _fightState == FightState::Normal ? full * 0.5f : full;
}

float Monster::stopMoveDistance() const {
    // An active skill decides first. Next, cut-scenes and the walk back to the spawn point use 0
    // to reach the exact spot; otherwise the agent's radius applies, or 0 without an agent.
    if (Module::SkillCtrl* skills = skillCtrl(); skills && skills->currActive()) {
        return ActiveSkillStopDistance(*skills->currActive());
    }
    if (Any(_station, S::TimeLine | S::ResetToBorn)) return 0;
    const engine::NavMeshAgent* agent = _navmesh.Get();
    return agent ? agent->radius : 0;
}

float Monster::ActiveSkillStopDistance(Module::IActiveSkill&) const { return 0; }

engine::Vector3 Monster::progressPos() const {
    if (const engine::Transform* p = progressPoint.Get()) return p->position();
    return transform()->position();
}

}  // namespace Game
