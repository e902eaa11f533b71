#pragma once
// UIController: the window manager. One record (UIObject) per window name, the window stack
// (bottom first; a record may appear more than once) and two queues of requested transitions.
// Requests return at once; Update (the system tick's UIController slot, once per frame) starts
// at most one queued transition per frame and only while none runs: closes before opens.
//
// An open of a window not on top: SortStack, freeze input under the window name, load the view,
// update its model, OnOpenStart, "UIOpenStart", (hide the windows it replaces: ExitAnimator and
// the inverse close transition), show it (JustOpen), EnterAnimator, refresh ("Event_OpenUI"),
// unfreeze. An open of the window on top only refreshes it. A close: freeze, ExitAnimator,
// JustClose, off the stack, refresh the new top with the closed record as lastUI, and ends when
// the close animation completed. A view that cannot be loaded ends its open with an error: the
// stack as it was, input unfrozen, the manager free, no open events. A close of a window whose
// view is gone ends at once (after taking it off the stack and refreshing the new top).
//
// Window events (EventCenter, FrameworkEventKey), each with the window name: "UIOpenStart",
// "UIOpenComplete", "UICloseStart", "Event_OpenUI", "Event_CloseUI".
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "framework/core/Singleton.h"
#include "framework/ui/UIModel.h"
#include "framework/ui/UIObject.h"

namespace engine {
class Camera;
class RectTransform;
}  // namespace engine

namespace Module {

using UIObjectPtr = std::shared_ptr<UIObject>;

class UIController : public Singleton<UIController> {
public:
    struct OpenInfo {
        UIObjectPtr ui;
        UITweenType tween = UITweenType::None;
        OpenFlag flag = OpenFlag::Inorder;
        bool isPopup = false;
        UIArgs args;
    };
    struct CloseInfo {
        UIObjectPtr ui;
        UITweenType tween = UITweenType::None;
    };

    UIController() = default;

    // A transition is running.
    bool isBusy = false;

    // The back key may act: allowed and input not frozen.
    bool canPhysiceback() const;
    void SetCanPhysiceback(bool value) { _canPhysiceBack = value; }
    const std::vector<UIObjectPtr>& winList() const { return m_winPool; }
    // The top of the stack, or null.
    UIObjectPtr currentUI() const { return m_winPool.empty() ? nullptr : m_winPool.back(); }
    int32_t WinCount() const { return static_cast<int32_t>(m_winPool.size()); }
    const std::deque<OpenInfo>& readyOpenWindow() const { return m_readyOpenWindow; }
    const std::deque<CloseInfo>& readyCloseWin() const { return m_readyCloseWin; }
    const std::map<std::string, UIObjectPtr, std::less<>>& windows() const { return m_windows; }

    // The record of a name, made on first use.
    UIObjectPtr Get(const std::string& win);
    // Queue an open as a normal window (Inorder unless given) / as a popup; return the record.
    UIObjectPtr Open(const std::string& win, UITweenType tweenType, const UIArgs& args = {});
    UIObjectPtr Open(const std::string& win, UITweenType tweenType, OpenFlag flag, const UIArgs& args = {});
    UIObjectPtr Popup(const std::string& win, UITweenType tweenType, const UIArgs& args = {});
    UIObjectPtr Popup(const std::string& win, UITweenType tweenType, OpenFlag flag, const UIArgs& args = {});
    // Queues the close of the lowest stacked record of that name; null (nothing queued) when the
    // name is not in the stack.
    UIObjectPtr Close(const std::string& win, UITweenType tweenType);

    // The per-frame step.
    void Update();
    // The top view's OnExit with no arguments, when it is loaded.
    void Back();
    // Empties the stack at once (down to the top unless ContainCurrent), destroying the views
    // when destroyThem (then every known record's, except the top's when it stays).
    void ClearStack(bool destroyThem, bool ContainCurrent = false);
    // The stack order of an open: Inorder pushes; Insertion removes everything above the record
    // (or pushes it when the walk emptied the stack).
    void SortStack(const UIObjectPtr& uiObject, OpenFlag flag);
    // The top window's view, then the mask, to the end of their parents' children.
    void SortUI();

    // A world point seen by `camera` as a local point of the main UI canvas ((0,0) without
    // camera or when the conversion fails); the World form gives the canvas world point's x, y.
    static engine::Vector2 Convert3DToUI(engine::Camera* camera, engine::Vector3 pos);
    static engine::Vector2 Convert3DToUIWorld(engine::Camera* camera, engine::Vector3 pos);
    // `ui`'s centre as a local point of `newParent`.
    static engine::Vector2 ConverUI2NewParent(engine::RectTransform* newParent, engine::RectTransform* ui, engine::Camera* camera);

    // Stops every record's transitions and forgets the manager.
    void Dispose() override;

private:
    friend class UIObject;
    UIObjectPtr Queue(const std::string& win, UITweenType tweenType, OpenFlag flag, bool isPopup, const UIArgs& args);
    std::vector<UIObjectPtr>& stack() { return m_winPool; }
    static void EndTransition();

    bool _canPhysiceBack = true;
    std::vector<UIObjectPtr> m_winPool;
    std::deque<OpenInfo> m_readyOpenWindow;
    std::deque<CloseInfo> m_readyCloseWin;
    std::map<std::string, UIObjectPtr, std::less<>> m_windows;
};

}  // namespace Module
