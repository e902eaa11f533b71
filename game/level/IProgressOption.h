#pragma once
// The objective contract of the prop and monster spawners: a spawner the designer has numbered is
// one step of the route through the level.
//
// The contract's key and scene object are named progressKey and progressObject here: a spawner is
// also an event receiver (whose key is a number) and a scene component (whose gameObject is not
// virtual), and one class cannot hold both under one name.
#include <cstdint>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/math/Vector3.h"

namespace Game {

// The editor record of a spawner's place in the route.
struct ProgressOption {
    // The step's number; -1 marks a spawner that is no objective.
    int32_t index = -1;
};

class IProgressOption {
public:
    virtual ~IProgressOption() = default;
    // The spawner's key.
    virtual std::string progressKey() const = 0;
    // The spawner's scene object.
    virtual engine::SceneObject* progressObject() const = 0;
    // The spawner's place in the route.
    virtual const ProgressOption& progressOption() const = 0;
    // True once this step is done.
    virtual bool progressIsComplete() const = 0;
    // The world point the hint points at.
    virtual engine::Vector3 GetTipsPos() const = 0;
};

}  // namespace Game
