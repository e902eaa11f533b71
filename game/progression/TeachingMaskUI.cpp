#include "game/progression/TeachingMaskUI.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransformUtility.h"
#include "framework/ui/CameraCtrl.h"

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
    m_maskImage = GetComponent<engine::Image>();
    // The scene ships the image inert, so that a UI scene without this component takes no taps.
    if (engine::Image* image = m_maskImage.Get()) image->raycastTarget = true;
    SetAlpha(DarkAlpha);
}

void TeachingMaskUI::OnDestroy() {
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
    if (!m_hasRect) return true;
    engine::RectTransform* rect = m_rect.Get();
    if (!rect) return false;
    Module::CameraCtrl* rig = Module::CameraCtrl::Instance();
    return engine::RectTransformUtility::RectangleContainsScreenPoint(rect, screen, rig ? rig->uiCamera() : nullptr);
}

void TeachingMaskUI::ReturnToPlace() {
    transform()->SetParent(m_maskParent.Get(), true);
    transform()->SetSiblingIndex(m_maskChildIndex);
}

void TeachingMaskUI::OnPointerClick(engine::PointerEventData& eventData) {
    if (onPointDown) onPointDown(eventData.position);
    if (!InRect(eventData.position) || m_clickRt.empty()) return;
    const auto actions = m_clickRt;  // a step's action clears the list
    for (const auto& action : actions) action();
}

}  // namespace Game
