/*
 * Holds raw pointers to member toggles and works to keep one of them on. Toggle::Set calls
 * NotifyToggleOn, which calls back into Set on the other members; those already off return at
 * once. EnsureValidState restores the rule at start, on enable and when a toggle is destroyed.
 */
#include "engine/ui/ToggleGroup.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/ui/Toggle.h"

namespace engine {

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool sendCallback) {
    if (!toggle || std::find(toggles_.begin(), toggles_.end(), toggle) == toggles_.end()) {
        Log::Error("ToggleGroup '" + name() + "': the toggle is not a member");
        return;
    }
    // A member may leave while the others are switched off: walk a copy.
    const std::vector<Toggle*> members = toggles_;
    for (Toggle* t : members) {
        if (t == toggle || t->IsDestroyed()) continue;
        if (sendCallback) {
            t->SetIsOn(false);
        } else {
            t->SetIsOnWithoutNotify(false);
        }
    }
}

void ToggleGroup::RegisterToggle(Toggle* toggle) {
    if (std::find(toggles_.begin(), toggles_.end(), toggle) == toggles_.end()) toggles_.push_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
    toggles_.erase(std::remove(toggles_.begin(), toggles_.end(), toggle), toggles_.end());
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(), [](const Toggle* t) { return t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (Toggle* t : toggles_)
        if (t->isOn()) on.push_back(t);
    return on;
}

Toggle* ToggleGroup::GetFirstActiveToggle() const {
    for (Toggle* t : toggles_)
        if (t->isOn()) return t;
    return nullptr;
}

void ToggleGroup::SetAllTogglesOff(bool sendCallback) {
    const bool old = allowSwitchOff;
    // Without this, Set would flip the last member that is on back to on.
    allowSwitchOff = true;
    const std::vector<Toggle*> members = toggles_;
    for (Toggle* t : members) {
        if (sendCallback) {
            t->SetIsOn(false);
        } else {
            t->SetIsOnWithoutNotify(false);
        }
    }
    allowSwitchOff = old;
}

void ToggleGroup::EnsureValidState() {
    // An empty group is left as it is. The explicit NotifyToggleOn covers an inactive group or
    // toggle, for which Set skips the group step.
    if (!allowSwitchOff && !AnyTogglesOn() && !toggles_.empty()) {
        Toggle* first = toggles_.front();
        first->SetIsOn(true);
        NotifyToggleOn(first);
    }
    const std::vector<Toggle*> on = ActiveToggles();
    if (on.size() > 1) {
        // Join order decides: with A off and B and C on, B is kept and C goes off.
        Toggle* first = GetFirstActiveToggle();
        for (Toggle* t : on)
            if (t != first) t->SetIsOn(false);
    }
}

void ToggleGroup::Start() { EnsureValidState(); }
void ToggleGroup::OnEnable() { EnsureValidState(); }

}  // namespace engine
