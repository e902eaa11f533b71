#pragma once
// RadarChart: a graphic drawing one spoke per value, in the order given; each value (0 to 1, the
// share of its spoke) carries the caller's tag, such as the branch it measures. Headless: the
// values are kept for the renderer and for the readers.
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/ui/Graphic.h"

namespace engine {

class RadarChart : public Graphic {
public:
    struct Value {
        float value = 0;
        int32_t tag = 0;
    };

    // Drops every value.
    void Clear() { values_.clear(); }
    // Replaces the values.
    void SetData(std::vector<Value> values) { values_ = std::move(values); }
    const std::vector<Value>& values() const { return values_; }

private:
    std::vector<Value> values_;
};

}  // namespace engine
