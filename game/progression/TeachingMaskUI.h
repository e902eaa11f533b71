#pragma once
// The tutorials' one full-screen mask ("UIRoot/Canvas/TeachingMask"): while a step waits it is
// shown over the screens, darkens them and takes every tap; a tap inside the step's target
// rectangle (anywhere when there is none) runs the step's actions. The hint panels are its
// children. At creation it hides itself and records its place, to which steps that move it
// return it.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"

namespace Game {

class TeachingMaskUI : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    static constexpr float DarkAlpha = 0.9f;

    // The mask, or null before it is created or after it is destroyed.
    static TeachingMaskUI* Instance();

    // Called with the screen position of every tap, before the actions; cleared by ClearAction.
    std::function<void(engine::Vector2)> onPointDown;

    // The mask's own rectangle.
    engine::RectTransform* MRT();
    void OpenMask();
    void CloseMask();
    // The image's alpha, clamped to 0..1; at 0 the mask still takes taps.
    void SetAlpha(float f);
    // Adds a tap action (actions accumulate until ClearAction) and sets the target rectangle
    // (null: anywhere).
    void AddClickAction(std::function<void()> callback, engine::RectTransform* rt);
    void ClearAction();
    // True without a target; else when the point lies inside it as seen through the camera its
    // canvas takes touches with (the UI camera, or none for an overlay canvas). A target that has
    // been destroyed contains no point.
    bool InRect(engine::Vector2 screen) const;
    // Under `parent` at sibling `index`, still covering the same part of the screen.
    void MoveUnder(engine::Transform* parent, int32_t index);
    // Back under the parent, at the sibling index and with the layout found at creation.
    void ReturnToPlace();

    engine::Transform* maskParent() const { return m_maskParent.Get(); }
    int32_t maskChildIndex() const { return m_maskChildIndex; }

    void Awake() override;
    void OnDestroy() override;
    void OnPointerClick(engine::PointerEventData& eventData) override;

private:
    std::vector<std::function<void()>> m_clickRt;
    engine::Ref<engine::RectTransform> m_rect;
    bool m_hasRect = false;
    engine::Ref<engine::RectTransform> m_RT;
    engine::Ref<engine::Transform> m_maskParent;
    int32_t m_maskChildIndex = 0;
    engine::Vector2 m_anchorMin, m_anchorMax, m_pivot, m_anchoredPosition, m_sizeDelta;
    engine::Ref<engine::Image> m_maskImage;
};

}  // namespace Game
