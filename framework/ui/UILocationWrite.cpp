/*
 * Lets a control be dragged inside an area, alone or with bound controls, and stores or restores
 * its layout. Awake collects the record names, the area and the designed layout, which ResetValue
 * falls back on when no record is stored. A drag starts with MoveBegin, which fixes the offset to
 * the pointer; each later step is worked out by GetMoveDeta for every member, reduced with Min,
 * and then applied to all by Move.
 */
#include "framework/ui/UILocationWrite.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"

namespace Module {
namespace {

// Examples: 5 and 3 give 3, -5 and -2 give -2, 4 and -1 give 0. A step of 0 against any other also
// gives 0, so one member resting at the edge holds the whole group on that axis.
float MinAxis(float a, float b) {
    if (a > 0 && b > 0) return std::min(a, b);
    if (a <= 0 && b <= 0) return std::max(a, b);
    return 0;
}

}  // namespace

void UILocationWrite::Awake() {
    if (const auto* editor = gameObject()->GetComponentInParent<ILocationSettingUI>(true)) {
        uiName = editor->uiName();
        uiRec = editor->uiRect();
    }
    itemName = gameObject()->name();
    if (!canvasGroup.Get()) canvasGroup = engine::Ref<engine::CanvasGroup>(gameObject()->GetComponent<engine::CanvasGroup>());
    const engine::Transform* t = transform();
    const engine::CanvasGroup* group = canvasGroup.Get();
    // Captured before ResetValue can apply a stored record; taken later, it would record the
    // user's layout as the designed one. The x scale stands for both axes, and a control without a
    // group counts as alpha 1.
    resetValue = UILocation(uiName, itemName, engine::Vector2(t->localPosition().x, t->localPosition().y), t->localScale().x,
                            group ? group->alpha : 1.0f);
}

void UILocationWrite::ResetValue() {
    const UILocation stored = UILocation::Read(uiName, itemName);
    const UILocation& use = stored.hasKey ? stored : resetValue;
    engine::Transform* t = transform();
    // The control keeps its own z, since only x and y come from the record.
    if (HasFlag(flag, UILocationFlag::Position))
        t->SetLocalPosition(engine::Vector3(use.position.x, use.position.y, t->localPosition().z));
    if (HasFlag(flag, UILocationFlag::Scale)) t->SetLocalScale(engine::Vector3(use.scale, use.scale, 1));
    if (HasFlag(flag, UILocationFlag::Alpha))
        if (engine::CanvasGroup* group = canvasGroup.Get()) group->alpha = use.alpha;
    isChanged = false;
}

void UILocationWrite::Save() {
    const engine::Transform* t = transform();
    const engine::CanvasGroup* group = canvasGroup.Get();
    // The values given to the constructor are placeholders next to the two names; Set supplies the
    // current layout.
    UILocation(uiName, itemName, engine::Vector2(), 1, 1)
        .Set(engine::Vector2(t->localPosition().x, t->localPosition().y), t->localScale().x, group ? group->alpha : 1.0f);
    isChanged = false;
}

// Touches only the record: the control keeps its present look until ResetValue runs.
void UILocationWrite::ResetDefault() { UILocation(uiName, itemName, std::nullopt).Delete(); }

// Example: a control at (100, 50) pressed at (90, 45) gets the offset (10, 5). With the pointer at
// (120, 45) the target is (130, 50), so the control does not jump to centre itself on the pointer.
void UILocationWrite::MoveBegin(engine::Vector2 pos) {
    const engine::Vector3 p = transform()->localPosition();
    offset = engine::Vector2(p.x, p.y) - pos;
}

// Example: with a width of 800 the limit is 400, so a control at x 390 with its target at 430 gets
// a step of 10. The absolute values keep the lower bound at or below the upper one, which
// std::clamp requires, even for a rectangle with negative extents.
engine::Vector2 UILocationWrite::GetMoveDeta(engine::Vector2 pos) const {
    const engine::Vector2 target = pos + offset;
    const float halfW = std::fabs(uiRec.width) / 2;
    const float halfH = std::fabs(uiRec.height) / 2;
    const engine::Vector3 p = transform()->localPosition();
    return engine::Vector2(std::clamp(target.x, -halfW, halfW) - p.x, std::clamp(target.y, -halfH, halfH) - p.y);
}

engine::Vector2 UILocationWrite::Min(engine::Vector2 a, engine::Vector2 b) {
    return engine::Vector2(MinAxis(a.x, b.x), MinAxis(a.y, b.y));
}

// Does no clamping of its own, so the step has to come from GetMoveDeta to stay within the area.
void UILocationWrite::Move(engine::Vector2 delta) {
    transform()->SetLocalPosition(transform()->localPosition() + engine::Vector3(delta.x, delta.y, 0));
    isChanged = true;
}

// The offset is taken at the press and OnBeginDrag does nothing, so pointer travel between the
// press and the first drag event is made up in the first step.
void UILocationWrite::OnInitializePotentialDrag(engine::PointerEventData& eventData) {
    OnBeginDragItem(ToParentSpace(eventData.position));
}

void UILocationWrite::OnDrag(engine::PointerEventData& eventData) { OnDraggItem(ToParentSpace(eventData.position)); }

void UILocationWrite::OnEndDrag(engine::PointerEventData& eventData) { OnEndDraggItem(ToParentSpace(eventData.position)); }

void UILocationWrite::OnBeginDragItem(engine::Vector2 pos) {
    MoveBegin(pos);
    // Listeners run before the bound controls are visited, so controls they add to bindingTar here
    // still get their offset. The bound controls take pos unconverted, in the parent space of this
    // control.
    onBeginDrag.Invoke(this);
    for (const engine::Ref<UILocationWrite>& ref : bindingTar)
        if (UILocationWrite* bound = ref.Get()) bound->MoveBegin(pos);
}

void UILocationWrite::OnDraggItem(engine::Vector2 pos) {
    // The common step is settled before anything moves. If this control could move 8 on an axis
    // and a bound one only 5, all move 5 and their spacing is kept.
    engine::Vector2 step = GetMoveDeta(pos);
    for (const engine::Ref<UILocationWrite>& ref : bindingTar)
        if (const UILocationWrite* bound = ref.Get()) step = Min(step, bound->GetMoveDeta(pos));
    Move(step);
    // Move marks each bound control as changed too, but only the dragged control raises onDrag.
    for (const engine::Ref<UILocationWrite>& ref : bindingTar)
        if (UILocationWrite* bound = ref.Get()) bound->Move(step);
    onDrag.Invoke(this);
}

void UILocationWrite::OnEndDraggItem(engine::Vector2 pos) {
    (void)pos;
    onEndDrag.Invoke(this);
}

void UILocationWrite::EditorInit() {
    canvasGroup = engine::Ref<engine::CanvasGroup>(gameObject()->GetComponent<engine::CanvasGroup>());
}

// Falls back to the screen position both when the parent has no rectangle and when the conversion
// fails.
engine::Vector2 UILocationWrite::ToParentSpace(engine::Vector2 screen) const {
    engine::Transform* parent = transform()->parent();
    auto* rect = parent ? parent->gameObject()->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect) return screen;
    engine::Vector2 local;
    if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, screen, engine::RectTransformUtility::EventCameraOf(rect), local))
        return screen;
    return local;
}

}  // namespace Module
