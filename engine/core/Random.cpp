/*
 * Produces random numbers from one replaceable global source. The default source steps a four-word
 * xorshift state, while the scripted one takes answers from two queues, one for integers and one
 * for floats. The static calls go to whichever source is installed, so the order of draws decides
 * each result.
 */
#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

void XorShiftRandom::InitState(uint32_t seed) {
    x_ = seed;
    // The added 1 means seed 0 still gives y_ = 1; a state of four zeros would produce only zeros.
    y_ = x_ * 1812433253u + 1u;
    z_ = y_ * 1812433253u + 1u;
    w_ = z_ * 1812433253u + 1u;
}

uint32_t XorShiftRandom::NextU32() {
    const uint32_t t = x_ ^ (x_ << 11);
    x_ = y_;
    y_ = z_;
    z_ = w_;
    w_ = w_ ^ (w_ >> 19) ^ t ^ (t >> 8);
    return w_;
}

int32_t XorShiftRandom::RangeInt(int32_t minInclusive, int32_t maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // The 64-bit subtraction keeps wide ranges from overflowing: from -2147483648 to 2147483647
    // the span is 4294967295, which still fits 32 unsigned bits.
    const uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    return static_cast<int32_t>(static_cast<int64_t>(minInclusive) + NextU32() % span);
}

// 23 random bits convert to float exactly, and dividing by the largest such value makes both 0 and
// 1 reachable.
float XorShiftRandom::Value() { return static_cast<float>(NextU32() & 0x7FFFFFu) / static_cast<float>(0x7FFFFFu); }

float XorShiftRandom::RangeFloat(float minInclusive, float maxInclusive) {
    const float t = Value();
    return minInclusive + (maxInclusive - minInclusive) * t;
}

int32_t ScriptedRandom::RangeInt(int32_t minInclusive, int32_t maxExclusive) {
    // An empty range returns before the queue is touched, so the queued value stays for the next
    // call.
    if (ints_.empty() || maxExclusive <= minInclusive) return minInclusive;
    const int32_t v = ints_.front();
    ints_.pop_front();
    // A queued 9 asked for in [0, 5) answers 4, since the upper bound is exclusive.
    return std::clamp(v, minInclusive, maxExclusive - 1);
}

float ScriptedRandom::RangeFloat(float minInclusive, float maxInclusive) {
    if (floats_.empty()) return minInclusive;
    const float v = floats_.front();
    floats_.pop_front();
    // std::clamp needs its low bound first, so reversed bounds are sorted here.
    return std::clamp(v, std::min(minInclusive, maxInclusive), std::max(minInclusive, maxInclusive));
}

// Takes from the same queue as RangeFloat, so the two share one order of queued floats.
float ScriptedRandom::Value() { return RangeFloat(0.0f, 1.0f); }

namespace {
std::shared_ptr<IRandomSource>& Slot() {
    static std::shared_ptr<IRandomSource> source = std::make_shared<XorShiftRandom>();
    return source;
}
}  // namespace

IRandomSource& Random::Source() { return *Slot(); }

Vector2 Random::insideUnitCircle() {
    // The square root of a uniform draw spreads the points evenly over the area.
    const float r = std::sqrt(value());
    const float angle = value() * 2.0f * Mathf::PI;
    return {r * std::cos(angle), r * std::sin(angle)};
}

void Random::SetSource(std::shared_ptr<IRandomSource> source) {
    Slot() = source ? std::move(source) : std::make_shared<XorShiftRandom>();
}

}  // namespace engine
