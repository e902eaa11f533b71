#pragma once
// UIObject: the record of one window name, made by the window manager on the first use of the
// name and kept for the manager's life. It loads the window's view ("UI/<name>/<name>.prefab")
// into the window or popup layer, shows and hides it with one of the seven transitions, unloads
// or destroys it, refreshes it with the open arguments, and can reload it.
//
// Transitions run on the view's transform (or its alpha group) on unscaled time, carry the
// record's tween id (tweenId(), for KillById) and start after the delay; all but None ease along
// the view's tweenCurve over the duration. None (and any unknown kind, which acts as None) is a
// uniform scale to 1 over 0 s, completing at the next tween update.
//
// JustOpen / JustClose call their callback twice: with false once the animation has started,
// with true when it completed. Without a view they start nothing, return the empty handle and do
// not call back.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tween.h"
#include "framework/core/Delegate.h"
#include "framework/time/RunTimeSequence.h"
#include "framework/ui/UIModel.h"

namespace Module {

class UIViewBase;

class UIObject : public std::enable_shared_from_this<UIObject> {
public:
    enum class OpenOrClose : int32_t { Close = 1, Open = 2 };
    // Called with true once the view is present, false when it could not be loaded.
    using LoadCallback = std::function<void(bool loaded)>;
    using TweenCallback = std::function<void(bool completed)>;

    explicit UIObject(std::string name);
    UIObject(const UIObject&) = delete;
    UIObject& operator=(const UIObject&) = delete;

    const std::string& winName() const { return m_winName; }
    // "UI/<name>/<name>.prefab".
    const std::string& path() const { return m_path; }
    // "UI/<name>".
    std::string GetUIPrefabPath() const;
    UIViewBase* viewBase() const;
    engine::SceneObject* gameObject() const;
    // A view is loaded.
    bool isActive() const { return viewBase() != nullptr; }
    // A view is loaded and active in the hierarchy; setting (de)activates a loaded view.
    bool isVisiable() const;
    void SetVisiable(bool visible);
    bool isInit() const { return m_isInit; }
    uint64_t tweenId() const { return m_tweenId; }
    std::string ToString() const { return m_winName; }

    // The handle of the transition last attached to the window.
    engine::Tween uiTweener;
    // One-shot overrides of the transition delay and duration, cleared by every refresh.
    std::pair<bool, float> setDelay{false, 0};
    std::pair<bool, float> setInterval{false, 0};

    // Raised once at the end of the next open animation, then cleared.
    Delegate<UITweenType> OnOpenComplete;
    // Raised in this order once at the end of the next close animation; both are emptied before
    // they are raised, so a handler added meanwhile waits for the following close.
    Delegate<UITweenType> OnCloseComplete;
    Delegate<UITweenType> onSequenceComplete;
    // Raised each time a view is loaded for this record.
    Delegate<UIViewBase*> OnLoadView;

    // Makes the view present in the popup layer ("Canvas/TopWindow") or the window layer
    // ("Canvas/Windows"), then calls back.
    void Load(const std::string& name, bool isPopup, LoadCallback callback);
    engine::Tween JustOpen(UITweenType tweenType, TweenCallback callback);
    engine::Tween JustClose(UITweenType tweenType, TweenCallback callback);
    // One half of a transition; logs "View尚未加载" without a view.
    engine::Tween TweenUI(UITweenType uiTweenType, OpenOrClose state);
    // Hides and resets the view for the next open, or destroys it (destroyViewOnClose).
    void UnLoad();
    // Destroys the view's object, stops this record's transitions, forgets the view; a running
    // open or close of this window waiting for its animations ends.
    void Destroy();
    // lastUI into the view's model (when given), clears the overrides, the view's Refresh(args),
    // "Event_OpenUI" with the window name.
    void Refresh(std::shared_ptr<UIObject> lastUI, UIViewBase* view, const UIArgs& args);
    // Refresh with the arguments stored in the view's model.
    void RefreshSelf(std::shared_ptr<UIObject> lastUI);
    // Destroys the view at once and loads it again into the layer of its kept model, shows it
    // with None and refreshes it with the kept lastUI and args; `callback` when it is shown.
    void ReloadUI(std::function<void()> callback);
    void SetTweenDelay(float delay) { setDelay = {true, delay}; }
    void SetTweenInterval(float interval) { setInterval = {true, interval}; }

    // The window manager's open and close steps (started only by UIController::Update);
    // `callback` ends the transition.
    void Open(UITweenType tweenType, OpenFlag flag, bool isPopup, const UIArgs& args, std::function<void()> callback);
    void Close(UITweenType tweenType, std::function<void()> callback);

private:
    friend class UIController;
    engine::Tween DoNone(OpenOrClose state);
    engine::Tween DoFade(OpenOrClose state);
    engine::Tween DoSlide(engine::Transform* marker, OpenOrClose state);
    engine::Tween DoScale(OpenOrClose state);
    // Delay, id, unscaled time, and the curve unless None.
    engine::Tween Shape(engine::Tween tween, bool eased);
    // Freezes input under the window name; a new step sequence whose completion calls
    // `callback`, then unfreezes.
    std::shared_ptr<RunTimeSequence> BeginTransition(std::function<void()> callback);
    void HideStep(std::weak_ptr<RunTimeSequence> sequence, std::vector<std::shared_ptr<UIObject>> hide, UITweenType tweenType);

    std::string m_winName;
    std::string m_path;
    engine::Ref<UIViewBase> _mViewBase;
    bool m_isInit = false;
    uint64_t m_tweenId;
    // The step sequence of the running open or close (transitions never overlap).
    std::shared_ptr<RunTimeSequence> m_sequence;
};

}  // namespace Module
