/*
 * Drives one window through loading, opening, refreshing, closing and unloading. Load creates the
 * view under its layer and leaves it inactive; JustOpen and JustClose then build a transition
 * through TweenUI, and their completion handlers notify listeners and, on close, unload. The view
 * is held by a reference that can become null, so methods look it up again instead of assuming it
 * exists. Asynchronous callbacks hold the window weakly, so a pending load or tween does not keep
 * it alive.
 */
#include "framework/ui/UIObject.h"

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/assets/AssetLoad.h"
#include "framework/core/ConstKey.h"
#include "framework/core/ExtendUtil.h"
#include "framework/core/GameDebug.h"
#include "framework/core/ObjectKey.h"
#include "framework/events/EventCenter.h"
#include "framework/events/FrameworkEventKey.h"
#include "framework/ui/UICommpont.h"
#include "framework/ui/UIController.h"
#include "framework/ui/UIViewBase.h"

namespace Module {
namespace {

engine::CanvasGroup* GroupOf(engine::SceneObject* o) {
    auto* group = o->GetComponent<engine::CanvasGroup>();
    return group ? group : o->AddComponent<engine::CanvasGroup>();
}

}  // namespace

// The token gives the tweens of this window an id of their own, by which Destroy can end them. A
// window named Shop gets a path ending in /Shop/Shop.prefab, the first Shop coming from
// GetUIPrefabPath.
UIObject::UIObject(std::string name)
    : m_winName(std::move(name)), m_tweenId(ObjectKey::NewToken().Value()) {
    m_path = GetUIPrefabPath() + "/" + m_winName + ".prefab";
}

std::string UIObject::GetUIPrefabPath() const { return std::string(ConstKey::GetFolder(AssetFolderType::UI)) + "/" + m_winName; }

UIViewBase* UIObject::viewBase() const { return _mViewBase.Get(); }

engine::SceneObject* UIObject::gameObject() const {
    UIViewBase* view = viewBase();
    return view ? view->gameObject() : nullptr;
}

bool UIObject::isVisiable() const {
    engine::SceneObject* o = gameObject();
    return o && o->activeInHierarchy();
}

void UIObject::SetVisiable(bool visible) {
    if (engine::SceneObject* o = gameObject()) o->SetActive(visible);
}

// ---- loading ----

void UIObject::Load(const std::string& name, bool isPopup, LoadCallback callback) {
    engine::Transform* layer = isPopup ? UICommpont::topParent() : UICommpont::winParent();
    if (UIViewBase* view = viewBase()) {
        // A loaded view is only moved, since the same window may now be wanted on the other layer.
        // The callback runs before Load returns in this case.
        view->transform()->SetParent(layer, true);
        if (callback) callback(true);
        return;
    }
    // The window may be gone when the load finishes. That case, a failed load and a prefab without
    // a view component all report false to the callback.
    std::weak_ptr<UIObject> weak = weak_from_this();
    AssetLoad::LoadGameObject(m_path, layer, [weak, name, callback = std::move(callback)](engine::SceneObject* o) {
        auto self = weak.lock();
        UIViewBase* view = o ? o->GetComponent<UIViewBase>() : nullptr;
        if (self && !view && o) {
            GameDebug::LogError("UIObject.Load: " + self->m_path + " has no view component");
            AssetLoad::Destroy(o);
        }
        if (!self || !view) {
            if (callback) callback(false);
            return;
        }
        self->_mViewBase = view;
        // The view is initialised, linked and hidden before the callback runs, because callers
        // show it from there, as ReloadUI does.
        view->Init(name);
        view->uiConfig = self;
        view->transform()->SetLocalPosition({0, 0, 0});
        // Stays hidden until JustOpen activates it, so it is not seen at rest in the centre before
        // its transition begins.
        o->SetActive(false);
        self->OnLoadView.Invoke(view);
        if (callback) callback(true);
        self->m_isInit = true;
    });
}

// ---- showing and hiding ----

engine::Tween UIObject::JustOpen(UITweenType tweenType, TweenCallback callback) {
    // Ends the previous transition so that two tweens do not drive the same view. The new tween is
    // only returned, not stored: the caller has to keep it in uiTweener, as ReloadUI does, for
    // this check to find it next time.
    if (uiTweener.IsActive()) uiTweener.Kill(false);
    ExtendUtil::OnActive(gameObject(), true);
    if (UIController::HasInstance()) UIController::Instance().SortUI();
    engine::Tween tween = TweenUI(tweenType, OpenOrClose::Open);
    // Without a view there is no tween, and the callback is not called at all.
    if (!tween.IsActive()) return {};
    std::weak_ptr<UIObject> weak = weak_from_this();
    engine::Ref<UIViewBase> view(viewBase());
    tween.OnComplete([weak, view, tweenType, callback] {
        auto self = weak.lock();
        if (!self) return;
        engine::Guarded("UIObject.OnOpenComplete", [&] {
            if (UIViewBase* v = view.Get()) v->OnOpenComplete();
        });
        engine::Guarded("UIObject.OnOpenComplete",
                        [&] { EventCenter::Dispatch(FrameworkEventKey::UIOpenComplete, self->m_winName); });
        engine::Guarded("UIObject.OnOpenComplete", [&] { self->OnOpenComplete.Invoke(tweenType); });
        // Open listeners serve one open only. Clearing after the call also drops those added while
        // it ran.
        self->OnOpenComplete.Clear();
        if (callback) callback(true);
    });
    // The callback is called twice in a normal open: with false here, once the transition is set
    // up, and with true when it has finished.
    if (callback) callback(false);
    return tween;
}

// Announces the close before anything moves, then plays the transition and unloads in its
// completion handler. Both close events are sent even when the view is already gone, so their
// listeners are still told.
engine::Tween UIObject::JustClose(UITweenType tweenType, TweenCallback callback) {
    if (uiTweener.IsActive()) uiTweener.Kill(false);
    engine::Guarded("UIObject.JustClose", [&] { EventCenter::Dispatch(FrameworkEventKey::UICloseStart, m_winName); });
    UIViewBase* view = viewBase();
    if (!view) {
        // The view is gone: nothing to hide.
        engine::Guarded("UIObject.JustClose", [&] { EventCenter::Dispatch(FrameworkEventKey::Event_CloseUI, m_winName); });
        return {};
    }
    engine::Guarded("UIObject.OnCloseStart", [&] { view->OnCloseStart(); });
    engine::Guarded("UIObject.JustClose", [&] { EventCenter::Dispatch(FrameworkEventKey::Event_CloseUI, m_winName); });
    // TweenUI looks the view up again, as a handler run above may have destroyed it; the result is
    // then an empty tween and the callback stays silent.
    engine::Tween tween = TweenUI(tweenType, OpenOrClose::Close);
    if (!tween.IsActive()) return {};
    std::weak_ptr<UIObject> weak = weak_from_this();
    engine::Ref<UIViewBase> ref(view);
    tween.OnComplete([weak, ref, tweenType, callback] {
        auto self = weak.lock();
        if (!self) return;
        if (UIController::HasInstance()) UIController::Instance().SortUI();
        engine::Guarded("UIObject.OnCloseComplete", [&] {
            if (UIViewBase* v = ref.Get()) v->OnCloseComplete();
        });
        // Both lists are taken out of the window before they run, so a handler that subscribes
        // again adds to the member and not to the list being invoked.
        Delegate<UITweenType> closed = std::move(self->OnCloseComplete);
        Delegate<UITweenType> sequence = std::move(self->onSequenceComplete);
        engine::Guarded("UIObject.OnCloseComplete", [&] { closed.Invoke(tweenType); });
        engine::Guarded("UIObject.onSequenceComplete", [&] { sequence.Invoke(tweenType); });
        // Unloading waits until the handlers have run, so they can still reach the view; the
        // callback after it finds the view hidden or destroyed.
        self->UnLoad();
        if (callback) callback(true);
    });
    if (callback) callback(false);
    return tween;
}

// ---- transitions ----

engine::Tween UIObject::TweenUI(UITweenType uiTweenType, OpenOrClose state) {
    if (!viewBase()) {
        GameDebug::LogError("View尚未加载");
        return {};
    }
    switch (uiTweenType) {
        case UITweenType::Fade: return DoFade(state);
        case UITweenType::Left: return DoSlide(UICommpont::Left(), state);
        case UITweenType::Right: return DoSlide(UICommpont::Right(), state);
        case UITweenType::Up: return DoSlide(UICommpont::Up(), state);
        case UITweenType::Down: return DoSlide(UICommpont::Down(), state);
        case UITweenType::Scale: return DoScale(state);
        default: return DoNone(state);  // None, and unknown kinds act as None
    }
}

// Applies the settings shared by all transitions. A setDelay of {true, 0.5} waits 0.5 seconds,
// while {false, 0.5} falls back to the view's own delay. Ignoring the time scale lets windows move
// while the game is paused. The view must exist, which TweenUI has checked.
engine::Tween UIObject::Shape(engine::Tween tween, bool eased) {
    UIViewBase* view = viewBase();
    tween.SetDelay(setDelay.first ? setDelay.second : view->delay).SetIgnoreTimeScale(true).SetId(m_tweenId);
    if (eased) tween.SetEase(view->tweenCurve);
    return tween;
}

// A tween of zero length to scale 1 is used instead of no tween, so that the delay and the
// completion handlers work as for the other kinds.
engine::Tween UIObject::DoNone(OpenOrClose) { return Shape(engine::Tweens::Scale(viewBase()->transform(), 1.0f, 0.0f), false); }

engine::Tween UIObject::DoFade(OpenOrClose state) {
    UIViewBase* view = viewBase();
    engine::CanvasGroup* group = GroupOf(view->gameObject());
    const bool open = state == OpenOrClose::Open;
    // The starting alpha is set at once and not when the delay ends, so an opening window does not
    // flash at full opacity first.
    group->alpha = open ? 0.0f : 1.0f;
    const float duration = setInterval.first ? setInterval.second : view->tweenInterval;
    engine::Tween tween = engine::Tweens::To([group] { return group->alpha; }, [group](float a) { group->alpha = a; }, open ? 1.0f : 0.0f, duration);
    tween.SetTarget(group);
    return Shape(tween, true);
}

// Opening places the view at the marker and moves it to the origin; closing runs the other way.
// With a marker at x -1920, an open goes from -1920 to 0 and a close from 0 to -1920. A missing
// marker is logged and the slide still runs, with a default point, so the completion handlers are
// still reached.
engine::Tween UIObject::DoSlide(engine::Transform* marker, OpenOrClose state) {
    UIViewBase* view = viewBase();
    engine::Vector3 point;
    if (marker) {
        point = marker->localPosition();
    } else {
        GameDebug::LogErrorFormat("{0} is null ", "Canvas/PrefabUI/WinPos");
    }
    const float duration = setInterval.first ? setInterval.second : view->tweenInterval;
    engine::Transform* t = view->transform();
    if (state == OpenOrClose::Open) {
        t->SetLocalPosition(point);
        return Shape(engine::Tweens::LocalMove(t, {0, 0, 0}, duration), true);
    }
    t->SetLocalPosition({0, 0, 0});
    return Shape(engine::Tweens::LocalMove(t, {point.x, point.y, 0}, duration), true);
}

engine::Tween UIObject::DoScale(OpenOrClose state) {
    UIViewBase* view = viewBase();
    const float duration = setInterval.first ? setInterval.second : view->tweenInterval;
    engine::Transform* t = view->transform();
    const bool open = state == OpenOrClose::Open;
    // The start scale is written explicitly, so the transition does not depend on where an
    // interrupted one left off. A finished close leaves scale 0, which UnLoad puts back to 1 on a
    // view that is kept.
    t->SetLocalScale(open ? engine::Vector3(0, 0, 0) : engine::Vector3(1, 1, 1));
    return Shape(engine::Tweens::Scale(t, open ? 1.0f : 0.0f, duration), true);
}

// ---- unloading, refreshing, reloading ----

void UIObject::UnLoad() {
    UIViewBase* view = viewBase();
    // A view kept for reuse has to lose the traces of its closing transition: alpha 0 after a
    // fade, scale 0 after a scale, the marker's position after a slide. The next open may use
    // another kind, which sets only its own property and would otherwise show an invisible or
    // misplaced window.
    if (view && !view->destroyViewOnClose) {
        engine::SceneObject* o = view->gameObject();
        if (auto* group = o->GetComponent<engine::CanvasGroup>()) group->alpha = 1;
        view->transform()->SetLocalScale({1, 1, 1});
        view->transform()->SetLocalPosition({0, 0, 0});
        o->SetActive(false);
        return;
    }
    Destroy();
}

void UIObject::Destroy() {
    UIViewBase* view = viewBase();
    // Makes a repeated call harmless, and covers UnLoad being reached without a view.
    if (!view) return;
    AssetLoad::Destroy(view->gameObject());
    // The id reaches every tween that Shape prepared for this window, not just the one held in
    // uiTweener.
    engine::Tweens::KillById(m_tweenId, false);
    _mViewBase.Reset();
    // A transition of this window still waiting for its animations ends now instead of never.
    if (auto sequence = m_sequence; sequence && !sequence->isComplete() && sequence->Current()) sequence->NextAction();
}

void UIObject::Refresh(std::shared_ptr<UIObject> lastUI, UIViewBase* view, const UIArgs& args) {
    if (!view) return;
    // A null lastUI keeps the window remembered earlier.
    if (lastUI && view->model) view->model->lastUI = std::move(lastUI);
    // The overrides are cleared on each refresh. A transition reads them while its tween is being
    // built, so JustOpen has to come before Refresh, as in ReloadUI, for them to take effect.
    setDelay = {false, 0};
    setInterval = {false, 0};
    // The view is refreshed before the open event goes out, so listeners find it already filled.
    engine::Guarded("UIObject.Refresh", [&] { view->Refresh(args); });
    engine::Guarded("UIObject.Refresh", [&] { EventCenter::Dispatch(FrameworkEventKey::Event_OpenUI, m_winName); });
}

void UIObject::RefreshSelf(std::shared_ptr<UIObject> lastUI) {
    UIViewBase* view = viewBase();
    if (!view || !view->model) return;
    // A copy, because a RefreshModel during the call would overwrite the vector being read.
    const UIArgs args = view->model->args;
    Refresh(std::move(lastUI), view, args);
}

void UIObject::ReloadUI(std::function<void()> callback) {
    // Shares ownership of the old model, so its arguments and lastUI survive the destruction of
    // the view.
    std::shared_ptr<UIModel> kept;
    if (UIViewBase* view = viewBase()) {
        kept = view->model;
        AssetLoad::DestroyImmediate(view->gameObject());
        // The reference must be empty before Load, which would otherwise take its already loaded
        // branch and create nothing.
        _mViewBase.Reset();
    }
    const bool popup = kept && kept->isPopup;
    std::weak_ptr<UIObject> weak = weak_from_this();
    Load(m_winName, popup, [weak, kept, callback = std::move(callback)](bool loaded) {
        auto self = weak.lock();
        UIViewBase* view = self && loaded ? self->viewBase() : nullptr;
        // When loading fails the caller's callback is never called.
        if (!view) return;
        engine::Guarded("UIObject.OnOpenStart", [&] { view->OnOpenStart(); });
        // JustOpen reports false at the start and true at the end; only the latter is passed on,
        // so the callback runs once the new view is open.
        self->uiTweener = self->JustOpen(UITweenType::None, [callback](bool completed) {
            if (completed && callback) callback();
        });
        // Only lastUI and the arguments are carried over here; the visit count and clock of the
        // old model are not.
        self->Refresh(kept ? kept->lastUI : nullptr, view, kept ? kept->args : UIArgs{});
    });
}

}  // namespace Module
