#pragma once
// The movement values of an owner, read by its movement controllers at every use.
namespace Module {

class IMoveObject {
public:
    virtual ~IMoveObject() = default;
    // The largest angle, degrees, between the body and its travel at which it still moves.
    virtual float rotateToMove() const = 0;
    // How far short of the destination it stops.
    virtual float stopMoveDistance() const = 0;
    // The turn-rate factor (per second of scaled time); 0: the body is not turned.
    virtual float rotateSpeed() const = 0;
    // Travel speed; 0: standing.
    virtual float moveSpeed() const = 0;
};

}  // namespace Module
