#pragma once
// CameraCtrl: on the scene's main (base) camera; gives everyone static access to it (the camera,
// its transform, its overlay stack) and installs itself as the UI's camera rig
// (Module::CameraCtrl::SetInstance), so the menu scene finds the UI camera and can hide or show
// the main camera. The statics are references: they read none once their objects are gone, and
// point to the last camera started.
#include "engine/core/Behaviour.h"
#include "engine/core/Camera.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "framework/ui/CameraCtrl.h"

namespace Game {

class CameraCtrl : public engine::Behaviour, public Module::CameraCtrl {
public:
    // The UI camera of the scene ("Camera/2D").
    engine::Ref<engine::Camera> uiCameraRef;

    // The component, the base camera and its transform (none until a CameraCtrl started).
    static CameraCtrl* Instance() { return InstanceRef().Get(); }
    static engine::Camera* baseCamera() { return BaseCameraRef().Get(); }
    static engine::Transform* trans() { return TransRef().Get(); }

    // Inserts c into the base camera's overlay stack at index (clamped to the stack).
    static void AddCamera(engine::Camera* c, int32_t index);
    // Takes c out of the stack.
    static void RemoveCamera(engine::Camera* c);
    // Levels the base camera and gives it a field of view of 45, when it exists.
    static void Reset();

    engine::Camera* uiCamera() override { return uiCameraRef.Get(); }
    // Deactivates the base camera's object.
    void HideMainCamera() override;
    // Activates it again when the camera and its object still exist.
    void ShowMainCamera() override;

    // Forgets the statics (tests).
    static void ResetStatics();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static engine::Ref<CameraCtrl>& InstanceRef();
    static engine::Ref<engine::Camera>& BaseCameraRef();
    static engine::Ref<engine::Transform>& TransRef();
};

}  // namespace Game
