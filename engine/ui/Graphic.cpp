/*
 * Ties each graphic to the rectangle of its object: Awake claims the rectangle's graphic slot,
 * which the hit test reads, and OnDestroy gives it back.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* Graphic::rectTransform() const { return RectTransform::Of(gameObject()); }

Canvas* Graphic::canvas() const {
    RectTransform* rt = rectTransform();
    return rt ? rt->canvas() : nullptr;
}

void Graphic::Awake() {
    RectTransform* rt = rectTransform();
    if (!rt) rt = gameObject()->AddComponent<RectTransform>();
    // The first graphic to come keeps the slot; a later one leaves it alone.
    if (!rt->graphic_) rt->graphic_ = this;
}

void Graphic::OnDestroy() {
    RectTransform* rt = rectTransform();
    if (rt && rt->graphic_ == this) rt->graphic_ = nullptr;
}

}  // namespace engine
