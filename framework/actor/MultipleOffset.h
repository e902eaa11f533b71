#pragma once
// The sum of several offsets, in order.
#include <memory>
#include <utility>
#include <vector>

#include "framework/actor/ITrackOffset.h"

namespace Module {

struct MultipleOffset : ITrackOffset {
    std::vector<std::shared_ptr<const ITrackOffset>> offset;

    MultipleOffset() = default;
    explicit MultipleOffset(std::vector<std::shared_ptr<const ITrackOffset>> offsets) : offset(std::move(offsets)) {}

    // The sum of every offset's value at `percent` (an empty slot adds nothing).
    engine::Vector3 GetTrackOffset(float percent) const override {
        engine::Vector3 sum = engine::Vector3::zero();
        for (const auto& part : offset)
            if (part) sum += part->GetTrackOffset(percent);
        return sum;
    }
};

}  // namespace Module
