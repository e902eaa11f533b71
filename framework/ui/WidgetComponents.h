#pragma once
// Registers the widget bases with engine::ComponentRegistry, so that stored object trees
// (prefabs, scenes) can name them. Called once at start-up, before anything is loaded; calling it
// again starts the field lists afresh.
//
// Type names and fields (JSON forms as in ComponentRegistry.h):
//   "UIBtnBase": "config" (a ButtonConfig object), "rejectBtn" ([{"ref": ...}]), "isDetective",
//                "interactable", "transition" (0 none, 1 colour tint, 2 sprite swap, 3 animation)
//   "UIScrollBase": "isMutiTouch", "Sensity"
//   "UIToggle": "config", "onGo", "offGo", "isOn", "interactable", "transition"
//   "UIToggleGroup": "startSetDefault", "allowSwitchOff"
//   "RedPoint": (none)
//   "FontSetting": "text" ({"ref": ...} to a Text)
//   "Label": "text", "Key", "flag" (0 none, 1 upper, 2 lower)
//   "PhoneInputField": "textComponent", "characterLimit", "readOnly", "interactable"
//   "TouchScale": "image", "minScale", "maxScale", "currScale", "speed"
//   "ToggleTree": "_parent", "_station" (0 off, 1 on, 2 inactive), "interactable", "transition"
// A ButtonConfig object: {"flag": 0-3, "audio": "click", "analysticsKey": 0, "channel": -1,
// "logical": 0-2}, every key optional.
#include "engine/assets/Asset.h"
#include "framework/core/ButtonConfig.h"

namespace Module {

void RegisterWidgetComponents();

// Reads the ButtonConfig object form into `config`; false (config unchanged) when it is not one.
bool ReadButtonConfig(const engine::Json& value, ButtonConfig& config);

}  // namespace Module
