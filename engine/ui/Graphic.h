#pragma once
// Graphic: the base of everything the UI draws (images, raw images, texts). Headless: nothing is
// drawn; a graphic is what hit tests find. A graphic is hit when it is enabled on an active object,
// is a raycast target, no canvas group above it blocks raycasts, and its rectangle holds the
// point; the topmost in draw order wins (later siblings and children draw over earlier ones).
// Awake adds a RectTransform to the object when it has none.
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Material.h"
#include "engine/math/Color.h"

namespace engine {

class Canvas;
class RectTransform;

class Graphic : public Behaviour {
public:
    Color color = Color::white();
    bool raycastTarget = true;
    std::shared_ptr<Material> material;

    RectTransform* rectTransform() const;
    // The nearest enabled canvas at or above the object.
    Canvas* canvas() const;
    // Sizes the rectangle to the content's own size (sprite, texture); nothing for texts.
    virtual void SetNativeSize() {}

protected:
    Graphic() = default;
    void Awake() override;
    void OnDestroy() override;
};

}  // namespace engine
