/*
 * Tracks the live renderers in one registry, which Awake joins and OnDestroy leaves;
 * UpdateVisibility walks it, tests each box from bounds() with InView and reports changes to the
 * handlers. For materials, copies_ and copiedFrom_ run parallel to sharedMaterials by slot, and
 * OwnCopy keeps them in step when a copy is asked for.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Camera.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/render/IVisibilityHandler.h"

namespace engine {
namespace {

// The pointers do not own their renderers. The list is built on first use, so it exists whichever
// renderer wakes first.
std::vector<Renderer*>& Registry() {
    static std::vector<Renderer*> renderers;
    return renderers;
}

void Corners(const Bounds& b, Vector3 (&out)[8]) {
    const Vector3 lo = b.min(), hi = b.max();
    // The bits of i choose the high or low end per axis: i = 5 (binary 101) gives hi.x, lo.y,
    // hi.z.
    for (int i = 0; i < 8; ++i) out[i] = {(i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z};
}

}  // namespace

std::shared_ptr<Material> Renderer::sharedMaterial() const {
    return sharedMaterials.empty() ? nullptr : sharedMaterials.front();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
    if (sharedMaterials.empty()) {
        sharedMaterials.push_back(std::move(material));
    } else {
        sharedMaterials.front() = std::move(material);
    }
}

// The slot must be below sharedMaterials.size(); both callers see to that. An empty slot gives
// null.
std::shared_ptr<Material> Renderer::OwnCopy(size_t slot) {
    const std::shared_ptr<Material>& shared = sharedMaterials[slot];
    if (!shared) return nullptr;
    // The two lists grow together and never shrink. copiedFrom_ is only compared, never
    // dereferenced, so it need not keep the old material alive.
    if (copies_.size() < sharedMaterials.size()) {
        copies_.resize(sharedMaterials.size());
        copiedFrom_.resize(sharedMaterials.size(), nullptr);
    }
    // A copy made from a material the slot no longer holds is dropped.
    if (!copies_[slot] || copiedFrom_[slot] != shared.get()) {
        auto copy = std::make_shared<Material>(*shared);
        copy->SetName(shared->name() + " (Instance)");
        copies_[slot] = std::move(copy);
        copiedFrom_[slot] = shared.get();
    }
    return copies_[slot];
}

std::shared_ptr<Material> Renderer::material() { return sharedMaterials.empty() ? nullptr : OwnCopy(0); }

std::vector<std::shared_ptr<Material>> Renderer::materials() {
    std::vector<std::shared_ptr<Material>> out;
    out.reserve(sharedMaterials.size());
    for (size_t i = 0; i < sharedMaterials.size(); ++i) out.push_back(OwnCopy(i));
    return out;
}

Bounds Renderer::bounds() const {
    Vector3 corners[8];
    Corners(localBounds, corners);
    const Matrix4x4 m = transform()->localToWorldMatrix();
    // The box starts at a real corner, so the world origin is not drawn into it. All eight corners
    // count because rotation can make any of them the outermost: a unit cube turned 45 degrees
    // about z becomes about 1.41 wide in x and y.
    Bounds out(m.MultiplyPoint3x4(corners[0]), Vector3::zero());
    for (const Vector3& c : corners) out.Encapsulate(m.MultiplyPoint3x4(c));
    return out;
}

Bounds Renderer::PointBounds(const std::vector<Vector3>& worldPoints) const {
    if (worldPoints.empty()) return Bounds(transform()->position(), Vector3::zero());
    Bounds out(worldPoints.front(), Vector3::zero());
    for (const Vector3& p : worldPoints) out.Encapsulate(p);
    return out;
}

bool Renderer::InView(const Camera& camera, const Bounds& worldBounds, int32_t layer) {
    // The range check comes first because shifting a 32-bit value by a negative count or by 32 and
    // more is undefined. Layer 3 tests the mask bit of value 8.
    if (layer < 0 || layer > 31 || !((static_cast<uint32_t>(camera.cullingMask) >> layer) & 1u)) return false;
    const Transform* t = camera.transform();
    // From here the corners are in view space: the eye is the origin and z is the distance along
    // the view direction. The camera's scale plays no part.
    const Quaternion toView = Quaternion::Inverse(t->rotation());
    const Vector3 eye = t->position();
    Vector3 corners[8];
    Corners(worldBounds, corners);
    for (Vector3& c : corners) c = toView * (c - eye);
    // Half extents of the view at distance 1 (perspective) or absolute (orthographic).
    const float aspect = camera.aspect();
    float halfY = camera.orthographicSize;
    // fieldOfView is the full vertical angle in degrees: 90 gives halfY 1, and with an aspect of 2
    // halfX is 2, so at z = 10 the side limit is 20.
    if (!camera.orthographic) halfY = std::tan(camera.fieldOfView * 0.5f * Mathf::Deg2Rad);
    const float halfX = halfY * aspect;
    // The box is out of view when all of its corners lie outside one of the six planes.
    auto allOutside = [&corners](auto outside) {
        return std::all_of(std::begin(corners), std::end(corners), outside);
    };
    // The test leans towards visible: a box outside near an edge of the view counts as seen when
    // no single plane has all its corners outside. Corners exactly on a plane are inside, so a box
    // of zero size can be seen too.
    if (allOutside([&](Vector3 c) { return c.z < camera.nearClipPlane; })) return false;
    if (allOutside([&](Vector3 c) { return c.z > camera.farClipPlane; })) return false;
    const bool ortho = camera.orthographic;
    // In perspective the side planes pass through the eye. Behind it z is negative and the limit
    // changes sign with it, which keeps the comparison on the right side of the same plane.
    auto limitX = [&](Vector3 c) { return ortho ? halfX : halfX * c.z; };
    auto limitY = [&](Vector3 c) { return ortho ? halfY : halfY * c.z; };
    if (allOutside([&](Vector3 c) { return c.x > limitX(c); })) return false;
    if (allOutside([&](Vector3 c) { return c.x < -limitX(c); })) return false;
    if (allOutside([&](Vector3 c) { return c.y > limitY(c); })) return false;
    if (allOutside([&](Vector3 c) { return c.y < -limitY(c); })) return false;
    return true;
}

void Renderer::UpdateVisibility() {
    // Handlers may create or destroy renderers: walk the ones alive when the phase began.
    std::vector<ObjectId> ids;
    ids.reserve(Registry().size());
    for (const Renderer* r : Registry()) ids.push_back(r->Id());
    const std::vector<Camera*>& cameras = Camera::allCameras();
    for (const ObjectId id : ids) {
        // Looking the id up again skips renderers destroyed by an earlier handler. Ones created
        // during the phase wait for the next.
        auto* r = dynamic_cast<Renderer*>(Object::Resolve(id));
        if (!r) continue;
        bool seen = false;
        if (r->isActiveAndEnabled() && !cameras.empty()) {
            const Bounds box = r->bounds();
            const int32_t layer = r->gameObject()->layer();
            seen = std::any_of(cameras.begin(), cameras.end(), [&](const Camera* c) { return InView(*c, box, layer); });
        }
        // Only changes are reported. visible_ starts false, so a renderer that was never seen gets
        // no OnBecameInvisible, while disabling a visible one does send it.
        if (seen == r->visible_) continue;
        // Set before the calls, so a handler that asks isVisible() gets the new answer.
        r->visible_ = seen;
        for (IVisibilityHandler* h : r->gameObject()->GetComponents<IVisibilityHandler>()) {
            // A handler may destroy the object: the rest are not told.
            if (r->IsDestroyed()) break;
            if (seen) {
                Guarded("OnBecameVisible", [h] { h->OnBecameVisible(); });
            } else {
                Guarded("OnBecameInvisible", [h] { h->OnBecameInvisible(); });
            }
        }
    }
}

const std::vector<Renderer*>& Renderer::all() { return Registry(); }

// A subclass that overrides Awake or OnDestroy must call these too: without the first it is never
// tested for visibility, without the second its pointer stays in the registry after it is gone.
void Renderer::Awake() { Registry().push_back(this); }

void Renderer::OnDestroy() { std::erase(Registry(), this); }

}  // namespace engine
