#pragma once
// AnimationCurve: a value over time given by keys, as the system's curves are authored. Between
// two keys the curve is a cubic Hermite segment shaped by the left key's out-tangent and the right
// key's in-tangent (slopes in value per unit of time). Before the first key it holds the first
// key's value, after the last key the last one's. An infinite tangent makes a step: the segment
// holds the left key's value up to the right key.
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace engine {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;

    constexpr Keyframe() = default;
    constexpr Keyframe(float time_, float value_) : time(time_), value(value_) {}
    constexpr Keyframe(float time_, float value_, float inTangent_, float outTangent_)
        : time(time_), value(value_), inTangent(inTangent_), outTangent(outTangent_) {}
};

class AnimationCurve {
public:
    // An empty curve: evaluates to 0 everywhere.
    AnimationCurve() = default;
    // Keys in any order; they are sorted by time (keys of equal time keep their order).
    AnimationCurve(std::initializer_list<Keyframe> keys);
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line from (t0, v0) to (t1, v1).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    // An S curve from (t0, v0) to (t1, v1): both tangents 0.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);

    // The curve's value at `time`.
    float Evaluate(float time) const;

    const std::vector<Keyframe>& keys() const { return keys_; }
    int32_t length() const { return static_cast<int32_t>(keys_.size()); }

private:
    std::vector<Keyframe> keys_;
};

}  // namespace engine
