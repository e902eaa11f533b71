#pragma once
// The stored-tree bindings of the start-up gate's two screens. Call once at start-up after
// Module::RegisterUIFrameworkComponents (and engine::RegisterTimelineComponents, for the opening
// screen's cut-scene player).
//
//   "OpenAppUI": the view's base fields, tipBtn, closeTipBtn (buttons), tipWindow (the notice
//                panel), timeline (a PlayableDirector), chinaObj (a list of objects).
//   "AgeTipPopup": the view's base fields, closeBtn (a button).
namespace Game {

void RegisterGateScreenComponents();

}  // namespace Game
