#pragma once
// Toggle: a selectable with an on/off value, optionally a member of a ToggleGroup; a tap flips
// it (subject to the group's rules). Changes are reported through onValueChanged with the new
// value; within a group the member switched off reports before the member switched on.
#include "engine/core/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Toggle : public Selectable, public IPointerClickHandler {
public:
    enum class ToggleTransition : uint8_t { None, Fade };

    ToggleTransition toggleTransition = ToggleTransition::Fade;
    // The check mark: enabled while on (headless stand-in for its fade).
    Ref<Graphic> graphic;
    UIEvent<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    // Sets the value and reports the change.
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }
    ToggleGroup* group() const { return group_.Get(); }
    // Leaves the old group and joins the new one (when active); an on toggle switches the others off.
    void SetGroup(ToggleGroup* group);

    // A left click flips the value of an active, interactable toggle.
    void OnPointerClick(PointerEventData& eventData) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class ToggleGroup;
    void Set(bool value, bool sendCallback);
    void SetToggleGroup(ToggleGroup* group, bool setMemberValue);
    void PlayEffect();
    bool isOn_ = false;
    Ref<ToggleGroup> group_;
};

}  // namespace engine
