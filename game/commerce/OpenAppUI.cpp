/*
 * Plays the opening cut-scene and then hands control to a stored continuation. OnChildStart binds
 * the buttons and the end signal, Refresh stores the continuation, and OnOpenComplete starts the
 * timeline, whose signal leads to TimelineComplete. The listener keys taken at the start are kept
 * so that OnDestroy can unbind them.
 */
#include "game/commerce/OpenAppUI.h"

#include <any>

#include "framework/core/Channel.h"
#include "framework/time/TimeHelper.h"
#include "framework/ui/Loading.h"

namespace Game {

void OpenAppUI::OnChildStart() {
    if (Module::Channel::isChina()) {
        for (const engine::Ref<engine::SceneObject>& object : chinaObj)
            if (engine::SceneObject* o = object.Get()) o->SetActive(true);
    }
    // The callbacks hold a reference that is looked up on each call, so one that fires after the
    // view is gone does nothing.
    const engine::Ref<OpenAppUI> self(this);
    if (engine::Button* button = tipBtn.Get()) m_tipKey = button->onClick.AddListener([self] {
        if (OpenAppUI* view = self.Get()) view->OnTipBtn();
    });
    if (engine::Button* button = closeTipBtn.Get()) m_closeTipKey = button->onClick.AddListener([self] {
        if (OpenAppUI* view = self.Get()) view->OnCloseTip();
    });
    if (engine::PlayableDirector* director = timeline.Get()) m_signalKey = director->BindSignal(kTimelineComplete, [self] {
        if (OpenAppUI* view = self.Get()) view->TimelineComplete();
    });
}

void OpenAppUI::Refresh(const Module::UIArgs& args) {
    if (args.empty()) return;
    // The cast matches the exact type: a bare lambda in the argument is not a
    // std::function<void()> and clears the continuation.
    const auto* action = std::any_cast<std::function<void()>>(&args.front());
    callBack = action ? *action : nullptr;
}

void OpenAppUI::OnOpenComplete() {
    Module::Loading::Close("uiLoading", "AppStart");
    if (engine::PlayableDirector* director = timeline.Get()) director->Play();
}

void OpenAppUI::OnTipBtn() {
    if (engine::SceneObject* window = tipWindow.Get()) window->SetActive(true);
    Module::TimeHelper::Pause();
}

void OpenAppUI::OnCloseTip() {
    if (engine::SceneObject* window = tipWindow.Get()) window->SetActive(false);
    Module::TimeHelper::Continue();
}

void OpenAppUI::TimelineComplete() {
    // A copy: the continuation may refresh this view and replace the member while it runs.
    const std::function<void()> action = callBack;
    // The continuation is optional; without one the end of the cut-scene has no further effect.
    if (action) action();
}

void OpenAppUI::OnDestroy() {
    if (engine::Button* button = tipBtn.Get()) button->onClick.RemoveListener(m_tipKey);
    if (engine::Button* button = closeTipBtn.Get()) button->onClick.RemoveListener(m_closeTipKey);
    // BindSignal's key belongs to the director's onMarker event, so it is removed there.
    if (engine::PlayableDirector* director = timeline.Get()) director->onMarker.RemoveListener(m_signalKey);
    m_tipKey = m_closeTipKey = m_signalKey = 0;
    UIViewBase::OnDestroy();
}

}  // namespace Game
