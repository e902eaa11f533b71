#pragma once
// The game clock: the global time scale (with an animated change and a pause that also pauses
// sound), the frame deltas every polled system uses, the wall-clock date, and the new-day and
// new-hour checks against marks in the preference store. Main thread only.
//
// Deltas: the "IgnorePause" ones keep running while paused; the others read 0 then. Every delta
// is the engine's (engine::Time) times gameSpeed.
//
// Seams filled by other services:
//   - SetTimeScaleTweenFactory: replaces the engine tween that animates SetTimeScale(target,
//     time) (tests).
//   - SetAudioHooks: the audio service's pause, continue and playback-speed refresh of the
//     sounds that do not ignore the pause. Without them those calls do nothing.
#include <functional>
#include <memory>
#include <string_view>

#include "framework/core/DateTime.h"
#include "framework/core/Delegate.h"
#include "framework/core/TimeSpan.h"
#include "framework/time/ITimeScaleTween.h"

namespace Module {

class TimeHelper {
public:
    struct AudioHooks {
        std::function<void()> pauseAudio;             // AudioPlay.PauseAudio (sounds that obey the pause)
        std::function<void()> continueAudio;          // AudioPlay.ContinueAudio
        std::function<void()> refreshTimeScaleSpeed;  // AudioPlay.RefreshTimeScaleSpeed
    };

    static float gameSpeed();
    static void SetGameSpeed(float speed);

    // The engine's time scale times gameSpeed.
    static float timeScale();
    // Physics step 0.02 s * v / gameSpeed (0 at scale 0: no fixed steps), engine scale
    // gameSpeed * v, and the audio speed refresh.
    static void SetTimeScale(float v);
    // Animates the scale from its current value to target over `time` seconds of unscaled time,
    // each step through SetTimeScale(v); a running, playing animation is killed first. Returns the
    // kept handle (timeTween).
    static std::shared_ptr<ITimeScaleTween> SetTimeScale(float target, float time);
    static const std::shared_ptr<ITimeScaleTween>& timeTween();
    // Animates a value from `from` to `to` over `duration` seconds of unscaled time, each step
    // through `setter` (what SetTimeScale(target, time) and the time owners' own scale changes
    // run on; the factory's animation when one is set). Not kept here.
    static std::shared_ptr<ITimeScaleTween> TweenScale(float from, float to, float duration, std::function<void(float)> setter);

    // 0 while paused, else the engine's physics step length * gameSpeed.
    static float fixedDeltaTime();
    // The engine's physics step length becomes v / gameSpeed.
    static void SetFixedDeltaTime(float v);
    static float deltaTime();
    static float deltaTimeIgnorePause();
    static float unscaledDeltaTime();
    static float unscaledDeltaTimeIgnorePause();
    static float fixedUnscaledDeltaTime();

    // Local date and time from the engine's wall clock; today at midnight; the span to the next
    // local midnight.
    static DateTime now();
    static DateTime today();
    static TimeSpan remainTomorrow();

    // time / gameSpeed.
    static float GetTime(float time);

    static bool isPause();
    // Only when running: remembers the scale, pauses the animation, scale 0, pauses the audio.
    static void Pause();
    // Only when paused: restores the remembered scale, resumes the animation and the audio.
    static void Continue();
    // Whatever the state: not paused, scale 1, audio continued; the animation is left alone.
    static void ResetTimeScale();
    // Kills the animation, scale 1, not paused; audio untouched.
    static void ChangeBattleScene();

    // True (and marks now under "newDay" + key) when a later calendar day began since the mark.
    static bool IsNewDay(std::string_view key);
    // The same with "newHour" + key and the hour rule.
    static bool IsNewHour(std::string_view key);

    // Once per frame (system tick): raises onNewDay when the calendar day changed since the last
    // tick (so the first tick raises it).
    static void Update();
    static Delegate<>& onNewDay();

    static void SetTimeScaleTweenFactory(TimeScaleTweenFactory factory);
    static void SetAudioHooks(AudioHooks hooks);

    // Back to the start state, hooks and factory removed, onNewDay emptied (tests).
    static void Reset();
};

}  // namespace Module
