#pragma once
// An offset pattern added on top of a motion track, in the track's frame (x right, y up, z along
// the track), by the fraction of one repetition.
#include "engine/math/Vector3.h"

namespace Module {

class ITrackOffset {
public:
    virtual ~ITrackOffset() = default;
    // The offset at `percent` of one repetition (0 to 1).
    virtual engine::Vector3 GetTrackOffset(float percent) const = 0;
};

}  // namespace Module
