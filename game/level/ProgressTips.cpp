/*
 * Places the marker that leads the player to the current objective. Refresh reads the objective
 * from ProgressCtrl, projects its position into the UI and shows either a distance text at that
 * spot or an arrow at the left or right side. Its callback receives whether the hint button should
 * be visible.
 */
#include "game/level/ProgressTips.h"

#include <cmath>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "framework/ui/RootCanvas.h"
#include "framework/ui/UIController.h"
#include "game/level/BattleController.h"
#include "game/level/ProgressCtrl.h"
#include "game/player/Player.h"

namespace Game {

float ProgressTips::width() const {
    const Module::RootCanvas* root = Module::RootCanvas::Instance();
    return root ? root->Width : 0.0f;
}

float ProgressTips::safeWidth() const {
    const Module::RootCanvas* root = Module::RootCanvas::Instance();
    const float safe = root ? root->SafeWidth : 0.0f;
    return simulation ? safe - 200.0f : safe;
}

bool ProgressTips::showTipsButton(const ProgressCtrl& ctrl) const {
    // The button returns while objectives remain and no hint is being shown, either because hints
    // are off or because none is current.
    return _showTipsButton && !ctrl.isComplete() && (!_showTips || !ctrl.currProgress());
}

bool ProgressTips::IsShowTips(const ProgressCtrl& ctrl) const { return _showTips && ctrl.currProgress(); }

void ProgressTips::Start() { gameObject()->SetActive(false); }

void ProgressTips::Place(engine::Vector2 position) {
    if (engine::RectTransform* rect = gameObject()->GetComponent<engine::RectTransform>()) {
        rect->SetAnchoredPosition(position);
    } else {
        transform()->SetLocalPosition({position.x, position.y, 0});
    }
}

void ProgressTips::Refresh(const std::function<void(bool)>& callback) {
    const ProgressCtrl* ctrl = BattleController::GetCtrl<ProgressCtrl>();
    if (!ctrl) return;
    IProgressOption* target = ctrl->currProgress();
    if (!target) {
        gameObject()->SetActive(false);
        if (callback) callback(showTipsButton(*ctrl));
        return;
    }
    Player* player = Player::player();
    // Without a player the marker keeps its last state and the callback does not run.
    if (!player) return;
    const engine::Transform* self = player->transform().Get();
    const engine::Vector3 tipsPos = target->GetTipsPos();
    const engine::Vector3 toTarget = tipsPos - self->position();
    const float distance = toTarget.magnitude();
    // The vector is not normalised, so just the sign has meaning: positive is in front of the
    // player, zero or negative beside or behind.
    const float facing = engine::Vector3::Dot(toTarget, self->forward());
    const bool show = distance > HideDistance && _showTips;
    // Called before the early return, so the button stays hidden even when the objective is too
    // near for a marker.
    if (callback) callback(false);
    gameObject()->SetActive(show);
    if (!show) return;

    const engine::Vector2 screen = Module::UIController::Convert3DToUI(player->evCamera(), tipsPos);
    const engine::RectTransform* area = bg.Get();
    const float areaWidth = area ? area->rect().width : 0.0f;
    const float areaHeight = area ? area->rect().height : 0.0f;
    // Half the area less a margin of 15, measured from the centre. A width of 1280 gives 625, so x
    // = 630 already counts as off screen.
    const float hw = areaWidth / 2.0f - 15.0f;
    const float hh = areaHeight / 2.0f - 15.0f;
    const bool inside = -hw < screen.x && screen.x < hw && -hh < screen.y && screen.y < hh;
    // The facing test is needed because a point behind the view can still project to coordinates
    // inside the area.
    const bool offScreen = !inside || facing <= 0.0f;

    engine::Vector2 position = screen;
    if (offScreen) {
        const float side = engine::Mathf::Sign(self->InverseTransformPoint(tipsPos).x);
        // With a width of 1280 and no liuhaiOffset() the marker sits at x = 590 or -590.
        position = engine::Vector2{side, 0.0f} * (areaWidth / 2.0f - 50.0f - liuhaiOffset());
    } else if (engine::Text* label = progressDistance.Get()) {
        // nearbyint follows the current rounding mode; by default halves go to the even number, so
        // 12.5 reads "12M".
        label->text = std::to_string(static_cast<int64_t>(std::nearbyint(distance))) + "M";
    }
    // Turns the arrow's right axis from the marker towards the centre. This must precede the
    // upward shift below: off screen y is still 0 here, which keeps the arrow level.
    if (engine::Image* arrow = zhishi.Get())
        arrow->transform()->SetRotation(engine::Quaternion::FromToRotation(engine::Vector3::right(), {-position.x, -position.y, 0.0f}));
    // An area height of 720 raises the side marker by 144.
    if (offScreen) position.y += 0.2f * areaHeight;
    Place(position);
    if (engine::Text* label = progressDistance.Get()) label->gameObject()->SetActive(!offScreen);
    if (engine::Image* arrow = zhishi.Get()) arrow->gameObject()->SetActive(offScreen);
}

void ProgressTips::Register() {
    // The texts are the registered field names, separate from the C++ members; renaming a member
    // does not change them.
    engine::ComponentRegistry::Register<ProgressTips>("ProgressTips")
        .Field("progressDistance", &ProgressTips::progressDistance)
        .Field("zhishi", &ProgressTips::zhishi)
        .Field("huangdian", &ProgressTips::huangdian)
        .Field("_showTipsButton", &ProgressTips::_showTipsButton)
        .Field("_showTips", &ProgressTips::_showTips)
        .Field("bg", &ProgressTips::bg)
        .Field("simulation", &ProgressTips::simulation);
}

}  // namespace Game
