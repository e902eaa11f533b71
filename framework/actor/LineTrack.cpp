/*
 * Moves a point along a straight line by building each position in a local frame whose z axis
 * points from start to end, then mapping it to world space. Elapsed time gives the distance, and
 * the offset pattern is added before the mapping.
 */
#include "framework/actor/LineTrack.h"

#include <cmath>

#include "engine/math/Quaternion.h"

namespace Module {

using engine::Vector3;

LineTrack::LineTrack(Vector3 fromPoint, Vector3 endPoint, float time) : LineTrack(fromPoint, time) {
    ChangeEndValue(endPoint);
}

LineTrack::LineTrack(Vector3 fromPoint, float time)
    : _endPoint(fromPoint),
      _convertMatrix(engine::Matrix4x4::TRS(fromPoint, engine::Quaternion::identity(), Vector3::one())),
      _fromPoint(fromPoint),
      duation_(std::fabs(time)) {}

float LineTrack::percent() const {
    if (noEnd_) return 0.0f;
    return duation_ > 0 ? time_ / duation_ : 1.0f;
}

void LineTrack::ChangeEndValue(Vector3 endValue) {
    // A zero-length direction has no rotation, so the previous end, speed and frame stay.
    if (endValue == _fromPoint) return;
    _endPoint = endValue;
    // Speed spans the whole duration, so retargeting mid-flight shifts the point: 10 units in 2 s
    // gives 5 per second.
    _speed = duation_ > 0 ? (endValue - _fromPoint).magnitude() / duation_ : 0.0f;
    _convertMatrix = engine::Matrix4x4::TRS(_fromPoint, engine::Quaternion::LookRotation(endValue - _fromPoint, Vector3::up()),
                                            Vector3::one());
}

Vector3 LineTrack::UpdatePosition(float detaTime, Vector3 endValue) {
    ChangeEndValue(endValue);
    return UpdatePosition(detaTime);
}

Vector3 LineTrack::UpdatePosition(float detaTime) {
    if (!_isActive) return _endPoint;
    time_ += detaTime;
    if (noEnd_ || (duation_ > 0 && time_ / duation_ < 1.0f)) {
        const float segment = duation_ / (loop_ > 0 ? loop_ : 1.0f);
        const float along = equation_ ? equation_->GetY(time_) : time_ * _speed;
        Vector3 local(0.0f, 0.0f, along);
        if (offset_) {
            // The share of the current repetition; a zero-length repetition stays at its start.
            const float share = segment > 0 ? std::fmod(time_, segment) / segment : 0.0f;
            // With duration 2 and loop 4, time 1.2 gives share 0.4.
            local += offset_->GetTrackOffset(share);
        }
        return _convertMatrix.MultiplyPoint3x4(local);
    }
    // Cleared first, so a handler that updates again gets the end point without a second
    // completion.
    _isActive = false;
    onComplete_.Invoke();
    return _endPoint;
}

}  // namespace Module
