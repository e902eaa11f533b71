/*
 * Decides whether a point is seen by combining shapes. A shape with a volume tests it first;
 * Decide then widens the result with the include sights and cuts it with the exclude sights, so
 * exclusion wins. MutiEyeSight has no volume and works from its lists alone. Nested sights are
 * asked through ContainPoint, so their own lists count too.
 */
#include "engine/core/Gizmos.h"
#include "framework/actor/ConicalEyeSight.h"
#include "framework/actor/DistanceEyeSight.h"
#include "framework/actor/MutiEyeSight.h"
#include "framework/actor/Spherical.h"

namespace Module {

using engine::Vector3;

void IEyeSight::OnDrawGizmos(engine::Color color) {
    engine::Gizmos::SetColor(color);
    for (const auto& sight : includeSights)
        if (sight) sight->OnDrawGizmos(color);
}

bool IEyeSight::Included(Vector3 point) const {
    for (const auto& sight : includeSights)
        if (sight && sight->ContainPoint(point)) return true;
    return false;
}

bool IEyeSight::Excluded(Vector3 point) const {
    for (const auto& sight : excludeSights)
        if (sight && sight->ContainPoint(point)) return true;
    return false;
}

bool IEyeSight::Decide(bool ownVolume, Vector3 point) const { return (ownVolume || Included(point)) && !Excluded(point); }

Vector3 ConicalEyeSight::center() const { return transform ? transform->position() : Vector3::zero(); }

bool ConicalEyeSight::ContainPoint(Vector3 point) {
    bool own = false;
    if (engine::Transform* eye = transform.Get()) {
        // The corners are rebuilt for each query because the transform may have moved. Once it is
        // gone, only the include sights can accept a point.
        view.RefreshCornors(*eye, viewAngle, aspect, viewDistance);
        own = view.Contains(eye->position(), point);
    }
    return Decide(own, point);
}

Vector3 DistanceEyeSight::center() const { return transform ? transform->position() : Vector3::zero(); }

bool DistanceEyeSight::ContainPoint(Vector3 point) {
    bool own = false;
    if (engine::Transform* eye = transform.Get()) {
        const Vector3 to = point - eye->position();
        // Height is dropped for the angle but kept for the distance: from the origin facing +z,
        // with viewAngle 90 and distance 5, the point (0, 4, 4) is at angle 0 but about 5.66 away,
        // so it fails.
        own = Vector3::Angle({to.x, 0, to.z}, eye->forward()) <= viewAngle * 0.5f && to.magnitude() <= distance;
    }
    return Decide(own, point);
}

bool Spherical::ContainPoint(Vector3 point) { return Decide(Vector3::Distance(point, center_) <= radius, point); }

void Spherical::OnDrawGizmos(engine::Color color) {
    IEyeSight::OnDrawGizmos(color);
    // Set again because the nested sights may have changed the shared gizmo colour.
    engine::Gizmos::SetColor(color);
    engine::Gizmos::DrawWireSphere(center_, radius);
}

Vector3 MutiEyeSight::center() const {
    if (includeSights.empty()) return Vector3::zero();
    Vector3 c = includeSights.front() ? includeSights.front()->center() : Vector3::zero();
    // A running midpoint, so later sights weigh more: centres at x 0, 4 and 8 give 2, then 5.
    for (size_t i = 1; i < includeSights.size(); ++i)
        if (includeSights[i]) c = (c + includeSights[i]->center()) * 0.5f;
    return c;
}

bool MutiEyeSight::ContainPoint(Vector3 point) {
    if (includeSights.empty()) return true;
    return Included(point) && !Excluded(point);
}

void MutiEyeSight::OnDrawGizmos(engine::Color color) {
    for (const auto& sight : includeSights)
        if (sight) sight->OnDrawGizmos(color);
}

}  // namespace Module
