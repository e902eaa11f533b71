/*
 * Holds the shared time state and applies it to the engine's time. Scale writes and delta reads
 * are both multiplied by the game speed, and the plain delta reads give 0 while paused. Pause
 * remembers the scale that Continue sets again, and both take the running scale animation along.
 * Separately, Update watches the date and raises the new-day event, while the keyed day and hour
 * checks keep their marks in the preference store.
 */
#include "framework/time/TimeHelper.h"

#include "engine/tween/Tweens.h"

#include <string>

#include "engine/core/Time.h"
#include "framework/core/ExtendUtil.h"
#include "framework/core/LocalFileMgr.h"

namespace Module {
namespace {

constexpr float kBaseFixedStep = 0.02f;

struct State {
    std::shared_ptr<ITimeScaleTween> timeTween;
    bool isPause = false;
    float gameSpeed = 1.0f;
    // Kept with the game speed divided out, ready to pass to SetTimeScale.
    float lastTimeScale = 1.0f;
    DateTime lastTime = DateTime::MinValue;
    Delegate<> onNewDay;
    TimeScaleTweenFactory tweenFactory;
    TimeHelper::AudioHooks audio;
};

State& S() {
    static State state;
    return state;
}

void Call(const std::function<void()>& hook) {
    if (hook) hook();
}

bool CheckMark(std::string_view prefix, std::string_view key, bool (*rule)(DateTime, DateTime)) {
    std::string mark(prefix);
    mark += key;
    const DateTime current = TimeHelper::now();
    // The mark moves only when the rule holds, so asking also uses up the answer: a repeat call
    // with the same key compares against the time just stored.
    if (!rule(current, LocalFileMgr::GetDateTime(mark))) return false;
    LocalFileMgr::SetDateTime(mark, current);
    return true;
}

}  // namespace

float TimeHelper::gameSpeed() { return S().gameSpeed; }
// The delta reads follow a new speed at once; the engine's scale and fixed step take it up at the
// next SetTimeScale.
void TimeHelper::SetGameSpeed(float speed) { S().gameSpeed = speed; }

float TimeHelper::timeScale() { return engine::Time::timeScale() * S().gameSpeed; }

void TimeHelper::SetTimeScale(float v) {
    // At a game speed of 2, a v of 1 gives the engine a fixed step of 0.01 and a scale of 2. The
    // game speed must not be 0, as it divides here.
    engine::Time::SetFixedDeltaTime(kBaseFixedStep * v / S().gameSpeed);
    engine::Time::SetTimeScale(S().gameSpeed * v);
    Call(S().audio.refreshTimeScaleSpeed);
}

namespace {

// The time-scale animation on the engine's tween facility, on unscaled time.
class EngineTimeScaleTween final : public ITimeScaleTween {
public:
    // The getter returns the given start value instead of reading the live scale. Ignoring the
    // time scale matters because the animation changes that very scale and would stall once it
    // reached 0.
    EngineTimeScaleTween(float from, float to, float duration, std::function<void(float)> setter)
        : tween_(engine::Tweens::To([from] { return from; }, std::move(setter), to, duration).SetIgnoreTimeScale()) {}
    bool IsActive() const override { return tween_.IsActive(); }
    bool IsPlaying() const override { return tween_.IsPlaying(); }
    void Kill() override { tween_.Kill(); }
    void Pause() override { tween_.Pause(); }
    void Play() override { tween_.Play(); }

private:
    engine::Tween tween_;
};

}  // namespace

std::shared_ptr<ITimeScaleTween> TimeHelper::SetTimeScale(float target, float time) {
    State& s = S();
    if (s.timeTween && s.timeTween->IsActive() && s.timeTween->IsPlaying()) s.timeTween->Kill();
    s.timeTween = TweenScale(timeScale(), target, time, [](float v) { SetTimeScale(v); });
    return s.timeTween;
}

std::shared_ptr<ITimeScaleTween> TimeHelper::TweenScale(float from, float to, float duration, std::function<void(float)> setter) {
    const TimeScaleTweenFactory& factory = S().tweenFactory;
    return factory ? factory(from, to, duration, std::move(setter))
                   : std::make_shared<EngineTimeScaleTween>(from, to, duration, std::move(setter));
}

const std::shared_ptr<ITimeScaleTween>& TimeHelper::timeTween() { return S().timeTween; }

float TimeHelper::fixedDeltaTime() { return S().isPause ? 0.0f : engine::Time::fixedDeltaTime() * S().gameSpeed; }
void TimeHelper::SetFixedDeltaTime(float v) { engine::Time::SetFixedDeltaTime(v / S().gameSpeed); }
float TimeHelper::deltaTime() { return S().isPause ? 0.0f : deltaTimeIgnorePause(); }
float TimeHelper::deltaTimeIgnorePause() { return engine::Time::deltaTime() * S().gameSpeed; }
float TimeHelper::unscaledDeltaTime() { return S().isPause ? 0.0f : unscaledDeltaTimeIgnorePause(); }
// Unscaled leaves out the engine's time scale but not the game speed: an engine delta of 0.02 at
// speed 2 gives 0.04.
float TimeHelper::unscaledDeltaTimeIgnorePause() { return engine::Time::unscaledDeltaTime() * S().gameSpeed; }
float TimeHelper::fixedUnscaledDeltaTime() {
    return S().isPause ? 0.0f : engine::Time::fixedUnscaledDeltaTime() * S().gameSpeed;
}

DateTime TimeHelper::now() { return DateTime::Now(); }
DateTime TimeHelper::today() { return DateTime::Today(); }
TimeSpan TimeHelper::remainTomorrow() {
    // Read once so that both sides of the subtraction use the same instant; at 23:30 the result is
    // 30 minutes.
    const DateTime current = now();
    return current.Date().AddDays(1) - current;
}

float TimeHelper::GetTime(float time) { return time / S().gameSpeed; }

bool TimeHelper::isPause() { return S().isPause; }

void TimeHelper::Pause() {
    State& s = S();
    // A second pause would otherwise remember the scale of 0 set by the first, and Continue would
    // then leave time stopped.
    if (s.isPause) return;
    s.isPause = true;
    // The value that, set again, gives back the engine's scale (the read side is scaled by the
    // game speed once more, so remembering it would grow the scale at every pause).
    s.lastTimeScale = engine::Time::timeScale() / s.gameSpeed;
    // The animation runs on unscaled time, so unless it is paused too its next step would
    // overwrite the 0 set below.
    if (s.timeTween) s.timeTween->Pause();
    SetTimeScale(0.0f);
    Call(s.audio.pauseAudio);
}

void TimeHelper::Continue() {
    State& s = S();
    if (!s.isPause) return;
    s.isPause = false;
    // With a game speed of 2 and an engine scale of 2, Pause kept 1, and setting 1 brings the
    // engine back to 2.
    SetTimeScale(s.lastTimeScale);
    if (s.timeTween) s.timeTween->Play();
    Call(s.audio.continueAudio);
}

// Goes to scale 1 whatever Pause remembered, and calls the continue-audio hook even when nothing
// was paused.
void TimeHelper::ResetTimeScale() {
    S().isPause = false;
    SetTimeScale(1.0f);
    Call(S().audio.continueAudio);
}

void TimeHelper::ChangeBattleScene() {
    State& s = S();
    // Killed first, since a later step of the animation would overwrite the scale of 1 set below.
    if (s.timeTween) {
        s.timeTween->Kill();
        s.timeTween = nullptr;
    }
    SetTimeScale(1.0f);
    s.isPause = false;
}

bool TimeHelper::IsNewDay(std::string_view key) { return CheckMark("newDay", key, &ExtendUtil::IsNewDay); }
bool TimeHelper::IsNewHour(std::string_view key) { return CheckMark("newHour", key, &ExtendUtil::IsNewHour); }

void TimeHelper::Update() {
    State& s = S();
    const DateTime current = now();
    const bool newDay = ExtendUtil::IsNewDay(current, s.lastTime);
    // Marked before the handlers run, so a failing handler does not raise the event every frame.
    s.lastTime = current;
    if (newDay) s.onNewDay.Invoke();
}

Delegate<>& TimeHelper::onNewDay() { return S().onNewDay; }

void TimeHelper::SetTimeScaleTweenFactory(TimeScaleTweenFactory factory) { S().tweenFactory = std::move(factory); }
void TimeHelper::SetAudioHooks(AudioHooks hooks) { S().audio = std::move(hooks); }

// Touches only the state held here; the engine's scale and fixed step keep their last values.
void TimeHelper::Reset() {
    S().timeTween = nullptr;
    S().isPause = false;
    S().gameSpeed = 1.0f;
    S().lastTimeScale = 1.0f;
    S().lastTime = DateTime::MinValue;
    S().onNewDay.Clear();
    S().tweenFactory = nullptr;
    S().audio = {};
}

}  // namespace Module
