#pragma once
// UIViewBase: the base component of every screen view. The window record (UIObject) loads the
// view, calls Init, sets uiConfig and calls the hooks; the window manager (UIController) calls
// OnOpenStart, EnterAnimator, ExitAnimator and, for the back key, OnExit.
//
// Hooks in slot order (base behaviour):
//   OnChildStart      nothing; once per loaded view, from Init, before OnWinInitComplete
//   OnOpenStart       nothing; an open starts, after the model was updated
//   OnOpenComplete    nothing; the open animation completed
//   OnCloseStart      nothing; the window starts to hide
//   OnCloseComplete   nothing; the close animation completed, before the view is hidden/destroyed
//   Refresh(args)     nothing; the open arguments, on every open, return and reload
//   OnExit(args)      the back behaviour: return to the window underneath, or close a popup
//   EnterAnimator(f)  restarts the part animations, then f()
//   ExitAnimator(f)   plays the part animations backwards, then f()
//   Update            advances the model's clock; in debug builds the Minus key reloads the view
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/AnimationCurve.h"
#include "framework/assets/AssetLoad.h"
#include "framework/core/Delegate.h"
#include "framework/ui/UIModel.h"
#include "framework/ui/UIPartTween.h"

namespace Module {

class UIObject;

class UIViewBase : public engine::Behaviour {
public:
    // Answers the shared message box when it is shown (true), for the back key: its cancel
    // choice, or closed without running any option when it has none. The message box installs
    // it; without one the box counts as not shown.
    using MessageBoxBack = std::function<bool()>;
    static void SetMessageBoxBack(MessageBoxBack answer);

    UIViewBase();

    // Gathered from the view (itself and active descendants) when empty.
    std::vector<engine::Ref<UIPartTween>> m_partTweens;
    std::shared_ptr<UIModel> model;
    std::string winName;
    // The window transitions' delay and duration (seconds).
    float delay = 0;
    float tweenInterval = 0.4f;
    std::shared_ptr<UIObject> uiConfig;
    // The transitions' easing: through (0,0) and (1,1), flat at both ends.
    engine::AnimationCurve tweenCurve;
    // Whether the hardware back key may act on this window.
    bool canPhysicExit = true;
    // Not read by the base.
    float partAnimationTime = 0.2f;
    Delegate<> OnWinInitComplete;
    bool destroyViewOnClose = false;
    // Gather the part animations anew on every enter and exit.
    bool dynamicGetChildAnimation = false;

    // Stores the name, creates a new model, OnChildStart, raises OnWinInitComplete.
    void Init(const std::string& name);

    virtual void OnChildStart() {}
    virtual void OnOpenStart() {}
    virtual void OnOpenComplete() {}
    virtual void OnCloseStart() {}
    virtual void OnCloseComplete() {}
    virtual void Refresh(const UIArgs& args) { (void)args; }
    virtual void OnExit(const UIArgs& args);
    virtual void EnterAnimator(std::function<void()> finish);
    virtual void ExitAnimator(std::function<void()> finish);

    // The asset "UI/<window>/<name>.prefab", from its pool, under `parent`; its T to `callback`.
    template <class T>
    void LoadPrefab(const std::string& name, engine::Transform* parent, std::function<void(T*)> callback) {
        AssetLoad::LoadGameObject<T>(PartPath(name), parent, std::move(callback));
    }
    std::string PartPath(const std::string& name) const;

    // Reloads the window (UIObject::ReloadUI).
    void ReloadUI(std::function<void()> callback = nullptr);

protected:
    void Update() override;

private:
    // Gathers when needed, then runs `play` on every part animation that does not loop endlessly;
    // `finish` is called also when one fails (the failure goes on after it).
    void PlayParts(bool forward, const std::function<void()>& finish);
};

}  // namespace Module
