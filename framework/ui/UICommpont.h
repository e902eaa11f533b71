#pragma once
// The UI's fixed objects and its input freeze.
//
// Lookups: the objects of the "UIRoot" tree by path, cached; a cached object that was destroyed
// is looked up again. "Under the root" paths are searched below "UIRoot" and also find inactive
// objects; the root itself is a root object of any loaded scene (or the keep-alive scene), active
// or not. A lookup whose object does not exist returns null.
//
// The freeze: a list of freeze keys; input is blocked while the list is not empty. The same key
// may be present several times; texts compare by value, objects by id. The full-screen mask
// ("Canvas/Mask" with its UIMask) is activated on every freeze, shows its mask colour when a
// freeze asks for it, and is deactivated with its normal colour when the last key goes (or on
// UnFreezeUIAll). A mask installed with SetMask (tests) takes the place of the scene's. With a
// UI root but no mask object, showing or hiding it logs "{0} is null "; without any UI root (no
// UI scene loaded) the freeze only keeps its list.
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/Object.h"

namespace engine {
class Camera;
class Canvas;
class CanvasScaler;
class Transform;
}  // namespace engine

namespace Module {

class UIMask;
class PopupWin;

class FreezeKey {
public:
    FreezeKey(std::string_view text) : key_(std::string(text)) {}
    FreezeKey(const char* text) : key_(std::string(text)) {}
    FreezeKey(const std::string& text) : key_(text) {}
    explicit FreezeKey(engine::ObjectId object) : key_(object) {}
    friend bool operator==(const FreezeKey&, const FreezeKey&) = default;
    // The key's text; "object" for a key held by an object (its id differs from run to run).
    std::string Text() const { return key_.index() == 0 ? std::get<std::string>(key_) : std::string("object"); }

private:
    std::variant<std::string, engine::ObjectId> key_;
};

// The mask object of the UI scene.
class IFreezeMask {
public:
    virtual ~IFreezeMask() = default;
    virtual void SetMaskActive(bool active) = 0;
    // The mask colour / the normal colour.
    virtual void ShowMask() = 0;
    virtual void HideMask() = 0;
};

class UICommpont {
public:
    // ---- lookups ----
    // The transform of "UIRoot".
    static engine::Transform* UIRoot();
    // The canvas and canvas scaler of "UIRoot/Canvas".
    static engine::Canvas* UICanvas();
    static engine::CanvasScaler* UICanvasScaler();
    // The canvas of "UIRoot/3DCanvas" when that object exists.
    static engine::Canvas* UICanvas3D();
    // The camera of "UIRoot/Camera/2D".
    static engine::Camera* camera2D();
    // The transform of "UIRoot/3DParent/prefab" (looked up on every call).
    static engine::Transform* creatPoint3D();
    // The UIMask of "Canvas/Mask".
    static UIMask* Mask();
    // "Canvas/Windows" (normal windows) and "Canvas/TopWindow" (popups).
    static engine::Transform* winParent();
    static engine::Transform* topParent();
    static engine::Transform* TopMenu();
    static engine::Transform* MenuBar();
    // The slide markers "Canvas/PrefabUI/WinPos/Left" ... "Down".
    static engine::Transform* Left();
    static engine::Transform* Right();
    static engine::Transform* Up();
    static engine::Transform* Down();
    // The shared popup slot; nothing fills it.
    static PopupWin* popup();

    // ---- freeze ----
    // True while any key is in the freeze list.
    static bool isFreezed();
    // Appends `key`, activates the mask, and shows the mask colour when `mask`.
    static void FreezeUI(const FreezeKey& key, bool mask = false);
    // Removes the first occurrence of `key` (nothing when absent); when the list is then empty,
    // deactivates the mask and restores its normal colour.
    static void UnFreezeUI(const FreezeKey& key);
    // UnFreezeUI(key) after `time` seconds of real (unscaled) time, so that a paused game clock
    // cannot keep input frozen; returns at once.
    static void UnFreezeUI(const FreezeKey& key, float time);
    // Deactivates the mask, restores its colour and empties the list.
    static void UnFreezeUIAll();
    // Empties the list without touching the mask.
    static void ClearList();
    static const std::vector<FreezeKey>& GetFreezeList();

    // A mask in place of the scene's (tests; null: the scene's).
    static void SetMask(IFreezeMask* mask);
    // Forgets the list, the mask and the cached lookups (tests).
    static void Reset();

private:
    // The installed mask, else the scene's; `report` when a UI root exists without a mask.
    static IFreezeMask* CurrentMask(bool& report);
    // Deactivates the mask with its normal colour.
    static void LiftMask();
};

}  // namespace Module
