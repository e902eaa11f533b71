#pragma once
// Behaviour: a component that can be switched on and off without deactivating its object.
// Disabling runs OnDisable and stops its per-frame hooks; it does not stop its routines.
#include "engine/core/Component.h"

namespace engine {

class Behaviour : public Component {
public:
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);

protected:
    Behaviour() = default;
};

}  // namespace engine
