#pragma once
// The main menu's scene controller: while enabled, the rig's UI camera draws as an overlay of the
// menu scene's camera and the main game camera is hidden; disabling it shows the main camera
// again. PlayTimeline starts the intro of a first game.
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Camera.h"
#include "engine/core/Ref.h"
#include "framework/ui/UISceneTimeline.h"

namespace Module {

class UISceneCtrl : public engine::Behaviour {
public:
    // The menu scene's controller, or null outside the menu scene.
    static UISceneCtrl* Instance() { return Slot().Get(); }

    engine::Ref<engine::Camera> sceneCamera;
    engine::Ref<UISceneTimeline> timeline;
    // The camera whose overlay stack takes the UI camera: the scene camera, fetched once.
    engine::Ref<engine::Camera> cameraData;

    // timeline.Play(no player, no enemy, callBack, no arguments); logged without a timeline.
    void PlayTimeline(std::function<void()> callBack);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    static engine::Ref<UISceneCtrl>& Slot() {
        static engine::Ref<UISceneCtrl> instance;
        return instance;
    }
    bool fetched_ = false;
};

}  // namespace Module
