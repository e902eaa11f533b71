#pragma once
// Implemented by components that hear about triggers. A pair of a trigger and a collider whose
// layers meet reports to the handlers on both objects (disabled components included), after
// the physics step in which it began or ended; a side disabled or destroyed meanwhile ends the
// pair without a report.
namespace engine {

class Collider;

class ITriggerHandler {
public:
    virtual ~ITriggerHandler() = default;
    // `other` began to overlap a trigger this object takes part in (as the trigger or the other).
    virtual void OnTriggerEnter(Collider* other) { (void)other; }
    // `other` stopped overlapping.
    virtual void OnTriggerExit(Collider* other) { (void)other; }
};

}  // namespace engine
