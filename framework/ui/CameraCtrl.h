#pragma once
// The camera rig as the UI sees it: the UI camera, and hiding or showing the main game camera.
// The game's rig installs itself with SetInstance; until then Instance() is null and the menu
// scene leaves the cameras alone.
namespace engine {
class Camera;
}

namespace Module {

class CameraCtrl {
public:
    virtual ~CameraCtrl() = default;

    // Null while the rig has none.
    virtual engine::Camera* uiCamera() = 0;
    // Deactivates the main game camera's object.
    virtual void HideMainCamera() = 0;
    // Activates it again when it still exists.
    virtual void ShowMainCamera() = 0;

    static CameraCtrl* Instance() { return Slot(); }
    // Null uninstalls (tests, the rig's teardown).
    static void SetInstance(CameraCtrl* rig) { Slot() = rig; }

private:
    static CameraCtrl*& Slot() {
        static CameraCtrl* rig = nullptr;
        return rig;
    }
};

}  // namespace Module
