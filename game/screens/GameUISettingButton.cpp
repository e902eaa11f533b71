/*
 * Adds a background light to the base class's dragging, touching the light object only when its
 * state really changes.
 */
#include "game/screens/GameUISettingButton.h"

namespace Game {

void GameUISettingButton::OnBeginDragItem(engine::Vector2 pos) {
    Module::UILocationWrite::OnBeginDragItem(pos);
    SetLight(true);
}

void GameUISettingButton::SetLight(bool on) {
    if (engine::Image* light = bgLight.Get(); light && light->gameObject()->activeSelf() != on) light->gameObject()->SetActive(on);
}

}  // namespace Game
