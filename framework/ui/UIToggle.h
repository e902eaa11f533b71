#pragma once
// UIToggle: the framework's on/off widget, a member of a UIToggleGroup.
//
// - Gating by channel at creation, as for buttons: on a channel that is not live the toggle is
//   made non-interactable, hidden or left alone (config.logical) and never reports changes.
// - A tap plays the tap sound (unless NoAudio; also when the tap changes nothing), then OnPoint.
// - Each change of the value (by a tap or by code) is handled once: a repeated report of the same
//   value is ignored. A change runs the change listeners, clickCount + 1, the analytics report
//   (flag Analystics), the group's OnToggleChanged (a toggle outside a UIToggleGroup skips that
//   step), shows onGo / hides offGo while on (the reverse while off), then OnToggle.
// - ReturnToPool frees the pool entry and drops the change listeners.
#include <cstdint>
#include <functional>

#include "engine/core/Ref.h"
#include "engine/ui/Toggle.h"
#include "framework/assets/ObjectPool.h"
#include "framework/core/ButtonConfig.h"
#include "framework/core/Delegate.h"
#include "framework/ui/BoundCallback.h"
#include "framework/ui/IButtonConfig.h"

namespace Module {

class UIToggleGroup;

class UIToggle : public PoolObject<engine::Toggle>, public IButtonConfig {
public:
    ButtonConfig _config;
    // Change listeners, called with the new value.
    Delegate<bool> onClick;
    // Shown while on / while off (each may be empty).
    engine::Ref<engine::SceneObject> onGo, offGo;

    const ButtonConfig& config() const override { return _config; }
    ButtonConfig& config() { return _config; }
    // Value changes handled.
    int32_t clickCount() const { return _clickCount; }
    // The UIToggleGroup this toggle belongs to, or null.
    UIToggleGroup* uiGroup() const;
    // Position in its group's member list; -1 when not a member.
    int32_t index() const;

    // Shown only when active, the channel is live and (second form) fun returns true; an empty
    // fun counts as true.
    void OnActive(bool active);
    void OnActive(bool active, const std::function<bool()>& fun);

    CallbackKey AddListener(Callback<bool> callback) { return onClick.Add(std::move(callback)); }
    // The listener receives the new value, then the bound arguments.
    template <class F, class... A>
        requires(sizeof...(A) >= 1 && sizeof...(A) <= 2)
    void AddListener(F callback, A... args) {
        onClick.Add(BindTail<bool>(std::move(callback), std::move(args)...));
    }

    // The handler of the toolkit's value-changed event.
    void OnToggleChanged(bool isOn);

    // Frees the pool entry, then drops the change listeners. A toggle that no pool handed out is
    // logged and deactivated.
    void ReturnToPool() override;
    void OnGetObjectFromPool() override {}

    void OnPointerClick(engine::PointerEventData& eventData) override;

protected:
    // Hooks for derived toggles; nothing in the base.
    virtual void OnAwake() {}
    virtual void OnStart() {}
    virtual void OnToggle(bool isOn) { (void)isOn; }
    virtual void OnPoint(engine::PointerEventData& eventData) { (void)eventData; }

    void Awake() override;
    void Start() override;

private:
    int32_t _clickCount = 0;
    bool _ison = false;
};

}  // namespace Module
