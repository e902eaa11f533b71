/*
 * Ties the menu scene's camera to the camera rig for as long as the controller is enabled, and
 * gives other code one access point through a static slot filled in Awake.
 */
#include "framework/ui/UISceneCtrl.h"

#include <algorithm>

#include "framework/core/GameDebug.h"
#include "framework/ui/CameraCtrl.h"

namespace Module {

void UISceneCtrl::Awake() { Slot() = engine::Ref<UISceneCtrl>(this); }

void UISceneCtrl::OnDestroy() {
    // Clears the slot only if it still holds this controller, so a newer one that has replaced it
    // stays registered.
    if (Slot().Get() == this) Slot().Reset();
}

void UISceneCtrl::PlayTimeline(std::function<void()> callBack) {
    UISceneTimeline* t = timeline.Get();
    if (!t) {
        // Without a timeline the callback is dropped, not run.
        GameDebug::LogError("UISceneCtrl: no timeline");
        return;
    }
    t->Play(nullptr, nullptr, std::move(callBack), {});
}

void UISceneCtrl::OnEnable() {
    if (!fetched_) {
        // Later changes to sceneCamera have no effect here.
        cameraData = sceneCamera;
        fetched_ = true;
    }
    CameraCtrl* rig = CameraCtrl::Instance();
    if (!rig) return;
    engine::Camera* ui = rig->uiCamera();
    if (engine::Camera* base = cameraData.Get(); base && ui) {
        // Once only: enabling again must not draw the UI twice.
        engine::Ref<engine::Camera> overlay(ui);
        auto& stack = base->cameraStack;
        if (std::find(stack.begin(), stack.end(), overlay) == stack.end()) stack.push_back(overlay);
    }
    rig->HideMainCamera();
}

void UISceneCtrl::OnDisable() {
    if (CameraCtrl* rig = CameraCtrl::Instance()) rig->ShowMainCamera();
}

}  // namespace Module
