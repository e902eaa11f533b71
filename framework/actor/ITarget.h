#pragma once
// Something an agent can aim at.
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace Module {

class ITarget {
public:
    virtual ~ITarget() = default;
    // The owner's scene transform (position, rotation, name); none once destroyed.
    virtual engine::Ref<engine::Transform> transform() const = 0;
};

}  // namespace Module
