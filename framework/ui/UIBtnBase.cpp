/*
 * Puts the framework's own click, press, hold and release events on top of the toolkit button.
 * Awake lets only a button on a live channel reach Init, which hooks OnClickHandler to the
 * toolkit's onClick; Click and OnClickAction raise that same event and so pass through the same
 * handler. isPointed_ and m_pointTime carry a hold from OnPointerDown through Update to
 * OnPointerUp or OnDisable.
 */
#include "framework/ui/UIBtnBase.h"

#include "engine/core/SceneObject.h"
#include "framework/core/ExtendUtil.h"
#include "framework/core/GameDebug.h"
#include "framework/time/TimeHelper.h"
#include "framework/ui/WidgetPool.h"

namespace Module {

void UIBtnBase::Awake() {
    engine::Button::Awake();
    if (!_config.OnChannel()) {
        ButtonFeedback::ApplyNoChannel(*this, _config);
        return;
    }
    if (!hasInit_) Init();
}

void UIBtnBase::Init() {
    hasInit_ = true;
    ButtonFeedback::CheckTransition(*this);
    // Init is public and may run again; the flag keeps the handler from being connected twice,
    // which would count each click twice.
    if (!clickConnected_) {
        clickConnected_ = true;
        onClick.AddListener([self = engine::Ref<UIBtnBase>(this)] {
            if (UIBtnBase* b = self.Get()) b->OnClickHandler();
        });
    }
    window_ = engine::Ref<UIViewBase>(gameObject()->GetComponentInParent<UIViewBase>());
    if (UIViewBase* view = window_.Get()) windowInit_ = view->OnWinInitComplete.Subscribe(Bind(this, &UIBtnBase::OnWinInitComplete));
    OnChildAwake();
}

void UIBtnBase::OnClickHandler() {
    for (const engine::Ref<UIBtnBase>& other : rejectBtn)
        if (const UIBtnBase* b = other.Get(); b && b->isPointed_) return;
    DefaultListener();
    click.Invoke();
    // Raised after the listeners have run, so during the first click they still read 0.
    ++clickCount;
    if (HasFlag(_config.flag, UIButtonFlag::Analystics)) ButtonFeedback::SendAnalytics(gameObject()->name());
    ButtonFeedback::PlayTapSound(_config);
}

void UIBtnBase::Click() { onClick.Invoke(); }

void UIBtnBase::OnClickAction() {
    if (gameObject()->activeInHierarchy() && IsInteractable()) onClick.Invoke();
}

void UIBtnBase::BtnDown() { onPointDown.Invoke(ButtonTriggerType::Point); }
void UIBtnBase::BtnUp() { onPointUp.Invoke(ButtonTriggerType::Point); }

void UIBtnBase::OnWinComplete() { OnChildStart(); }

void UIBtnBase::OnWinInitComplete() {
    if (clickConnected_) OnWinComplete();
}

void UIBtnBase::OnActive(bool active) { ExtendUtil::OnActive(gameObject(), active && _config.OnChannel()); }

void UIBtnBase::OnActive(bool active, const std::function<bool()>& fun) {
    ExtendUtil::OnActive(gameObject(), active && _config.OnChannel() && (!fun || fun()));
}

void UIBtnBase::OnPointerDown(engine::PointerEventData& eventData) {
    engine::Button::OnPointerDown(eventData);
    // Read after the toolkit has handled the event, so it reflects this press.
    if (!IsPressed() && !isDetective) return;
    isPointed_ = true;
    m_pointTime = 0;
    onPointDown.Invoke(ButtonTriggerType::Point);
}

void UIBtnBase::OnPointerUp(engine::PointerEventData& eventData) {
    engine::Button::OnPointerUp(eventData);
    if (IsPressed() && !isDetective) return;
    isPointed_ = false;
    m_pointTime = 0;
    onPointUp.Invoke(ButtonTriggerType::Point);
}

void UIBtnBase::Update() {
    if (isPointed_ || isDetective) {
        // Time is added before the call, so the first hold report after a press carries one
        // frame's time rather than 0.
        m_pointTime += TimeHelper::unscaledDeltaTimeIgnorePause();
        onPointing.Invoke(m_pointTime);
    }
    OnChildUpdate();
}

void UIBtnBase::OnEnable() {
    DoStateTransition(IsInteractable() ? SelectionState::Normal : SelectionState::Disabled, false);
}

void UIBtnBase::OnDisable() {
    engine::Button::OnDisable();
    isPointed_ = false;
    m_pointTime = 0;
    // Raised on every disable, held or not, so a release listener must cope with no press before
    // it.
    onPointUp.Invoke(ButtonTriggerType::Disable);
}

void UIBtnBase::OnDestroy() {
    engine::Button::OnDestroy();
    DropListeners();
    OnChildDestroy();
}

void UIBtnBase::ReturnToPool() {
    ReturnWidgetToPool(*this, "UIBtnBase");
    DropListeners();
}

// onClick is not cleared: it holds the handler connected by Init, and with clickConnected_ still
// true nothing would connect it again.
void UIBtnBase::DropListeners() {
    click.Clear();
    onPointDown.Clear();
    onPointUp.Clear();
    onPointing.Clear();
}

}  // namespace Module
