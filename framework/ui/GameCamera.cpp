#include "framework/ui/GameCamera.h"

#include "framework/ui/CameraController.h"

namespace Module {

void GameCamera::Awake() {
    SetEnabled(false);
    auto& cameras = CameraController::Instance().cameraList;
    const auto it = cameras.find(name());
    if (it == cameras.end()) {
        cameras.emplace(name(), this);
    } else if (!it->second) {
        it->second = this;  // the earlier camera of that name is gone
    }
    camera = GetComponent<engine::Camera>();
}

void GameCamera::OnDestroy() {
    if (!CameraController::HasInstance()) return;
    auto& cameras = CameraController::Instance().cameraList;
    const auto it = cameras.find(name());
    // Only its own entry: a camera that was refused its name leaves the registered one alone.
    if (it != cameras.end() && (it->second.Id() == Id() || !it->second)) cameras.erase(it);
}

void GameCamera::OnRenderImage(engine::RenderTexture* source, engine::RenderTexture* destination) {
    CameraController::Instance().OnRenderImage(source, destination);
}

}  // namespace Module
