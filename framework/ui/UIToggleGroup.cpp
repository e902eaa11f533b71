/*
 * Tracks which toggle of the group changed last and passes changes on to the group's listeners.
 * UIToggle::OnToggleChanged calls into OnToggleChanged here, which stores the toggle before
 * notifying, and NotifyToggleOn starts the same path from code by switching a member on. Indices
 * are positions in the toolkit's member list, so they shift when that list is sorted or changed.
 */
#include "framework/ui/UIToggleGroup.h"

#include "framework/ui/WidgetPool.h"

namespace Module {

// The default is picked on first request and then stored, so sorting the members later does not
// change the answer.
UIToggle* UIToggleGroup::currentToggle() {
    if (!_currToggle && startSetDefault && !toggles().empty()) _currToggle = dynamic_cast<UIToggle*>(toggles().front());
    return _currToggle.Get();
}

int32_t UIToggleGroup::currentIndex() {
    const UIToggle* t = currentToggle();
    return t ? t->index() : -1;
}

int32_t UIToggleGroup::GetToggleIndex(const engine::Toggle* toggle) const {
    const std::vector<engine::Toggle*>& members = toggles();
    const auto it = std::find(members.begin(), members.end(), toggle);
    return it == members.end() ? -1 : static_cast<int32_t>(it - members.begin());
}

void UIToggleGroup::OnToggleChanged(UIToggle* uiToggle, bool isOn) {
    _currToggle = uiToggle;
    onToggleChange.Invoke(uiToggle, isOn);
}

void UIToggleGroup::NotifyToggleOn(UIToggle* toggle, bool sendCallback, UIButtonFlag flag) {
    if (!toggle) return;
    // Runs before the flag swap, so a change report from this call still uses the configured flag;
    // the replacement is in force only during the base call below.
    toggle->SetIsOn(true);
    const UIButtonFlag configured = toggle->config().flag;
    toggle->config().flag = flag;
    engine::ToggleGroup::NotifyToggleOn(toggle, sendCallback);
    toggle->config().flag = configured;
}

void UIToggleGroup::NotifyToggleOn(int32_t index, bool sendCallback, UIButtonFlag flag) {
    // A copy, so a change of the member list during the SetActive calls cannot upset the loop.
    // With 3 members, index 2 is the last one accepted, while 3 or -1 returns at once.
    const std::vector<engine::Toggle*> members = toggles();
    if (index < 0 || index >= static_cast<int32_t>(members.size())) return;
    for (engine::Toggle* member : members) {
        UIToggle* t = dynamic_cast<UIToggle*>(member);
        if (!t) continue;
        const bool selected = t->index() == index;
        if (engine::SceneObject* on = t->onGo.Get()) on->SetActive(selected);
        if (engine::SceneObject* off = t->offGo.Get()) off->SetActive(!selected);
    }
    UIToggle* chosen = dynamic_cast<UIToggle*>(members[static_cast<size_t>(index)]);
    if (!chosen) {
        GameDebug::LogError("UIToggleGroup.NotifyToggleOn: the member at that index is no UIToggle");
        return;
    }
    NotifyToggleOn(chosen, sendCallback, flag);
}

void UIToggleGroup::Start() {
    if (startSetDefault) engine::ToggleGroup::Start();
}

void UIToggleGroup::ReturnToPool() {
    // Returning deactivates the group's object, and its member toggles leave the list as they
    // are disabled: take the members first.
    const std::vector<engine::Toggle*> members = toggles();
    ReturnWidgetToPool(*this, "UIToggleGroup");
    for (engine::Toggle* t : members)
        if (!t->IsDestroyed()) t->SetGroup(nullptr);
    toggles().clear();
    onToggleChange.Clear();
    _currToggle = nullptr;
}

}  // namespace Module
