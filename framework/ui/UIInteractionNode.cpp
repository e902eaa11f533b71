/*
 * Drives a pooled button that follows a LookPoint on the canvas. UpdateNode places it and switches
 * between circle marker and icon, while DefaultListener triggers the point and shows its message
 * for a limited time. The chosen icon also decides the button's sound, measured against the
 * settings Awake saved. Waits are keyed by this object, so a new message, a return to the pool or
 * destruction can cancel them.
 */
#include "framework/ui/UIInteractionNode.h"

#include <utility>

#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "framework/core/ObjectKey.h"
#include "framework/time/Async.h"
#include "framework/ui/LookPoint.h"
#include "framework/ui/UIController.h"

namespace Module {
namespace {

void Show(const engine::Ref<engine::Text>& label, bool on) {
    if (engine::Text* text = label.Get()) text->gameObject()->SetActive(on);
}

// The label is taken by value because the coroutine outlives the call; a reference could dangle
// after the wait. The owner key lets StopAsync end it early.
engine::Routine HideLater(engine::Ref<engine::Text> label, float seconds, ObjectKey owner) {
    co_await Async::WaitforSeconds(seconds, owner);
    Show(label, false);
}

}  // namespace

Delegate<bool, LookPoint*, std::function<void()>>& UIInteractionNode::onShowLookPoint() {
    static Delegate<bool, LookPoint*, std::function<void()>> list;
    return list;
}

void UIInteractionNode::Awake() {
    // Saved before any icon is chosen, because SetMute overwrites both values in _config.
    m_ownAudio = _config.audio;
    m_ownNoAudio = HasFlag(_config.flag, UIButtonFlag::NoAudio);
    UIBtnBase::Awake();
}

void UIInteractionNode::OnDestroy() {
    Async::StopAsync(ObjectKey(this));
    UIBtnBase::OnDestroy();
}

void UIInteractionNode::UpdateNode(engine::Transform* parent) {
    LookPoint* point = lookPoint.Get();
    if (!point) return;
    transform()->SetLocalScale(engine::Vector3::one());
    const engine::Vector2 ui = UIController::Convert3DToUI(point->source().evCamera.Get(), point->position());
    transform()->SetLocalPosition({ui.x, ui.y, 0});
    SetInteractable(point->isButtonActive());
    if (parent && transform()->parent() != parent) transform()->SetParent(parent, false);
    // Between the limits 1 and 1.2 the node keeps its current circle, icon and tips, so a point
    // near the border does not switch its look back and forth. Position and interactability are
    // already updated by then.
    if (!point->IsInVisiable(1) && point->IsInVisiable(1.2f)) return;
    if (point->onCircle()) {
        if (engine::SceneObject* circle = circleIcon.Get()) circle->SetActive(true);
        isButton = false;
        CloseIcon();
        return;
    }
    if (engine::SceneObject* circle = circleIcon.Get()) circle->SetActive(false);
    SetIcon(InterActiveStyle::None);
    const std::string tips = point->tips();
    Show(showTips, !tips.empty());
    if (engine::Text* text = showTips.Get(); text && !tips.empty()) text->text = tips;
}

void UIInteractionNode::DefaultListener() {
    LookPoint* point = lookPoint.Get();
    if (!point || !point->canInteractive()) return;
    point->Interactive();
    // Fetched again because Interactive may have destroyed or released the point, which would
    // leave the old pointer dangling.
    point = lookPoint.Get();
    if (!point) return;
    const std::string tips = point->interactiveTips();
    if (tips.empty()) return;
    if (engine::Text* text = failTips.Get()) {
        text->gameObject()->SetActive(true);
        text->text = tips;
    }
    // Ends the previous wait first; otherwise an earlier message's timer would hide this one
    // before its full maxShowTime.
    Async::StopAsync(ObjectKey(this));
    HideLater(failTips, maxShowTime, ObjectKey(this));
}

// None means the style comes from the look point. Without a point or target the icons stay as they
// are, but ray casting and scale are still restored.
void UIInteractionNode::SetIcon(InterActiveStyle station) {
    if (station != InterActiveStyle::None) {
        SetIconItem(station);
    } else if (LookPoint* point = lookPoint.Get(); point && point->target) {
        SetIconItem(point->interactiveStyle());
    }
    SetRayCast(true);
    transform()->SetLocalScale(engine::Vector3::one());
}

// Several entries may match and are all shown, but the first matching one with mute set supplies
// the audio. If there is none, the button's own audio returns.
void UIInteractionNode::SetIconItem(InterActiveStyle station) {
    const IconInfo* muted = nullptr;
    for (const IconInfo& info : icon) {
        const bool match = info.station == station;
        if (engine::SceneObject* object = info.icon.Get()) object->SetActive(match);
        if (match && info.mute && !muted) muted = &info;
    }
    SetMute(muted != nullptr, muted ? muted->audio : m_ownAudio);
}

void UIInteractionNode::CloseIcon() {
    for (const IconInfo& info : icon)
        if (engine::SceneObject* object = info.icon.Get()) object->SetActive(false);
    Show(showTips, false);
    SetRayCast(false);
}

void UIInteractionNode::ReturnToPool() {
    // Cleared first; with no point, UpdateNode and DefaultListener do nothing while the node is
    // pooled.
    lookPoint.Reset();
    UIBtnBase::ReturnToPool();
    Show(showTips, false);
    Show(failTips, false);
    isButton = false;
    transform()->SetLocalScale(engine::Vector3::one());
    Async::StopAsync(ObjectKey(this));
}

void UIInteractionNode::OnGetObjectFromPool() {
    // Restored explicitly because lookPoint was cleared on return: SetIcon may then never reach
    // SetIconItem, and the previous use's sound would remain.
    SetMute(m_ownNoAudio, m_ownAudio);
    transform()->SetLocalScale(engine::Vector3::one());
    SetIcon(InterActiveStyle::None);
}

void UIInteractionNode::SetRayCast(bool on) {
    if (engine::Image* image = rayCastImage.Get()) image->raycastTarget = on;
}

// Clears the NoAudio bit and sets it again if either the icon or the saved setting asks for it. A
// button that was silent at Awake therefore stays silent even with mute false.
void UIInteractionNode::SetMute(bool mute, const std::string& audio) {
    const int32_t bits = static_cast<int32_t>(_config.flag) & ~static_cast<int32_t>(UIButtonFlag::NoAudio);
    _config.flag = static_cast<UIButtonFlag>(mute || m_ownNoAudio ? bits | static_cast<int32_t>(UIButtonFlag::NoAudio) : bits);
    _config.audio = audio;
}

}  // namespace Module
