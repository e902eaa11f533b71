/*
 * Puts a saved layout record onto a control. Awake gathers the two names the record is looked up
 * by, so it has to run before ResetValue, which reads the record and applies the parts selected by
 * flag.
 */
#include "framework/ui/UILocationRead.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace Module {

void UILocationRead::Awake() {
    if (const auto* reading = gameObject()->GetComponentInParent<ILocaltionReadingUI>(true)) uiName = reading->uiName();
    itemName = gameObject()->name();
    canvasGroup = engine::Ref<engine::CanvasGroup>(gameObject()->GetComponent<engine::CanvasGroup>());
}

void UILocationRead::ResetValue() {
    const UILocation record = UILocation::Read(uiName, itemName);
    if (!record.hasKey) return;
    engine::Transform* t = transform();
    if (HasFlag(flag, UILocationFlag::Position)) t->SetLocalPosition(engine::Vector3(record.position.x, record.position.y, 0));
    if (HasFlag(flag, UILocationFlag::Scale)) t->SetLocalScale(engine::Vector3(record.scale, record.scale, 1));
    // Awake looks the group up but does not add one, so a control without a group ignores the
    // recorded alpha; EditorInit is the step that adds it.
    if (HasFlag(flag, UILocationFlag::Alpha))
        if (engine::CanvasGroup* group = canvasGroup.Get()) group->alpha = record.alpha;
}

void UILocationRead::EditorInit() {
    engine::CanvasGroup* group = gameObject()->GetComponent<engine::CanvasGroup>();
    if (!group) group = gameObject()->AddComponent<engine::CanvasGroup>();
    canvasGroup = engine::Ref<engine::CanvasGroup>(group);
}

}  // namespace Module
