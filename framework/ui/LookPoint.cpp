/*
 * Decides each frame whether a point should have a prompt, and asks for one or withdraws it.
 * Update combines distance, canInteractive and SightClear; when one fails, control goes to Drop.
 * The visibility hooks switch the component on and off, and switching it off reaches Drop through
 * OnDisable. The eye and camera are read anew from the shared source, so each method copes with
 * either being absent.
 */
#include "framework/ui/LookPoint.h"

#include "engine/core/Camera.h"
#include "engine/core/LayerMask.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Renderer.h"
#include "framework/ui/UIInteractionNode.h"

namespace Module {
namespace {

LookPoint::SightLayers CurrentSightLayers() {
    if (const auto& fill = LookPoint::sightLayers()) return fill();
    return {engine::LayerMask::GetMask({"Player", "Props", "Default", "Ground", "Wall", "Door", "Monster"}),
            engine::LayerMask::NameToLayer("Player")};
}

}  // namespace

std::function<LookPoint::SightLayers()>& LookPoint::sightLayers() {
    static std::function<SightLayers()> fill;
    return fill;
}

engine::Vector3 LookPoint::position() const { return transform()->position(); }

void LookPoint::Awake() {
    if (const engine::Renderer* renderer = gameObject()->GetComponent<engine::Renderer>()) {
        m_hasRenderer = true;
        inCamera = renderer->isVisible();
        // Starting disabled is not final: OnBecameVisible enables the point again.
        SetEnabled(inCamera);
    }
}

void LookPoint::OnBecameVisible() {
    inCamera = true;
    SetEnabled(true);
}

void LookPoint::OnBecameInvisible() {
    inCamera = false;
    SetEnabled(false);
}

bool LookPoint::SeenByCamera() const {
    if (m_hasRenderer) return inCamera;
    engine::Camera* camera = source().evCamera.Get();
    if (!camera) return false;
    const engine::Vector3 viewport = camera->WorldToViewportPoint(position());
    // The z test is needed because a point behind the camera can also project into the 0 to 1
    // range.
    return viewport.z > 0 && viewport.x >= 0 && viewport.x <= 1 && viewport.y >= 0 && viewport.y <= 1;
}

bool LookPoint::canInteractive() const {
    if (!target || !target->ContainStationBits(canInteractiveStation)) return false;
    engine::Transform* eye = source().eyePoint.Get();
    if (!eye) return false;
    const engine::Vector3 point = position();
    if (!SeenByCamera()) return false;
    // With the eye at the origin looking along +z, a point at z = 2 gives -2 and passes, one at z
    // = -2 gives 2 and is refused; exactly sideways gives 0 and passes.
    if (engine::Vector3::Dot(eye->position() - point, eye->forward()) > 0) return false;  // behind the eye
    if (!target->CanInteractive()) return false;
    // Here 0 is refused, so an eye exactly level with the point's plane does not count as in
    // front.
    if (forwardShow && engine::Vector3::Dot(eye->position() - point, transform()->forward()) <= 0) return false;
    return true;
}

bool LookPoint::SightClear() const {
    engine::Transform* eye = source().eyePoint.Get();
    if (!eye) return false;
    const engine::Vector3 from = position();
    const engine::Vector3 toEye = eye->position() - from;
    const SightLayers layers = CurrentSightLayers();
    const engine::SceneObject* own = gameObject();
    const engine::SceneObject* targetObject = target ? target->targetObject() : nullptr;
    // The ray's length ends at the eye, so colliders beyond it cannot block. All hits are needed,
    // since an ignored one may lie before a real obstacle.
    for (const engine::RaycastHit& hit :
         engine::Physics::RaycastAll(from, toEye, toEye.magnitude(), static_cast<uint32_t>(layers.mask))) {
        const engine::SceneObject* o = hit.collider->gameObject();
        if (o == own || o == targetObject || o->layer() == layers.playerLayer) continue;
        return false;
    }
    return true;
}

bool LookPoint::Interactive() { return target ? target->Interactive() : false; }

bool LookPoint::IsInVisiable(float k) const {
    engine::Transform* eye = source().eyePoint.Get();
    if (!eye) return false;
    const engine::Vector3 toPoint = position() - eye->position();
    // k widens both limits: 1 means 3 units and 30 degrees, 1.5 means 4.5 units and 45 degrees.
    return toPoint.magnitude() < interDistance * k && engine::Vector3::Angle(toPoint, eye->forward()) < interactiveAngle * k;
}

void LookPoint::Update() {
    engine::Transform* eye = source().eyePoint.Get();
    if (!target || !eye) {
        currInterDistance = 0;
        Drop();
        return;
    }
    isCircle = true;
    isForward = engine::Vector3::Dot(eye->position() - position(), eye->forward()) <= 0;
    currInterDistance = engine::Vector3::Distance(position(), eye->position());
    // The ray cast comes last, so it runs only for points that pass the cheaper tests.
    if (currInterDistance < circleDistance && canInteractive() && SightClear()) {
        if (!uiNode && !isLoadNode) {
            // Set before the call, because done may run inside it; set afterwards, the flag would
            // stay true.
            isLoadNode = true;
            // done may come after the point is gone; the reference then gives null and nothing is
            // touched.
            engine::Ref<LookPoint> self(this);
            UIInteractionNode::onShowLookPoint().Invoke(true, this, [self] {
                if (LookPoint* point = self.Get()) point->isLoadNode = false;
            });
        }
        // At 4 units the prompt stays a circle; at 2 units and 10 degrees off the eye's axis it
        // opens.
        if (uiNode) isCircle = !IsInVisiable(1);
        return;
    }
    Drop();
}

void LookPoint::OnDisable() { Drop(); }

void LookPoint::Drop() {
    // Keeps the event from being raised every frame for a point with neither prompt nor request.
    if (!uiNode && !isLoadNode) return;
    UIInteractionNode::onShowLookPoint().Invoke(false, this, {});
    if (UIInteractionNode* node = uiNode.Get()) node->ReturnToPool();
    uiNode.Reset();
}

}  // namespace Module
