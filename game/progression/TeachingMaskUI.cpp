/*
 * Catches taps while a tutorial step is armed and passes them to the step. A step opens the mask
 * and adds an action with a rectangle; OnPointerClick runs the actions for a tap inside it, and
 * ClearAction ends the arming. Awake stores the mask's parent, index and layout, MoveUnder takes
 * it elsewhere at the same size, and ReturnToPlace restores what was stored.
 */
#include "game/progression/TeachingMaskUI.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransformUtility.h"
#include "game/progression/TeachingManager.h"

namespace Game {

namespace {

engine::Ref<TeachingMaskUI>& Slot() {
    static engine::Ref<TeachingMaskUI> mask;
    return mask;
}

}  // namespace

TeachingMaskUI* TeachingMaskUI::Instance() { return Slot().Get(); }

void TeachingMaskUI::Awake() {
    Slot() = this;
    gameObject()->SetActive(false);
    m_maskParent = transform()->parent();
    m_maskChildIndex = transform()->GetSiblingIndex();
    if (engine::RectTransform* rt = MRT()) {
        m_anchorMin = rt->anchorMin();
        m_anchorMax = rt->anchorMax();
        m_pivot = rt->pivot();
        m_anchoredPosition = rt->anchoredPosition();
        m_sizeDelta = rt->sizeDelta();
    }
    m_maskImage = GetComponent<engine::Image>();
    // The scene ships the image inert, so that a UI scene without this component takes no taps.
    if (engine::Image* image = m_maskImage.Get()) image->raycastTarget = true;
    SetAlpha(DarkAlpha);
    // Comes last because the tutorials load their panels under Instance(), so the slot must
    // already be filled.
    TeachingManager::OnMaskCreated();
}

void TeachingMaskUI::OnDestroy() {
    // A newer mask may have taken the slot already, and must keep it.
    if (Slot().Get() == this) Slot() = nullptr;
}

engine::RectTransform* TeachingMaskUI::MRT() {
    if (!m_RT.Get()) m_RT = engine::RectTransform::Of(gameObject());
    return m_RT.Get();
}

void TeachingMaskUI::OpenMask() { gameObject()->SetActive(true); }

void TeachingMaskUI::CloseMask() { gameObject()->SetActive(false); }

void TeachingMaskUI::SetAlpha(float f) {
    if (engine::Image* image = m_maskImage.Get()) image->color.a = std::clamp(f, 0.0f, 1.0f);
}

// Actions add up, but only the latest rectangle counts, and it then applies to all of them. Call
// ClearAction between steps, or the earlier step's action runs again.
void TeachingMaskUI::AddClickAction(std::function<void()> callback, engine::RectTransform* rt) {
    if (callback) m_clickRt.push_back(std::move(callback));
    m_rect = rt;
    m_hasRect = rt != nullptr;
}

void TeachingMaskUI::ClearAction() {
    onPointDown = nullptr;
    m_clickRt.clear();
    m_rect = nullptr;
    m_hasRect = false;
}

bool TeachingMaskUI::InRect(engine::Vector2 screen) const {
    // No rectangle means that the whole screen accepts the tap, while a rectangle whose object is
    // gone accepts none. m_hasRect tells these apart, since m_rect reads null in both cases.
    if (!m_hasRect) return true;
    engine::RectTransform* rect = m_rect.Get();
    if (!rect) return false;
    // Seen through the camera its canvas takes touches with: the UI camera when the canvas draws
    // through it, none for an overlay canvas.
    return engine::RectTransformUtility::RectangleContainsScreenPoint(rect, screen);
}

void TeachingMaskUI::MoveUnder(engine::Transform* parent, int32_t index) {
    engine::RectTransform* rt = MRT();
    if (!rt || !parent) return;
    engine::Vector3 corners[4];
    rt->GetWorldCorners(corners);
    const engine::Vector2 size = rt->rect().size();
    transform()->SetParent(parent, true);
    // Centred anchors keep the size whatever the new parent's rectangle is.
    rt->SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, rt->anchoredPosition(), size);
    // The midpoint of two opposite corners, read before the move, is the old centre: (0,0) and
    // (200,100) give (100,50). It fits because the pivot is now centred too.
    transform()->SetPosition((corners[0] + corners[2]) * 0.5f);
    transform()->SetSiblingIndex(index);
}

void TeachingMaskUI::ReturnToPlace() {
    transform()->SetParent(m_maskParent.Get(), true);
    transform()->SetSiblingIndex(m_maskChildIndex);
    if (engine::RectTransform* rt = MRT()) rt->SetLayout(m_anchorMin, m_anchorMax, m_pivot, m_anchoredPosition, m_sizeDelta);
}

void TeachingMaskUI::OnPointerClick(engine::PointerEventData& eventData) {
    if (onPointDown) onPointDown(eventData.position);
    if (!InRect(eventData.position) || m_clickRt.empty()) return;
    // The copy also keeps a running callback and its captures alive after ClearAction has emptied
    // the list, and the remaining actions still run.
    const auto actions = m_clickRt;  // a step's action clears the list
    for (const auto& action : actions) action();
}

}  // namespace Game
