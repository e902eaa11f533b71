/*
 * Sizes a rectangle to the pixels of its sprite or texture; without one the rectangle stays as it
 * is.
 */
#include "engine/ui/Image.h"

#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

void SizeTo(RectTransform* rt, float w, float h) {
    if (!rt) return;
    // With both anchors at one point the parent's size adds nothing, so sizeDelta is the whole
    // size.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta({w, h});
}

}  // namespace

void Image::SetNativeSize() {
    if (!sprite) return;
    SizeTo(rectTransform(), sprite->rect.width, sprite->rect.height);
}

void RawImage::SetNativeSize() {
    if (!texture) return;
    SizeTo(rectTransform(), static_cast<float>(texture->width()) * uvRect.width,
           static_cast<float>(texture->height()) * uvRect.height);
}

}  // namespace engine
