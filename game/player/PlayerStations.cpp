// The player's state flags: the two rule lists, the side effects, the masks and the running
// switch.
#include <fmt/format.h>

#include <span>

#include "engine/core/Camera.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/tween/Tweens.h"
#include "framework/audio/AudioPlay.h"
#include "framework/core/ObjectKey.h"
#include "framework/time/Async.h"
#include "game/player/Player.h"
#include "game/player/Weapon.h"

namespace Game {
namespace {

using S = PlayerStation;

// Removal cascades deeper than this are refused: the rule lists are meant to be acyclic, and the
// loader drops the cycles it sees; this keeps a list built in code from recursing without end.
constexpr int32_t kMaxRemoveDepth = 32;

// Story is not in this mask: cut-scenes hold the player through inTimeline instead.
constexpr int32_t kHoldMask = Bits(S::Ass) | Bits(S::Excute) | Bits(S::Death);              // 0x260
constexpr int32_t kNoAimMask = Bits(S::Reloading) | Bits(S::WeaponChanging) | Bits(S::BowReloading);  // 0x4110
constexpr int32_t kNoRunMask = Bits(S::Crouch) | Bits(S::Weak);                              // 0x802

const Module::ObjectKey& TiredKey() {
    // Built once; the tag set on the tired loop and the test that stops it must use the same key.
    static const Module::ObjectKey key = Module::ObjectKey::FromText(Player::TiredAudioId);
    return key;
}

// One pass of the stealth screen effect; each row is (entry 0, entry 1, entry 2) with -1 for
// "unchanged", applied at its time from the start.
struct FeatureStep {
    float at;
    int8_t e0, e1, e2;
};
// Features 0 and 2 take turns, giving a flicker, and the last row leaves 0 off with 1 and 2 on.
constexpr FeatureStep kStealthOn[] = {{0, 0, 1, 1}, {0.2f, 1, -1, 0}, {0.3f, 0, -1, 1}, {0.4f, 1, -1, 0}, {0.5f, 0, -1, 1}};
// The last row ends with 0 on and 1 and 2 off, the same state ResetFeatures sets.
constexpr FeatureStep kStealthOff[] = {{0, 1, -1, 0}, {0.2f, 0, -1, 1}, {0.3f, 1, -1, 0}, {0.4f, 0, -1, 1}, {0.5f, 1, 0, 0}};

// Takes a plain function and a key instead of a Player, so the routine holds no pointer to the
// player between its waits.
engine::Routine StealthView(bool on, Module::ObjectKey owner, void (*set)(int32_t, bool)) {
    float now = 0;
    for (const FeatureStep& step : on ? std::span(kStealthOn) : std::span(kStealthOff)) {
        if (step.at > now) {
            // Rows hold times from the start, so only the difference is waited: from 0.2 to 0.3
            // that is 0.1 second.
            co_await Module::Async::WaitforSecondsRealTime(step.at - now, owner);
            now = step.at;
        }
        // Entry 1 before entry 2 before entry 0, as the passes switch them.
        if (step.e1 >= 0) set(1, step.e1 != 0);
        if (step.e2 >= 0) set(2, step.e2 != 0);
        if (step.e0 >= 0) set(0, step.e0 != 0);
    }
}

}  // namespace

// The flags this one rejects are removed before its own side effect, so the field of view is
// worked out from what remains. The bit is set after the side effect and before onAddStation, so
// listeners already see it. A flag already held, or any flag once dead, changes nothing and
// returns false.
bool Player::AddStation(Station s) {
    if (ContainStation(s) || ContainStation(S::Death)) return false;
    if (const PlayerStationConfig* rule = args().GetRejectStation(s))
        for (Station out : rule->outStations) RemoveStation(out);
    OnAddSideEffect(s);
    m_station |= Bits(s);
    onAddStation(s);
    return true;
}

// The flags listed under s go first, and they go even when s itself is not set; the return value
// speaks for s alone. The depth counter allows 32 nested levels, and a deeper call is refused with
// an error.
bool Player::RemoveStation(Station s) {
    if (m_removeDepth >= kMaxRemoveDepth) {
        engine::Log::Error(fmt::format("Player: the removal of {} cascades deeper than {} rules; refused", Module::EnumToString(s),
                                       kMaxRemoveDepth));
        return false;
    }
    if (const PlayerStationConfig* rule = args().GetBaseStation(s)) {
        ++m_removeDepth;
        try {
            for (Station out : rule->outStations) RemoveStation(out);
        } catch (...) {
            // A callback run by a nested removal may throw; without this step the counter would
            // stay raised and later removals would be refused too early.
            --m_removeDepth;
            throw;
        }
        --m_removeDepth;
    }
    if (!ContainStation(s)) return false;
    OnRemoveSideEffect(s);
    m_station &= ~Bits(s);
    onRemoveStation(s);
    return true;
}

// Running wins over aiming: bits 4097, Running with Aim, give RunFov.
float Player::FovFor(int32_t bits) {
    if ((bits & Bits(S::Running)) != 0) return RunFov;
    if ((bits & Bits(S::Aim)) != 0) return AimFov;
    return RestFov;
}

void Player::OnAddSideEffect(Station s) {
    switch (s) {
        case S::Aim:
            isAim = true;
            // The bit of s is not in m_station yet, so it is added for the lookup.
            DoEvCamFov(FovFor(m_station | Bits(s)), 0.2f);
            Module::AudioPlay::PlayOneShot("xiadun3", transform()->position());
            break;
        case S::Death:
            if (fireBuffClock) fireBuffClock->Stop();
            break;
        case S::Weak:
            if (auto tired = Module::AudioPlay::Play("tired", transform().Get()))
                tired->SetID(TiredKey(), TiredAudioId).SetLoop(true);
            break;
        case S::Running:
            DoEvCamFov(FovFor(m_station | Bits(s)), 0.2f);
            break;
        case S::Stealth:
            StartStealthView(true);
            break;
        default:
            break;
    }
}

void Player::OnRemoveSideEffect(Station s) {
    switch (s) {
        case S::Aim:
            isAim = false;
            // The bit is still set at this point, so it is masked out; dropping Aim while Running
            // stays keeps RunFov.
            DoEvCamFov(FovFor(m_station & ~Bits(s)), 0.2f);
            Module::AudioPlay::PlayOneShot("xiadun4", transform()->position());
            break;
        case S::Weak:
            Module::AudioPlay::StopAudio([](const Module::AudioPlay& a) { return a.ID() == TiredKey(); });
            break;
        case S::Running:
            DoEvCamFov(FovFor(m_station & ~Bits(s)), 0.2f);
            // A rule took the running away (exhausted, crouched): the request ends with it.
            if (isRun) {
                // IsRun(false) clears isRun before it removes the flag, so this branch is for a
                // run ended by something else.
                isRun = false;
                if (Weapon* weapon = currentWeapon.Get()) weapon->SetRunStation(false);
            }
            break;
        case S::Stealth:
            StartStealthView(false);
            break;
        default:
            break;
    }
}

bool Player::NotMove() const { return impactMove || (m_station & kHoldMask) != 0 || inTimeline; }

// Knock-back is left out: a pushed player cannot walk but can still look around.
bool Player::NotRotate() const { return (m_station & kHoldMask) != 0 || inTimeline; }

bool Player::NotChangeAim() const { return (m_station & kNoAimMask) != 0; }

bool Player::NotRun() const {
    const auto& teaching = hooks().runTeachingWaiting;
    // An unset hook counts as no teaching step waiting.
    return (m_station & kNoRunMask) != 0 || !canStand || isSquat || (teaching && teaching());
}

void Player::IsRun(bool value) {
    isRun = value;
    if (value) {
        if (ContainStation(S::Aim))
            if (Weapon* weapon = currentWeapon.Get()) weapon->ChangeNoAim();
        AddStation(S::Running);
    } else {
        RemoveStation(S::Running);
    }
    if (Weapon* weapon = currentWeapon.Get()) weapon->SetRunStation(isRun);
}

void Player::DoEvCamFov(float target, float time) {
    // Two live tweens would both write fieldOfView, so the old one stops where it is and the new
    // one starts from there.
    if (fovTween.IsActive()) fovTween.Kill(false);
    engine::Camera* eye = evCamera();
    if (!eye) return;
    const engine::Ref<engine::Camera> ref(eye);
    fovTween = engine::Tweens::To([ref] { return ref ? ref->fieldOfView : 0.0f; },
                                  [ref](float v) {
                                      if (engine::Camera* c = ref.Get()) c->fieldOfView = v;
                                  },
                                  target, time)
                   .SetId(gameObject()->Id())
                   .SetTarget(eye)
                   .SetIgnoreTimeScale(true);
}

void Player::StartStealthView(bool on) { StealthView(on, Module::ObjectKey(gameObject()), &Player::SetFeatures); }

void Player::SetFeatures(int32_t entry, bool on) {
    const auto& source = hooks().renderData;
    const std::shared_ptr<engine::RendererData> data = source ? source() : nullptr;
    // Renderer data with fewer features is accepted; the entries it lacks are skipped.
    if (!data || entry >= static_cast<int32_t>(data->rendererFeatures.size())) return;
    data->rendererFeatures[static_cast<size_t>(entry)].isActive = on;
}

void Player::ResetFeatures() {
    SetFeatures(0, true);
    SetFeatures(2, false);
    SetFeatures(1, false);
}

}  // namespace Game
