#pragma once
// Button: a selectable that raises onClick when tapped (a release over it after a press on it).
// onClick walks its listeners as they stood when the click began.
#include "engine/ui/PointerEventData.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    UIEvent<> onClick;

    // A left click on an active, interactable button invokes onClick.
    void OnPointerClick(PointerEventData& eventData) override;
    // onClick now, when active and interactable (what a tap does).
    void Press();
};

}  // namespace engine
