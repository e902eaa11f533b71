#pragma once
// ToggleGroup: radio behaviour over its member toggles, kept in the order they joined. Switching a
// member on switches every other member off first. Without allowSwitchOff one member is always
// on: a tap on the member that is on changes nothing, and at start (and on enable) the first
// member is switched on when none is.
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {

class Toggle;

class ToggleGroup : public Behaviour {
public:
    bool allowSwitchOff = false;

    // Members in the order they joined (enabled toggles only; a disabled toggle leaves).
    const std::vector<Toggle*>& toggles() const { return toggles_; }
    std::vector<Toggle*>& toggles() { return toggles_; }
    // Switches every member but toggle off (reported, or silently).
    void NotifyToggleOn(Toggle* toggle, bool sendCallback = true);
    void RegisterToggle(Toggle* toggle);
    void UnregisterToggle(Toggle* toggle);
    bool AnyTogglesOn() const;
    std::vector<Toggle*> ActiveToggles() const;
    Toggle* GetFirstActiveToggle() const;
    // Every member off, switch-off allowed for the moment.
    void SetAllTogglesOff(bool sendCallback = true);
    // Without allowSwitchOff and with no member on, the first is switched on; with several on,
    // all but the first are switched off.
    void EnsureValidState();

protected:
    void Start() override;
    void OnEnable() override;

private:
    std::vector<Toggle*> toggles_;
};

}  // namespace engine
