#pragma once
// A circular motion track around a centre. Circular motion is not implemented: the track never
// becomes active, every position it gives is the zero vector and moving its end does nothing.
#include "framework/actor/IMoveTrack.h"

namespace Module {

class CircleTrack : public MoveTrackBase {
public:
    CircleTrack(engine::Vector3 center_, float radius_, float time) : center(center_), radius(radius_), duation_(time) {}

    float duation() const { return duation_; }
    void duation(float value) { duation_ = value; }
    // The position in the world: the zero vector.
    engine::Vector3 GetPointInWorld() const { return engine::Vector3::zero(); }

    // IMoveTrack.
    bool isActive() const override { return _isActive; }
    // The zero vector.
    engine::Vector3 UpdatePosition(float) override { return engine::Vector3::zero(); }
    engine::Vector3 UpdatePosition(float, engine::Vector3) override { return engine::Vector3::zero(); }
    // Nothing.
    void ChangeEndValue(engine::Vector3) override {}

    engine::Vector3 center;
    float radius = 0;

private:
    bool _isActive = false;
    float duation_ = 0;
};

}  // namespace Module
