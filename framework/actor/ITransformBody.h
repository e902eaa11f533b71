#pragma once
// An agent that changes form or level.
#include <cstdint>

namespace Module {

class ITransformBody {
public:
    virtual ~ITransformBody() = default;
    // The agent changes to its form or level number index (0 is the first).
    virtual void OnTransform(int32_t index) = 0;
};

}  // namespace Module
