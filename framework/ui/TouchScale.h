#pragma once
// TouchScale: two-finger pinch scaling of a rectangle. A pinch begins in the frame the second
// touch goes down and ends in the frame it lifts; each frame of a pinch the x and y scale change
// by speed per 100 pixels of change in finger distance, clamped to [minScale, maxScale], z 1.
#include <limits>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/RectTransform.h"

namespace Module {

class TouchScale : public engine::Behaviour {
public:
    engine::Ref<engine::RectTransform> image;
    float minScale = 0;
    float maxScale = std::numeric_limits<float>::max();
    // Not read by the component.
    float currScale = 1;
    float speed = 0.1f;

    // The scale the rectangle had at creation.
    void ResetScale();
    bool isTwoTouch() const { return isTwoTouch_; }

protected:
    void Awake() override;
    void Update() override;

private:
    float lastDistance = 0;
    float twoTouchDistance = 0;
    engine::Vector2 firstTouch, secondTouch;
    bool isTwoTouch_ = false;
    engine::Vector3 oriScale = engine::Vector3::one();
};

}  // namespace Module
