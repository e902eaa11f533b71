#pragma once
// A motion track: computes, frame by frame, the position of something travelling from a start
// point towards an end point in a given time, optionally along a curve of distance over time and
// with an offset pattern on top. Its owner calls UpdatePosition each frame and places the thing
// at the returned point; nothing drives tracks globally.
#include <memory>
#include <utility>

#include "engine/math/Vector3.h"
#include "framework/actor/ITrackOffset.h"
#include "framework/core/Delegate.h"
#include "framework/core/IEquation.h"

namespace Module {

class IMoveTrack {
public:
    virtual ~IMoveTrack() = default;

    // Still moving.
    virtual bool isActive() const = 0;
    // Repetitions of the offset pattern over the duration (0 or less counts as 1).
    virtual float loop() const = 0;
    virtual void loop(float value) = 0;
    // Goes on past the end point and never completes.
    virtual bool noEnd() const = 0;
    virtual void noEnd(bool value) = 0;
    // The distance along the track by elapsed time; none: the straight speed.
    virtual const std::shared_ptr<const IEquation>& equation() const = 0;
    virtual void equation(std::shared_ptr<const IEquation> value) = 0;
    // The offset pattern; none: no offset.
    virtual const std::shared_ptr<const ITrackOffset>& offset() const = 0;
    virtual void offset(std::shared_ptr<const ITrackOffset> value) = 0;
    // Raised once when the track reaches its end.
    virtual Delegate<>& onComplete() = 0;
    // Advances by `detaTime` seconds; the new position.
    virtual engine::Vector3 UpdatePosition(float detaTime) = 0;
    // Moves the end to `endValue` (a moving target), then advances.
    virtual engine::Vector3 UpdatePosition(float detaTime, engine::Vector3 endValue) = 0;
    // Moves the end point.
    virtual void ChangeEndValue(engine::Vector3 endValue) = 0;
};

// The settings every track keeps the same way: loop, noEnd, equation, offset and onComplete.
class MoveTrackBase : public IMoveTrack {
public:
    float loop() const override { return loop_; }
    void loop(float value) override { loop_ = value; }
    bool noEnd() const override { return noEnd_; }
    void noEnd(bool value) override { noEnd_ = value; }
    const std::shared_ptr<const IEquation>& equation() const override { return equation_; }
    void equation(std::shared_ptr<const IEquation> value) override { equation_ = std::move(value); }
    const std::shared_ptr<const ITrackOffset>& offset() const override { return offset_; }
    void offset(std::shared_ptr<const ITrackOffset> value) override { offset_ = std::move(value); }
    Delegate<>& onComplete() override { return onComplete_; }

protected:
    float loop_ = 1;
    bool noEnd_ = false;
    std::shared_ptr<const IEquation> equation_;
    std::shared_ptr<const ITrackOffset> offset_;
    Delegate<> onComplete_;
};

}  // namespace Module
