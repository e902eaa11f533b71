#pragma once
// The interactive object behind an interaction point (a door, a chest, a lever, a hiding place):
// what the point and its HUD prompt ask of it. The level's props implement it.
#include <cstdint>
#include <string>

#include "framework/ui/InterActiveStyle.h"

namespace engine {
class SceneObject;
}

namespace Module {

class IInteractiveTarget {
public:
    virtual ~IInteractiveTarget() = default;
    // The object can be used now (for a prop: it is in the state the point requires).
    virtual bool CanInteractive() const = 0;
    // The object holds every state bit of `bits` (a point's required state); true for objects
    // without states.
    virtual bool ContainStationBits(int32_t bits) const {
        (void)bits;
        return true;
    }
    // The prompt's button is usable (defaults to CanInteractive).
    virtual bool isButtonActive() const { return CanInteractive(); }
    // Performs the interaction; false when nothing happened.
    virtual bool Interactive() = 0;
    virtual InterActiveStyle interactiveStyle() const = 0;
    // The prompt's tip while the icon shows, and the tip shown after a tap (empty: none).
    virtual std::string tips() const = 0;
    virtual std::string interactiveTips() const = 0;
    // The object that carries the target (its colliders do not block a point's line of sight),
    // or null.
    virtual engine::SceneObject* targetObject() const { return nullptr; }
};

}  // namespace Module
