/*
 * Runs the effect's clock: Play and Simulate start a play through Restart, then Update or Simulate
 * feeds seconds to Advance, which ages the particles, uses up the start delay and emits in steps
 * that end at cycle borders. playing_ and paused_ are never both true after an operation, and a
 * paused system has playing_ false, so code that starts a play has to look at paused_ too.
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace engine {

template <class F>
void ParticleSystem::ForTree(bool withChildren, F f) {
    if (!withChildren) {
        f(*this);
        return;
    }
    // This system first, then the ones below it, depth first.
    for (ParticleSystem* p : gameObject()->GetComponentsInChildren<ParticleSystem>()) f(*p);
}

void ParticleSystem::Awake() {
    if (main.playOnAwake) Play(false);
}

void ParticleSystem::Update() {
    // A stopped system with particles left still advances, so that they age and die; Advance
    // returns before emission when playing_ is false.
    if (!playing_ && particles_.empty()) return;
    if (paused_) return;
    const float dt = main.useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    Advance(dt * main.simulationSpeed);
}

void ParticleSystem::Restart() {
    time_ = 0;
    emitDebt_ = 0;
    // The two ends may come in either order. Equal ends draw no random number, and a negative
    // delay becomes 0. Particles of an earlier play stay alive.
    const float lo = std::min(main.startDelay.constantMin, main.startDelay.constantMax);
    const float hi = std::max(main.startDelay.constantMin, main.startDelay.constantMax);
    delayLeft_ = std::max(0.0f, lo == hi ? hi : Random::Range(lo, hi));
    playing_ = true;
    paused_ = false;
    emitting_ = true;
}

void ParticleSystem::Play(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem& p) {
        // Resuming keeps the time and the delay left. A system that is already playing is left
        // alone, so a repeated Play does not restart it.
        if (p.paused_) {
            p.paused_ = false;
            p.playing_ = true;
        } else if (!p.playing_) {
            p.Restart();
        }
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem& p) {
        if (!p.playing_) return;
        p.playing_ = false;
        p.paused_ = true;
    });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    ForTree(withChildren, [behavior](ParticleSystem& p) {
        p.playing_ = false;
        p.paused_ = false;
        p.emitting_ = false;
        p.time_ = 0;
        p.delayLeft_ = 0;
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) p.particles_.clear();
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForTree(withChildren, [](ParticleSystem& p) { p.particles_.clear(); });
}

void ParticleSystem::Simulate(float t, bool withChildren, bool restart) {
    ForTree(withChildren, [t, restart](ParticleSystem& p) {
        // Without restart, a playing or paused system goes on from where it is; a stopped one
        // begins a new play.
        if (restart) {
            p.particles_.clear();
            p.Restart();
        } else if (!p.playing_ && !p.paused_) {
            p.Restart();
        }
        p.playing_ = true;
        p.paused_ = false;
        p.Advance(t > 0 ? t : 0);
        // Simulated systems hold still until simulated again or played.
        if (p.playing_) {
            p.playing_ = false;
            p.paused_ = true;
        }
    });
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    auto alive = [](const ParticleSystem& p) { return p.playing_ || p.paused_ || !p.particles_.empty(); };
    if (!withChildren) return alive(*this);
    const auto all = gameObject()->GetComponentsInChildren<ParticleSystem>();
    return std::any_of(all.begin(), all.end(), [&](const ParticleSystem* p) { return alive(*p); });
}

void ParticleSystem::SetTime(float seconds) {
    const float d = main.duration;
    float t = seconds > 0 ? seconds : 0;
    // With a duration of 5, asking for 12 seconds gives 2 when looping and 5 when not. The
    // particles are not touched.
    if (d > 0) t = main.loop ? std::fmod(t, d) : std::min(t, d);
    time_ = d > 0 ? t : 0;
}

void ParticleSystem::Emit(float seconds) {
    if (!emission.enabled || emission.rateOverTime <= 0 || seconds <= 0) return;
    // The fraction of a particle is carried over: at rate 10, a step of 0.25 s makes 2.5, so two
    // are born and 0.5 waits; the next such step makes 3.0 and three are born. Births held back by
    // maxParticles are not carried.
    emitDebt_ += emission.rateOverTime * seconds;
    const float whole = std::floor(emitDebt_);
    emitDebt_ -= whole;
    for (int32_t i = 0; i < static_cast<int32_t>(whole) && static_cast<int32_t>(particles_.size()) < main.maxParticles; ++i)
        particles_.push_back(0.0f);
}

void ParticleSystem::Advance(float dt) {
    if (dt <= 0) return;
    // Aging comes before emission, so particles born in this call start at age 0. It uses all of
    // dt, the part spent in the start delay included.
    for (float& age : particles_) age += dt;
    const float life = main.startLifetime;
    std::erase_if(particles_, [life](float age) { return age >= life; });
    if (!playing_) return;
    float left = dt;
    if (delayLeft_ > 0) {
        const float d = std::min(delayLeft_, left);
        delayLeft_ -= d;
        left -= d;
    }
    const float duration = main.duration;
    while (left > 0 && emitting_) {
        if (duration <= 0) {
            // A cycle of no length: nothing to emit; one that does not loop ends at once.
            if (!main.loop) emitting_ = false;
            break;
        }
        // A step never crosses the end of a cycle: with a duration of 5, time_ 4.5 and 1 second
        // left, a looping system emits for 0.5, wraps to 0 and emits for the other 0.5.
        const float step = std::min(left, duration - time_);
        Emit(step);
        time_ += step;
        left -= step;
        if (time_ >= duration) {
            if (main.loop) {
                time_ = 0;
            } else {
                time_ = duration;
                emitting_ = false;
            }
        }
    }
    // The end of emission alone does not end the play; it lasts until the last particle has died.
    if (!emitting_ && particles_.empty()) playing_ = false;
}

}  // namespace engine
