#pragma once
// UIBtnBase: the framework's button, the base of every tappable control of the screens.
//
// On top of the toolkit's button it adds:
// - gating by channel: at creation a button whose config.channel is not live is made
//   non-interactable, hidden or left alone (config.logical) and stays inert: its click handler
//   is never connected, OnChildAwake / OnChildStart never run, its click listeners never run;
// - one click handler in front of the toolkit's click event: ignored while a button of
//   rejectBtn is held; else DefaultListener, the click listeners, clickCount + 1, the analytics
//   report (flag Analystics), the tap sound (unless NoAudio; an empty clip name becomes the
//   configuration's commonButtonAudio and is kept in config);
// - press, release and hold listeners: an accepted press (or any press in detective mode)
//   starts the hold; each frame the hold time grows by TimeHelper::unscaledDeltaTimeIgnorePause
//   (so it runs while the game is paused) and the hold listeners hear it; a release or a
//   disable ends it (the release listeners hear Point or Disable);
// - OnChildStart after the screen has initialised: at initialisation the button finds its screen
//   (window: the UIViewBase on its object or nearest ancestor) and subscribes to the screen's
//   OnWinInitComplete, which the screen raises once, right after its own OnChildStart;
// - pooling: ReturnToPool frees the pool entry and drops all four listener lists, so a reused
//   button never calls an earlier owner's listeners.
// Listeners with bound arguments get a fresh identity and cannot be removed one by one.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "framework/assets/ObjectPool.h"
#include "framework/core/ButtonConfig.h"
#include "framework/core/Delegate.h"
#include "framework/ui/BoundCallback.h"
#include "framework/ui/ButtonFeedback.h"
#include "framework/ui/IButtonConfig.h"
#include "framework/ui/UIViewBase.h"

namespace Module {

enum class ButtonTriggerType : int32_t {
    Disable = 0,  // the release was caused by the button being disabled
    Point = 1,    // a pointer (or BtnDown / BtnUp)
    Enter = 2,    // declared; never raised
};

class UIBtnBase : public PoolObject<engine::Button>, public IButtonConfig {
public:
    // Click listeners.
    Delegate<> click;
    // Buttons whose hold blocks this button's clicks (set in the editor).
    std::vector<engine::Ref<UIBtnBase>> rejectBtn;
    // Accepted clicks.
    int32_t clickCount = 0;
    ButtonConfig _config;
    // Detection mode: presses and releases are reported whatever the toolkit's pressed state,
    // and the hold time runs every frame even without a press.
    bool isDetective = false;

    const ButtonConfig& config() const override { return _config; }
    ButtonConfig& config() { return _config; }
    bool hasInit() const { return hasInit_; }
    // The screen the button lies in (found at initialisation), or null.
    UIViewBase* window() const { return window_.Get(); }
    // A pointer holds the button (an accepted press not yet released).
    bool isPointed() const { return isPointed_; }
    // Seconds held since the accepted press.
    float pointTime() const { return m_pointTime; }

    // Connects the click handler and runs OnChildAwake; logs "按钮过渡为none" for a transition
    // mode of none and goes on. Run at creation on a live channel.
    void Init();
    // The toolkit's click event now, whatever the visibility or interactable state.
    void Click();
    // The same, only when active in the hierarchy and interactable.
    void OnClickAction();
    // The press / release listeners with Point; the hold state is not touched.
    void BtnDown();
    void BtnUp();
    // Runs OnChildStart.
    void OnWinComplete();
    // Called by the screen on its buttons once it has initialised (after its own OnChildStart):
    // OnWinComplete for a button that initialised, nothing for a gated one.
    void OnWinInitComplete();

    // Shown when active and the channel is live (and, in the second form, fun returns true; an
    // empty fun counts as true, fun is asked only when the first two hold); hidden otherwise.
    virtual void OnActive(bool active);
    virtual void OnActive(bool active, const std::function<bool()>& fun);

    // Click listeners (not gated by the channel).
    CallbackKey AddListener(Callback<> callBack) { return click.Add(std::move(callBack)); }
    template <class F, class... A>
        requires(sizeof...(A) >= 1 && sizeof...(A) <= 4)
    void AddListener(F callBack, A... args) {
        click.Add(BindTail<>(std::move(callBack), std::move(args)...));
    }
    bool RemoveListener(const CallbackKey& callback) { return click.Remove(callback); }

    // Press / release listeners get the trigger type first; hold listeners the hold time first;
    // then the bound arguments. On a channel that is not live nothing is added and the button's
    // object is hidden instead.
    void AddPointDown(Callback<ButtonTriggerType> callBack) { AddGated(onPointDown, std::move(callBack)); }
    template <class F, class... A>
        requires(sizeof...(A) >= 1 && sizeof...(A) <= 4)
    void AddPointDown(F callBack, A... args) {
        AddGated(onPointDown, BindTail<ButtonTriggerType>(std::move(callBack), std::move(args)...));
    }
    void AddPointUp(Callback<ButtonTriggerType> callBack) { AddGated(onPointUp, std::move(callBack)); }
    template <class F, class... A>
        requires(sizeof...(A) >= 1 && sizeof...(A) <= 4)
    void AddPointUp(F callBack, A... args) {
        AddGated(onPointUp, BindTail<ButtonTriggerType>(std::move(callBack), std::move(args)...));
    }
    void AddPointing(Callback<float> callBack) { AddGated(onPointing, std::move(callBack)); }
    template <class F, class... A>
        requires(sizeof...(A) >= 1 && sizeof...(A) <= 4)
    void AddPointing(F callBack, A... args) {
        AddGated(onPointing, BindTail<float>(std::move(callBack), std::move(args)...));
    }

    // Frees the pool entry (the object is deactivated and rests under the pool root), then drops
    // the click, press, release and hold listeners. A button that no pool handed out is logged
    // and deactivated, and drops them too.
    void ReturnToPool() override;
    // Called by the pool when it hands the button out; nothing in the base.
    void OnGetObjectFromPool() override {}

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

    // The tap sound's player (see ButtonFeedback). Default: the audio service's one-shot play on
    // the shared 2D source, ignoring the pause.
    static void SetClickSoundPlayer(ButtonFeedback::SoundPlayer player) { ButtonFeedback::SetSoundPlayer(std::move(player)); }

protected:
    // Hooks for derived buttons; nothing in the base.
    virtual void OnChildDestroy() {}
    virtual void OnChildAwake() {}
    virtual void OnChildStart() {}
    virtual void DefaultListener() {}
    virtual void OnChildUpdate() {}

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void OnDestroy() override;

private:
    template <class... Ev>
    void AddGated(Delegate<Ev...>& list, Callback<Ev...> callBack) {
        if (!_config.OnChannel()) {
            gameObject()->SetActive(false);
            return;
        }
        list.Add(std::move(callBack));
    }
    void OnClickHandler();
    void DropListeners();

    bool isPointed_ = false;
    float m_pointTime = 0;
    Delegate<ButtonTriggerType> onPointDown, onPointUp;
    Delegate<float> onPointing;
    bool hasInit_ = false;
    bool clickConnected_ = false;
    engine::Ref<UIViewBase> window_;
    Subscription windowInit_;  // to window()->OnWinInitComplete; ends with the button
};

}  // namespace Module
