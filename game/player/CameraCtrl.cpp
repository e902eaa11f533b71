/*
 * Keeps static references to the main camera and its transform and edits the camera's overlay
 * stack. Awake registers the component in both the game's and the UI's slot; Start fills in the
 * camera and transform. Until then the stack, reset, hide and show calls find no camera and do
 * nothing.
 */
#include "game/player/CameraCtrl.h"

#include <algorithm>

#include "engine/core/SceneObject.h"

namespace Game {

// The reference lives inside the function, so it is built at first use and does not depend on the
// order of static initialization.
engine::Ref<CameraCtrl>& CameraCtrl::InstanceRef() {
    static engine::Ref<CameraCtrl> ref;
    return ref;
}

engine::Ref<engine::Camera>& CameraCtrl::BaseCameraRef() {
    static engine::Ref<engine::Camera> ref;
    return ref;
}

engine::Ref<engine::Transform>& CameraCtrl::TransRef() {
    static engine::Ref<engine::Transform> ref;
    return ref;
}

void CameraCtrl::ResetStatics() {
    InstanceRef().Reset();
    BaseCameraRef().Reset();
    TransRef().Reset();
}

void CameraCtrl::Awake() {
    InstanceRef() = engine::Ref<CameraCtrl>(this);
    Module::CameraCtrl::SetInstance(this);
}

void CameraCtrl::Start() {
    BaseCameraRef() = engine::Ref<engine::Camera>(gameObject()->GetComponent<engine::Camera>());
    TransRef() = engine::Ref<engine::Transform>(engine::Component::transform());
}

// The UI's slot is cleared only if it still holds this object, so a rig installed later stays in
// place.
void CameraCtrl::OnDestroy() {
    if (Module::CameraCtrl::Instance() == this) Module::CameraCtrl::SetInstance(nullptr);
}

void CameraCtrl::AddCamera(engine::Camera* c, int32_t index) {
    engine::Camera* base = baseCamera();
    if (!base || !c) return;
    auto& stack = base->cameraStack;
    // In a stack of two, index 5 becomes 2 (the end) and -1 becomes 0, which keeps the insert
    // position valid.
    const auto at = static_cast<std::ptrdiff_t>(std::clamp<int32_t>(index, 0, static_cast<int32_t>(stack.size())));
    stack.insert(stack.begin() + at, engine::Ref<engine::Camera>(c));
}

void CameraCtrl::RemoveCamera(engine::Camera* c) {
    engine::Camera* base = baseCamera();
    if (!base || !c) return;
    auto& stack = base->cameraStack;
    // Only the first occurrence goes; a camera added twice needs two removals.
    const auto it = std::find(stack.begin(), stack.end(), engine::Ref<engine::Camera>(c));
    if (it != stack.end()) stack.erase(it);
}

void CameraCtrl::Reset() {
    engine::Transform* t = trans();
    if (!t) return;
    t->SetRotation(engine::Quaternion::identity());
    if (engine::Camera* base = baseCamera()) base->fieldOfView = 45;
}

void CameraCtrl::HideMainCamera() {
    if (engine::Camera* base = baseCamera()) base->gameObject()->SetActive(false);
}

void CameraCtrl::ShowMainCamera() {
    if (engine::Camera* base = baseCamera()) base->gameObject()->SetActive(true);
}

}  // namespace Game
