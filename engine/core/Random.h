#pragma once
// The engine's global random generator: an injectable, seedable source behind static calls.
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "engine/math/Vector2.h"

namespace engine {

class IRandomSource {
public:
    virtual ~IRandomSource() = default;
    // An integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    virtual int32_t RangeInt(int32_t minInclusive, int32_t maxExclusive) = 0;
    // A float in [minInclusive, maxInclusive] (the bounds may come in either order).
    virtual float RangeFloat(float minInclusive, float maxInclusive) = 0;
    // A float in [0, 1].
    virtual float Value() = 0;
    virtual void InitState(uint32_t seed) = 0;
    // What decides the next answers, as words (a replayed run compares them).
    virtual std::vector<uint64_t> State() const = 0;
};

// xorshift128, seeded like a classic linear-congruential initialiser.
class XorShiftRandom final : public IRandomSource {
public:
    explicit XorShiftRandom(uint32_t seed = 0x5eed1234u) { InitState(seed); }
    int32_t RangeInt(int32_t minInclusive, int32_t maxExclusive) override;
    float RangeFloat(float minInclusive, float maxInclusive) override;
    float Value() override;
    void InitState(uint32_t seed) override;
    std::vector<uint64_t> State() const override { return {x_, y_, z_, w_}; }
    uint32_t NextU32();

private:
    uint32_t x_ = 0, y_ = 0, z_ = 0, w_ = 0;
};

// Answers from queued values, for tests: each call takes the next queued value of its kind
// (integers are clamped into the asked range); an empty queue answers the range's minimum.
class ScriptedRandom final : public IRandomSource {
public:
    ScriptedRandom& PushInt(int32_t v) { ints_.push_back(v); return *this; }
    ScriptedRandom& PushFloat(float v) { floats_.push_back(v); return *this; }
    int32_t RangeInt(int32_t minInclusive, int32_t maxExclusive) override;
    float RangeFloat(float minInclusive, float maxInclusive) override;
    float Value() override;
    void InitState(uint32_t) override {}
    std::vector<uint64_t> State() const override { return {ints_.size(), floats_.size()}; }
    size_t PendingInts() const { return ints_.size(); }
    size_t PendingFloats() const { return floats_.size(); }

private:
    std::deque<int32_t> ints_;
    std::deque<float> floats_;
};

class Random {
public:
    static int32_t Range(int32_t minInclusive, int32_t maxExclusive) { return Source().RangeInt(minInclusive, maxExclusive); }
    static float Range(float minInclusive, float maxInclusive) { return Source().RangeFloat(minInclusive, maxInclusive); }
    static float value() { return Source().Value(); }
    static void InitState(uint32_t seed) { Source().InitState(seed); }
    static std::vector<uint64_t> State() { return Source().State(); }
    // A point spread uniformly over the disc of radius 1 (two draws: radius, then angle).
    static Vector2 insideUnitCircle();

    static IRandomSource& Source();
    // Replaces the source (a null pointer restores the default generator).
    static void SetSource(std::shared_ptr<IRandomSource> source);
};

}  // namespace engine
