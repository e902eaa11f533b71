#pragma once
// A camera that post effects can play on: registered in CameraController::cameraList under its
// object's name at creation (a second camera of an already registered name is not), disabled
// until an effect plays on it; while enabled its camera's image goes through
// CameraController::OnRenderImage.
#include "engine/core/Behaviour.h"
#include "engine/core/Camera.h"
#include "engine/core/Graphics.h"
#include "engine/core/Ref.h"

namespace Module {

class GameCamera : public engine::Behaviour, public engine::IImageEffect {
public:
    engine::Ref<engine::Camera> camera;

    void OnRenderImage(engine::RenderTexture* source, engine::RenderTexture* destination) override;

protected:
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace Module
