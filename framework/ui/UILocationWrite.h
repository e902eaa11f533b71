#pragma once
// UILocationWrite: on a control of the HUD layout editor; dragged within the editor's area,
// saved as its layout record, reset to its designed layout.
//
// Creation: uiName and uiRec from the nearest ILocationSettingUI at or above the control,
// itemName the object's name, canvasGroup its own alpha group unless one was assigned, and
// resetValue the layout it was designed with. Enable: applies the record (or resetValue) by flag
// and clears isChanged. First frame: stores its current layout as its record.
//
// Drag: a press (OnInitializePotentialDrag) remembers offset = position - pointer for this control
// and its bound controls; each drag step moves the whole group by the step every member allows
// (Min per axis: the smaller of two positive steps, the one nearer zero of two others, 0 when the
// signs differ), each member's target clamped to the area's half width and half height around
// the parent's origin. The pointer is converted into the parent's local space first (screen coordinates
// through the control's canvas camera), so a control follows the finger at any canvas scale.
// Scales are written as (s, s, 1).
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerEventData.h"
#include "framework/core/Delegate.h"
#include "framework/data/UILocation.h"

namespace Module {

class UILocationWrite : public engine::Behaviour,
                        public engine::IInitializePotentialDragHandler,
                        public engine::IBeginDragHandler,
                        public engine::IDragHandler,
                        public engine::IEndDragHandler {
public:
    UILocationFlag flag = kAllLocationFlags;
    std::string uiName;
    std::string itemName;
    engine::Vector2 offset;
    engine::Rect uiRec;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    Delegate<UILocationWrite*> onBeginDrag;
    Delegate<UILocationWrite*> onDrag;
    Delegate<UILocationWrite*> onEndDrag;
    std::vector<engine::Ref<UILocationWrite>> bindingTar;
    UILocation resetValue;
    bool isChanged = false;

    void OnBeginDrag(engine::PointerEventData& eventData) override { (void)eventData; }
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
    void OnInitializePotentialDrag(engine::PointerEventData& eventData) override;
    // Positions in the parent's local space.
    virtual void OnBeginDragItem(engine::Vector2 pos);
    virtual void OnDraggItem(engine::Vector2 pos);
    virtual void OnEndDraggItem(engine::Vector2 pos);

    void ResetValue();
    void Save();
    void ResetDefault();
    void MoveBegin(engine::Vector2 pos);
    // The step toward pos + offset, clamped to the editing area.
    engine::Vector2 GetMoveDeta(engine::Vector2 pos) const;
    static engine::Vector2 Min(engine::Vector2 a, engine::Vector2 b);
    void Move(engine::Vector2 delta);
    void MoveEnd(engine::Vector2 pos) { (void)pos; }
    // Editor set-up: keeps the control's own alpha group.
    void EditorInit();

    // The pointer's screen position in the parent's local space (itself when there is no parent
    // rectangle).
    engine::Vector2 ToParentSpace(engine::Vector2 screen) const;

protected:
    void Awake() override;
    void OnEnable() override { ResetValue(); }
    void Start() override { Save(); }
};

}  // namespace Module
