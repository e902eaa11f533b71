/*
 * Turns the toolkit's value-changed event into one handled change per new value. Awake hooks the
 * event only on a live channel, and OnToggleChanged compares the value with _ison before it
 * updates the listeners, the group and the on/off objects in a fixed order. Taps arrive separately
 * through OnPointerClick, where the base class acts first and the sound and OnPoint follow.
 */
#include "framework/ui/UIToggle.h"

#include "framework/core/ExtendUtil.h"
#include "framework/core/GameDebug.h"
#include "framework/ui/WidgetPool.h"
#include "framework/ui/ButtonFeedback.h"
#include "framework/ui/UIToggleGroup.h"

namespace Module {

void UIToggle::Awake() {
    engine::Toggle::Awake();
    if (_config.OnChannel()) {
        // Seeds the comparison value: a toggle that starts on ignores a first report of true,
        // while a first report of false is handled and brings clickCount to 1.
        _ison = isOn();
        onValueChanged.AddListener([self = engine::Ref<UIToggle>(this)](bool value) {
            if (UIToggle* t = self.Get()) t->OnToggleChanged(value);
        });
        OnAwake();
    } else {
        ButtonFeedback::ApplyNoChannel(*this, _config);
    }
    ButtonFeedback::CheckTransition(*this);
}

void UIToggle::Start() {
    engine::Toggle::Start();
    OnStart();
}

void UIToggle::OnPointerClick(engine::PointerEventData& eventData) {
    engine::Toggle::OnPointerClick(eventData);
    ButtonFeedback::PlayTapSound(_config);
    OnPoint(eventData);
}

void UIToggle::OnToggleChanged(bool value) {
    if (value == _ison) return;
    // Stored before the listeners run, so a nested report of the same value returns at the check
    // above.
    _ison = value;
    onClick.Invoke(value);
    ++_clickCount;
    if (HasFlag(_config.flag, UIButtonFlag::Analystics)) ButtonFeedback::SendAnalytics(gameObject()->name());
    if (UIToggleGroup* g = uiGroup()) g->OnToggleChanged(this, value);
    if (engine::SceneObject* on = onGo.Get()) on->SetActive(value);
    if (engine::SceneObject* off = offGo.Get()) off->SetActive(!value);
    OnToggle(value);
}

UIToggleGroup* UIToggle::uiGroup() const { return dynamic_cast<UIToggleGroup*>(group()); }

int32_t UIToggle::index() const {
    const UIToggleGroup* g = uiGroup();
    return g ? g->GetToggleIndex(this) : -1;
}

void UIToggle::OnActive(bool active) { ExtendUtil::OnActive(gameObject(), active && _config.OnChannel()); }

void UIToggle::OnActive(bool active, const std::function<bool()>& fun) {
    // Evaluated left to right: fun is called only when active is true and the channel is live.
    ExtendUtil::OnActive(gameObject(), active && _config.OnChannel() && (!fun || fun()));
}

void UIToggle::ReturnToPool() {
    ReturnWidgetToPool(*this, "UIToggle");
    onClick.Clear();
}

}  // namespace Module
