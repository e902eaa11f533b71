/*
 * Runs the skills that are fired through the gloves. A press stores the gloves and the player and
 * starts an animation; later Event calls take the cost and start the effect. SimpleGiftSkill fixes
 * that order and its kinds supply OnStartSkill, with a clock undoing the effects that last.
 * RocketBoxing goes its own way: GiftUpdate counts charge levels while the button is held, release
 * plays the punch, and events open and close the window in which HitCheck looks for a target.
 */
#include "game/player/GiftSkill.h"

#include <cmath>
#include <utility>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/core/Camera.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "framework/audio/AudioPlay.h"
#include "framework/events/EventCenter.h"
#include "framework/time/TimeHelper.h"
#include "game/level/EventKey.h"
#include "game/level/MaskLayer.h"
#include "game/monsters/IParalysis.h"
#include "game/monsters/Monster.h"
#include "game/monsters/MonsterCtrl.h"
#include "game/player/Player.h"
#include "game/player/PlayerCtrl.h"
#include "game/player/WeaponGloves.h"

namespace Game {
namespace {

using S = PlayerStation;
constexpr auto EnergyTip = static_cast<TextTipType>(1);

std::shared_ptr<Module::Clock> RealTimer(float seconds) {
    // The clock is restarted at each use, hence no auto-kill. If it followed the time scale,
    // TimeControl would stretch its own duration: 5 seconds at scale 0.2 would last 25 real ones.
    auto clock = Module::Clock::Create(seconds);
    clock->SetAutoKill(false);
    // Real seconds that stand still while the game is paused.
    clock->SetIgnoreTimescale(true);
    clock->SetIgnorePause(false);
    return clock;
}

void PlayAt(WeaponGloves* gloves, std::string_view name) {
    if (gloves && !name.empty()) gloves->PlayAudio(name, gloves->transform()->position());
}

}  // namespace

// ---- base ----

GiftSkill::GiftSkill(std::shared_ptr<const Module::GiftData> data, std::shared_ptr<const Module::GiftSaveData> save, int32_t emission)
    : Gift(std::move(data), std::move(save)), emissionID(emission) {
    if (!dbData) return;
    expendType = dbData->expendType;
    expend = static_cast<float>(dbData->expend);
    giftName = static_cast<GiftName>(dbData->ID);
}

void GiftSkill::AttackBtnDown(WeaponGloves* weapon, Player* p) {
    // Refreshed on each press. CanExpend, Expend and the event handlers read these two, so
    // overrides call this first.
    gloves = engine::Ref<WeaponGloves>(weapon);
    player = engine::Ref<Player>(p);
}

bool GiftSkill::CanExpend() const {
    const Player* p = player.Get();
    if (!p) return false;
    // An expendType of 0 draws on strength, anything else on energy. Having exactly the cost is
    // enough: 30 against 30 passes.
    return (expendType != 0 ? p->energy : p->strength) >= expend;
}

void GiftSkill::Expend() {
    Player* p = player.Get();
    if (!p) return;
    if (expendType != 0) {
        p->ChangeEnergy(-expend);
    } else {
        p->ChangeStrength(-expend);
    }
}

// ---- the simple kinds ----

SimpleGiftSkill::SimpleGiftSkill(std::shared_ptr<const Module::GiftData> data, std::shared_ptr<const Module::GiftSaveData> save,
                                 int32_t emission, std::string state, std::string audio)
    : GiftSkill(std::move(data), std::move(save), emission), m_state(std::move(state)), m_audio(std::move(audio)) {}

void SimpleGiftSkill::AttackBtnDown(WeaponGloves* weapon, Player* p) {
    GiftSkill::AttackBtnDown(weapon, p);
    // The press only tests the cost; Expend takes it at StartSkill. A press whose start event does
    // not arrive costs nothing.
    if (!CanExpend()) {
        Module::EventCenter::Dispatch(EventKey::ShowTextTip, EnergyTip);
        return;
    }
    if (!weapon) return;
    weapon->GiftStart();
    if (engine::Animator* animator = weapon->animator.Get()) animator->CrossFadeInFixedTime(m_state, 0);
    PlayAt(weapon, m_audio);
}

void SimpleGiftSkill::Event(std::string_view e) {
    if (e == StartSkill) {
        // Paid before the effect, so the effect acts on a player already charged for it.
        Expend();
        OnStartSkill();
    } else if (e == AnimCompleteEvent) {
        if (WeaponGloves* g = gloves.Get()) g->AnimComplete();
    }
}

QuickRecover::QuickRecover(std::shared_ptr<const Module::GiftData> data, std::shared_ptr<const Module::GiftSaveData> save)
    : SimpleGiftSkill(std::move(data), std::move(save), 2, "Recover", "skill_add_xue") {}

void QuickRecover::OnStartSkill() {
    if (Player* p = player.Get()) p->ChangeHp(arg1());
}

TimeControl::TimeControl(std::shared_ptr<const Module::GiftData> data, std::shared_ptr<const Module::GiftSaveData> save)
    : SimpleGiftSkill(std::move(data), std::move(save), 3, "TimeCtrl", "skill_time_free") {}

TimeControl::~TimeControl() {
    // The completion handler captures this, so the clock must not fire once the skill is gone.
    if (m_timer) m_timer->Stop();
}

void TimeControl::OnStartSkill() {
    Module::TimeHelper::SetTimeScale(arg1());
    if (Player* p = player.Get()) p->AddStation(S::TimeCtrl);
    // The handler is added only when the clock is created; adding it at each use would run it
    // several times per completion.
    if (!m_timer) {
        m_timer = RealTimer(arg2());
        m_timer->onComplete.Add([this] {
            Module::TimeHelper::SetTimeScale(1);
            if (Player* p = player.Get()) p->RemoveStation(S::TimeCtrl);
        });
    }
    // A use during a running effect starts the duration over instead of adding to it: 5 seconds,
    // used again after 3, end at second 8.
    m_timer->SetTargetTime(arg2());
    m_timer->Restart();
}

void TimeControl::ExitBattle() {
    if (m_timer) m_timer->Stop();
    // The next use finds no clock and builds a new one with its handler.
    m_timer.reset();
}

Stealth::Stealth(std::shared_ptr<const Module::GiftData> data, std::shared_ptr<const Module::GiftSaveData> save)
    : SimpleGiftSkill(std::move(data), std::move(save), 0, "Stealth", "skill_yinshen") {}

Stealth::~Stealth() {
    if (m_timer) m_timer->Stop();
}

void Stealth::OnStartSkill() {
    if (Player* p = player.Get()) p->AddStation(S::Stealth);
    if (!m_timer) {
        // Here arg1 is the duration, whereas TimeControl takes the time scale from arg1 and the
        // duration from arg2.
        m_timer = RealTimer(arg1());
        m_timer->onComplete.Add([this] {
            if (Player* p = player.Get()) p->RemoveStation(S::Stealth);
        });
    }
    m_timer->SetTargetTime(arg1());
    m_timer->Restart();
}

void Stealth::ExitBattle() {
    if (m_timer) m_timer->Stop();
    m_timer.reset();
}

LightningPulse::LightningPulse(std::shared_ptr<const Module::GiftData> data, std::shared_ptr<const Module::GiftSaveData> save)
    : SimpleGiftSkill(std::move(data), std::move(save), 1, "Lightning", "skill_shandian") {}

// Strikes in two steps: first the living monsters in range, inside the cone and in sight, then
// whatever the aim ray hits if it can be paralysed.
void LightningPulse::OnStartSkill() {
    Player* p = player.Get();
    WeaponGloves* g = gloves.Get();
    if (!p) return;
    const float range = arg1();
    const float seconds = arg2();
    const engine::Vector3 at = p->transform()->position();
    const engine::Vector3 forward = p->transform()->forward();
    const engine::Transform* eyeRoot = p->cameraRoot.Get();
    const engine::Vector3 eye = eyeRoot ? eyeRoot->position() : p->CenterPostion();
    // Brings physics up to date with the transforms moved so far, so the rays below test current
    // positions.
    engine::Physics::SyncTransforms();
    std::vector<Monster*> struck;
    if (const MonsterCtrl* monsters = MonsterCtrl::Current()) {
        for (const engine::Ref<Monster>& ref : monsters->exitMonster) {
            Monster* m = ref.Get();
            if (!m || !m->isAlive()) continue;
            const engine::Vector3 to = m->transform()->position() - at;
            if (to.magnitude() > range) continue;
            // The angle is measured to either side of forward, so the whole cone is twice HalfCone
            // wide.
            if (engine::Vector3::Angle(forward, to) > HalfCone) continue;
            const engine::Transform* assPoint = m->assPoint.Get();
            const engine::Vector3 from = assPoint ? assPoint->position() : m->transform()->position();
            const engine::Vector3 line = eye - from;
            engine::RaycastHit hit;
            // Sight is tested from the monster towards the player's eye. A ray that hits nothing,
            // or hits the player's layer first, leaves the monster exposed. A line of almost no
            // length has no usable direction and counts as clear.
            const bool blocked = line.magnitude() > 1e-5f &&
                                 engine::Physics::Raycast(from, line.normalized(), hit, range, static_cast<uint32_t>(MaskLayer::MonsteShot())) &&
                                 !(hit.transform && hit.transform->gameObject()->layer() == MaskLayer::Playerlayer());
            if (!blocked) struck.push_back(m);
        }
    }
    // Struck after the search, so whatever Paralysis does to the monster list cannot disturb the
    // loop above.
    for (Monster* m : struck) m->Paralysis(seconds);
    engine::Camera* camera = p->evCamera();
    // Without a camera or gloves only the aimed step is dropped; the monsters above stay
    // paralysed.
    if (!camera || !g) return;
    const engine::Vector2 centre = g->FireRayPos();
    const engine::Ray ray = camera->ScreenPointToRay({centre.x, centre.y, 0});
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(ray, hit, range, static_cast<uint32_t>(MaskLayer::PlayerShot())) || !hit.transform) return;
    if (auto* stun = hit.transform->gameObject()->GetComponent<IParalysis>()) stun->Paralysis(seconds);
}

// ---- the charged punch ----

RocketBoxing::RocketBoxing(std::shared_ptr<const Module::GiftData> data, std::shared_ptr<const Module::GiftSaveData> save)
    : GiftSkill(std::move(data), std::move(save), 0) {}

RocketBoxing::~RocketBoxing() = default;

void RocketBoxing::ActivateGife() {
    Module::Delegate<>* frame = PlayerCtrl::entry().gameUpdate ? PlayerCtrl::entry().gameUpdate() : nullptr;
    // With no frame delegate to join, neither charging nor the hit check runs.
    if (!frame) return;
    m_update = frame->Subscribe([this] { GiftUpdate(); });
}

void RocketBoxing::ExitBattle() {
    m_update = {};
    attakCheck = false;
}

void RocketBoxing::AttackBtnDown(WeaponGloves* weapon, Player* p) {
    GiftSkill::AttackBtnDown(weapon, p);
    // Taken once at the press; the punch keeps this strength even if the player's state changes
    // before release.
    weakAttack = p && p->ContainStation(S::Weak);
    // -1 means held too briefly to charge, 0 means the charge pose with no level yet, and 1
    // upwards are the levels.
    chargeCount = -1;
    chargeAttack = weapon && weapon->maxChaegeCount > 0;
    if (chargeAttack) pressedTime = engine::Time::time();
}

void RocketBoxing::GiftUpdate() {
    // Stands before the charge guard because the punch lands after release, when chargeAttack is
    // already false.
    if (attakCheck && !Module::TimeHelper::isPause()) HitCheck();
    WeaponGloves* g = gloves.Get();
    if (!chargeAttack || !g) return;
    const float now = engine::Time::time();
    if (chargeCount == -1) {
        if (now - pressedTime > EnterChargeTime) {
            chargeCount = 0;
            // Restarts the measure, so the first level needs a full ChargeTime counted from
            // entering the pose.
            pressedTime = now;
            g->GiftStart();
            if (engine::Animator* animator = g->animator.Get()) animator->CrossFadeInFixedTime("ChargeAttack", 0);
        }
        return;
    }
    // Adds at most one level per frame. With a maximum of 3 the count goes 1, 2, 3 and then waits
    // there for the release.
    if (now - pressedTime > ChargeTime && chargeCount < g->maxChaegeCount) {
        ++chargeCount;
        pressedTime = now;
        if (engine::Animator* animator = g->animator.Get()) animator->SetTrigger("Shake");
        g->AddChargeCount(chargeCount);
        PlayAt(g, "xuli" + std::to_string(chargeCount));
    }
}

void RocketBoxing::AttackBtnUp(WeaponGloves* weapon) {
    (void)weapon;
    // Cleared first, so GiftUpdate adds no further level once the button is up.
    chargeAttack = false;
    PlayAttackAnim();
}

void RocketBoxing::PlayAttackAnim() {
    WeaponGloves* g = gloves.Get();
    if (!g) return;
    g->GiftStart();
    engine::Animator* animator = g->animator.Get();
    const float speed = g->weaponAttribute.shotInterval;
    // A weak punch plays at half speed: a shotInterval of 1.2 becomes 0.6.
    if (animator) animator->SetFloat("AttSpped", weakAttack ? speed / 2 : speed);
    // A weak punch is free; any other costs the same at every charge level.
    if (!weakAttack) Expend();
    // Covers both -1 and 0, so a release before the first level gives the plain punch even from
    // the charge pose.
    if (chargeCount <= 0) {
        if (animator) animator->CrossFadeInFixedTime("MeleeAttack", 0);
        Module::AudioPlay::Play(AttackAudio[0]);
    } else {
        if (animator) animator->SetTrigger("Attack");
        // Levels beyond the sound list use its last entry: with 4 sounds, level 5 plays index 3.
        // The count is positive here, so the cast cannot wrap.
        const size_t level = std::min<size_t>(static_cast<size_t>(chargeCount), AttackAudio.size() - 1);
        Module::AudioPlay::Play(AttackAudio[level]);
    }
}

bool RocketBoxing::HitCheck() {
    WeaponGloves* g = gloves.Get();
    if (!g) return false;
    // The offsets are tried in order and the first that finds a target ends the search. After a
    // miss the window stays open and the next frame tries again.
    for (const engine::Vector2& offset : CheckPos) {
        engine::RaycastHit hit;
        IHurtObject* hurt = g->PunchRay(offset, hit);
        if (!hurt) continue;
        // Closes the window before the hit is dealt, so one punch lands on one target only.
        attakCheck = false;
        g->PunchHit(hurt, hit, weakAttack ? 2.0f : 1.0f);
        return true;
    }
    return false;
}

void RocketBoxing::Event(std::string_view e) {
    if (e == StartSkill) {
        attakCheck = true;
    } else if (e == EndSkill) {
        attakCheck = false;
    } else if (e == AnimCompleteEvent) {
        // Closes the window as well, in case the animation completes without an EndSkill event.
        attakCheck = false;
        if (WeaponGloves* g = gloves.Get()) g->AnimComplete();
    }
}

}  // namespace Game
