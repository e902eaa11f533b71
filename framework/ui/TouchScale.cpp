/*
 * Turns the changing distance between two touches into a change of the rectangle's scale. Awake
 * stores the starting scale for ResetScale; Update keeps the last distance between frames and
 * applies only the difference.
 */
#include "framework/ui/TouchScale.h"

#include <algorithm>

#include "engine/core/Input.h"
#include "engine/core/Transform.h"

namespace Module {

void TouchScale::Awake() {
    if (engine::RectTransform* rt = image.Get()) oriScale = rt->transform()->localScale();
}

void TouchScale::ResetScale() {
    if (engine::RectTransform* rt = image.Get()) rt->transform()->SetLocalScale(oriScale);
}

void TouchScale::Update() {
    if (engine::Input::touchCount() < 2) return;
    const engine::Touch first = engine::Input::GetTouch(0);
    const engine::Touch second = engine::Input::GetTouch(1);
    if (second.phase == engine::TouchPhase::Began) {
        isTwoTouch_ = true;
        firstTouch = first.position;
        secondTouch = second.position;
        lastDistance = engine::Vector2::Distance(firstTouch, secondTouch);
    }
    if (isTwoTouch_) {
        firstTouch = first.position;
        secondTouch = second.position;
        twoTouchDistance = engine::Vector2::Distance(firstTouch, secondTouch);
        // With speed 0.1, fingers going from 200 to 300 pixels apart give d = 1, so a scale of 1
        // becomes 1.1. In the frame a pinch begins both distances are equal and d is 0.
        const float d = (twoTouchDistance - lastDistance) / 100.0f;
        if (engine::RectTransform* rt = image.Get()) {
            const engine::Vector3 s = rt->transform()->localScale();
            const float x = std::clamp(s.x + d * speed, minScale, maxScale);
            const float y = std::clamp(s.y + d * speed, minScale, maxScale);
            rt->transform()->SetLocalScale({x, y, 1});
        }
        lastDistance = twoTouchDistance;
    }
    // Checked after the scaling, so the movement of the last frame still counts.
    if (second.phase == engine::TouchPhase::Ended) {
        isTwoTouch_ = false;
        firstTouch = engine::Vector2::zero();
        secondTouch = engine::Vector2::zero();
    }
}

}  // namespace Module
