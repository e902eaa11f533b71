#pragma once
// A numbered objective of a level: a prop or monster spawner that the designer made one step of
// the route through the level.
#include <cstdint>
#include <string>

#include "engine/math/Vector3.h"

namespace engine {
class SceneObject;
}

namespace Game {

// The editor record on a spawner: its objective number; -1 (as created) marks no objective.
struct ProgressOption {
    int32_t index = -1;
};

class IProgressOption {
public:
    virtual ~IProgressOption() = default;
    // The spawner's key (its id as text). Not named key: a spawner is also an event receiver,
    // whose key is a number.
    virtual std::string progressKey() const = 0;
    // The spawner's scene object.
    virtual engine::SceneObject* gameObject() const = 0;
    // Its objective record.
    virtual const ProgressOption& progressOption() const = 0;
    // True once this step is done.
    virtual bool progressIsComplete() const = 0;
    // The world point the hint points at.
    virtual engine::Vector3 GetTipsPos() const = 0;
};

}  // namespace Game
