#pragma once
// ParticleEffect: a TimeEffect that drives an engine particle system (and the ones below it) by
// hand, one step per frame of its playback, at its handle's time and `speed`. Without a lifetime
// of its own (duation 0) it lives the system's duration plus its longest start delay, in game
// seconds; that figure is computed once and kept by the pooled instance.
#include "engine/core/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "framework/actor/EffectBase.h"

namespace Module {

class ParticleEffect : public TimeEffect {
public:
    // The system it drives.
    engine::Ref<engine::ParticleSystem> particle;
    // Multiplies the system's steps.
    float speed = 1.0f;

    // Computes the lifetime when it has none.
    void StartFirst() override;
    // Back to the system's start (children too).
    void Restart() override;
    // Advances the system by this frame's delta times speed, then the lifetime rule.
    void Simulate(float time) override;
};

}  // namespace Module
