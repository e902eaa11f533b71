#pragma once
// UILocationRead: on a HUD control, applies its saved layout record each time it is enabled.
// At creation: uiName from the nearest ILocaltionReadingUI at or above the control (empty without
// one), itemName the object's name, canvasGroup its alpha group. With no record nothing changes;
// otherwise, by flag: local position (x, y, 0), local scale (scale, scale, 1), the group's alpha.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/data/UILocation.h"

namespace Module {

class UILocationRead : public engine::Behaviour {
public:
    UILocationFlag flag = kAllLocationFlags;
    std::string uiName;
    std::string itemName;
    engine::Ref<engine::CanvasGroup> canvasGroup;

    void ResetValue();
    // Editor set-up: adds an alpha group when missing and keeps it.
    void EditorInit();

protected:
    void Awake() override;
    void OnEnable() override { ResetValue(); }
};

}  // namespace Module
