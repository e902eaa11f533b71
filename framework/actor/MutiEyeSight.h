#pragma once
// MutiEyeSight: a sight made only of others. With no include sights every point is inside (the
// exclude sights are not asked); otherwise some include sight must hold it and no exclude sight.
#include "framework/actor/IEyeSight.h"

namespace Module {

class MutiEyeSight : public IEyeSight {
public:
    // Zero with no include sights; else the first one's centre folded with each next by midpoint.
    engine::Vector3 center() const override;
    bool ContainPoint(engine::Vector3 point) override;
    // The include sights, the colour left as it is.
    void OnDrawGizmos(engine::Color color) override;
};

}  // namespace Module
