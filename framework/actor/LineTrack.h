#pragma once
// A straight motion track from a start point towards an end point over a duration. The track's
// frame sits at the start point looking at the end (world up as up): the thing advances along its
// z axis at the straight speed (or by the equation's distance over elapsed time), and the offset,
// repeated `loop` times over the duration, is added in that frame. At the end of the duration the
// track becomes inactive, raises onComplete once and stays at the end point.
//
// A duration of 0 completes at the first update; a negative one counts as its absolute value. A
// track made without an end point stands at its start (facing world z) until it is given one.
#include "engine/math/Matrix4x4.h"
#include "framework/actor/IMoveTrack.h"

namespace Module {

class LineTrack : public MoveTrackBase {
public:
    LineTrack(engine::Vector3 fromPoint, engine::Vector3 endPoint, float time);
    // The end is given later, with ChangeEndValue or the moving-target UpdatePosition.
    LineTrack(engine::Vector3 fromPoint, float time);

    engine::Vector3 fromPoint() const { return _fromPoint; }
    engine::Vector3 endPoint() const { return _endPoint; }
    float duation() const { return duation_; }
    // Units per second from the start to the end over the duration (0 for a duration of 0).
    float speed() const { return _speed; }
    // Seconds elapsed.
    float time() const { return time_; }
    void time(float value) { time_ = value; }
    // Elapsed share of the duration: 0 with noEnd, 1 for a duration of 0.
    float percent() const;

    // IMoveTrack.
    bool isActive() const override { return _isActive; }
    engine::Vector3 UpdatePosition(float detaTime) override;
    engine::Vector3 UpdatePosition(float detaTime, engine::Vector3 endValue) override;
    // Only an end that differs from the start point changes anything: the end, the speed and the
    // track's frame.
    void ChangeEndValue(engine::Vector3 endValue) override;

private:
    bool _isActive = true;
    engine::Vector3 _endPoint;
    engine::Matrix4x4 _convertMatrix;
    float _speed = 0;
    engine::Vector3 _fromPoint;
    float time_ = 0;
    float duation_ = 0;
};

}  // namespace Module
