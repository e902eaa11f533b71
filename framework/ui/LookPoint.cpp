#include "framework/ui/LookPoint.h"

#include "engine/core/Camera.h"
#include "engine/core/LayerMask.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "framework/ui/UIInteractionNode.h"

namespace Module {

engine::Vector3 LookPoint::position() const { return transform()->position(); }

bool LookPoint::canInteractive() const {
    const InteractionSource& src = source();
    engine::Camera* camera = src.evCamera.Get();
    engine::Transform* eye = src.eyePoint.Get();
    if (!camera || !eye || !target) return false;
    const engine::Vector3 point = position();
    const engine::Vector3 viewport = camera->WorldToViewportPoint(point);
    if (viewport.z <= 0 || viewport.x < 0 || viewport.x > 1 || viewport.y < 0 || viewport.y > 1) return false;
    if (engine::Vector3::Dot(point - eye->position(), eye->forward()) <= 0) return false;
    if (!target->CanInteractive()) return false;
    if (oneSided && engine::Vector3::Dot(eye->position() - point, transform()->forward()) <= 0) return false;
    return true;
}

bool LookPoint::SightClear() const {
    engine::Transform* eye = source().eyePoint.Get();
    if (!eye) return false;
    const engine::Vector3 from = position();
    const engine::Vector3 toEye = eye->position() - from;
    const uint32_t mask = static_cast<uint32_t>(engine::LayerMask::GetMask({"Player", "Props", "Default", "Ground", "Wall", "Door", "Monster"}));
    const int32_t player = engine::LayerMask::NameToLayer("Player");
    const engine::SceneObject* own = gameObject();
    const engine::SceneObject* targetObject = target ? target->targetObject() : nullptr;
    for (const engine::RaycastHit& hit : engine::Physics::RaycastAll(from, toEye, toEye.magnitude(), mask)) {
        const engine::SceneObject* o = hit.collider->gameObject();
        if (o == own || o == targetObject || o->layer() == player) continue;
        return false;
    }
    return true;
}

bool LookPoint::Interactive() { return target ? target->Interactive() : false; }

bool LookPoint::IsInVisiable(float k) const {
    engine::Transform* eye = source().eyePoint.Get();
    if (!eye) return false;
    const engine::Vector3 toPoint = position() - eye->position();
    return toPoint.magnitude() < interDistance * k && engine::Vector3::Angle(toPoint, eye->forward()) < interactiveAngle * k;
}

void LookPoint::Update() {
    engine::Transform* eye = source().eyePoint.Get();
    currInterDistance = eye ? engine::Vector3::Distance(position(), eye->position()) : circleDistance;
    if (eye && currInterDistance < circleDistance && canInteractive() && SightClear()) {
        if (!uiNode && !isLoadNode) {
            isLoadNode = true;
            engine::Ref<LookPoint> self(this);
            UIInteractionNode::onShowLookPoint().Invoke(true, this, [self] {
                if (LookPoint* point = self.Get()) point->isLoadNode = false;
            });
        }
        isCircle = !IsInVisiable(1);
        return;
    }
    Drop();
}

void LookPoint::OnDisable() { Drop(); }

void LookPoint::Drop() {
    if (!uiNode && !isLoadNode) return;
    UIInteractionNode::onShowLookPoint().Invoke(false, this, {});
    if (UIInteractionNode* node = uiNode.Get()) node->ReturnToPool();
    uiNode.Reset();
}

}  // namespace Module
