#pragma once
// ParticleSystem: an effect's clock and its particles as state (nothing is drawn).
//
// A play runs cycles of `main.duration` seconds after a start delay picked once per play between
// main.startDelay's two ends; while emitting it emits `emission.rateOverTime` particles a second
// (at most main.maxParticles alive), each living main.startLifetime seconds. A looping system
// starts a new cycle at the end of each; a system that does not loop stops emitting at the end of
// its cycle and stops playing when its last particle died. `time` is the position in the cycle.
//
// Playing systems advance in their update hook by the frame's game time (or unscaled time) times
// main.simulationSpeed. Simulate advances by hand and leaves the system paused (what effects
// driven frame by frame use). Every operation with withChildren also applies to the particle
// systems on active objects below this one.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

// A value that is one constant, or picked at random between two.
struct MinMaxCurve {
    float constantMin = 0;
    float constantMax = 0;

    MinMaxCurve() = default;
    MinMaxCurve(float constant) : constantMin(constant), constantMax(constant) {}  // NOLINT: a plain number converts
    MinMaxCurve(float min, float max) : constantMin(min), constantMax(max) {}
    // The constant (the upper end of a range).
    float constant() const { return constantMax; }
};

enum class ParticleSystemStopBehavior : uint8_t { StopEmittingAndClear = 0, StopEmitting = 1 };

class ParticleSystem final : public Component {
public:
    struct MainModule {
        float duration = 5.0f;
        bool loop = true;
        MinMaxCurve startDelay;
        float startLifetime = 5.0f;
        float simulationSpeed = 1.0f;
        bool useUnscaledTime = false;
        bool playOnAwake = true;
        int32_t maxParticles = 1000;
    };
    struct EmissionModule {
        bool enabled = true;
        float rateOverTime = 10.0f;
    };

    MainModule main;
    EmissionModule emission;

    // Starts a play (a new start delay, time 0), or resumes a paused one.
    void Play(bool withChildren = true);
    // Holds the clock and the particles as they are.
    void Pause(bool withChildren = true);
    // Stops emitting; the clock goes back to 0; with StopEmittingAndClear the particles go too.
    void Stop(bool withChildren = true, ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    // Removes every particle.
    void Clear(bool withChildren = true);
    // Advances by t seconds by hand (restart: from a new play at time 0 first); leaves it paused.
    void Simulate(float t, bool withChildren = true, bool restart = true);

    bool isPlaying() const { return playing_; }
    bool isPaused() const { return paused_; }
    bool isEmitting() const { return emitting_; }
    // Neither playing nor paused, and no particle left.
    bool isStopped() const { return !playing_ && !paused_ && particles_.empty(); }
    // Playing, paused with a play in progress, or particles still alive (children too when asked).
    bool IsAlive(bool withChildren = true) const;

    // Seconds into the current cycle (0 during the start delay).
    float time() const { return time_; }
    void SetTime(float seconds);
    // Seconds of start delay left in this play.
    float delayLeft() const { return delayLeft_; }
    int32_t particleCount() const { return static_cast<int32_t>(particles_.size()); }

protected:
    void Awake() override;
    void Update() override;

private:
    template <class F> void ForTree(bool withChildren, F f);
    void Restart();
    void Advance(float dt);
    void Emit(float seconds);

    std::vector<float> particles_;  // ages in seconds
    float time_ = 0;
    float delayLeft_ = 0;
    float emitDebt_ = 0;
    bool playing_ = false;
    bool paused_ = false;
    bool emitting_ = false;
};

}  // namespace engine
