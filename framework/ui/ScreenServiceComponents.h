#pragma once
// The stored-tree bindings of the screen services, registered with engine::ComponentRegistry:
//   "CommonPopup"     buttons ([{"button", "noIconContent", "content", "subIcon"}, ...], each a
//                     reference), title, icon, content
//   "UILocationRead"  flag (UILocationFlag number)
//   "UILocationWrite" flag, canvasGroup, bindingTar (array of references)
//   "UILoading"       updateTime, canvasGroup, title
//   "UIInteractionNode" config, icon ([{"station", "icon", "audio", "mute"}, ...]), circleIcon,
//                     failTips, showTips, maxShowTime, rayCastImage
//   "LookPoint"       needCircle, forwardShow, canInteractiveStation (its target is set in code by the prop)
//   "UI3DShow"        camera (reference), rotateSpeed
//   "UISceneCtrl"     sceneCamera, timeline (references)
// Call once at start-up after RegisterUIFrameworkComponents, before any scene loads (the runner
// and the test fixtures do). It also installs the message box's seams (CommonPopup::Install).
namespace Module {

void RegisterScreenServiceComponents();

}  // namespace Module
