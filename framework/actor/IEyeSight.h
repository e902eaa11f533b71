#pragma once
// Composable containment shapes for sight. Every shape answers ContainPoint by one rule: inside
// when (its own volume holds the point, or one of its include sights does, asked in order) and
// none of its exclude sights does (asked in order until one answers). Empty lists: the own
// volume alone decides, and nothing is excluded.
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"

namespace Module {

class IEyeSight {
public:
    using List = std::vector<std::shared_ptr<IEyeSight>>;

    virtual ~IEyeSight() = default;
    // Sights that add to this one's volume.
    List includeSights;
    // Sights cut out of it.
    List excludeSights;
    // The middle of the shape.
    virtual engine::Vector3 center() const = 0;
    // Whether the point is inside the shape.
    virtual bool ContainPoint(engine::Vector3 point) = 0;
    // Draws the include sights (and the shape itself where it has a drawing) in `color`.
    virtual void OnDrawGizmos(engine::Color color);

protected:
    // The rule above, given whether the own volume holds the point.
    bool Decide(bool ownVolume, engine::Vector3 point) const;
    // Some include sight holds the point.
    bool Included(engine::Vector3 point) const;
    // Some exclude sight holds the point.
    bool Excluded(engine::Vector3 point) const;
};

}  // namespace Module
