#pragma once
// ProgressTips: the HUD's objective marker. Each frame the HUD calls Refresh: without a current
// objective the marker hides and the HUD learns whether to offer the hint button; with one, the
// marker shows while the target is more than 4.5 units away, placed over the target with its
// distance ("12M") while the target is in front of the player and inside `bg`, or at the left or
// right edge of `bg` (clear of the notch, raised by a fifth of its height) with the arrow pointing
// out towards the target otherwise. The marker starts hidden.
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Game {

class ProgressCtrl;

class ProgressTips : public engine::Behaviour {
public:
    // Within this distance of the target the marker hides (the interaction circle's distance).
    static constexpr float HideDistance = 4.5f;

    engine::Ref<engine::Text> progressDistance;
    engine::Ref<engine::Image> zhishi;     // the side arrow
    engine::Ref<engine::Image> huangdian;  // not used by the code
    bool _showTipsButton = true;
    bool _showTips = true;
    engine::Ref<engine::RectTransform> bg;  // the area inside which the marker is placed
    bool simulation = false;                // preview of a notched screen

    bool showTipsButton() const { return _showTipsButton; }
    void SetShowTipsButton(bool value) { _showTipsButton = value; }
    bool showTips() const { return _showTips; }
    void SetShowTips(bool value) { _showTips = value; }

    // The root canvas width; 0 without a root canvas.
    float width() const;
    // The root canvas safe-area width, less 200 with simulation.
    float safeWidth() const;
    // The notch inset: (width - safeWidth) / 2.
    float liuhaiOffset() const { return (width() - safeWidth()) / 2.0f; }

    // The hint button may be offered: the switch is on, an objective is left, and the marker is
    // off or points at nothing.
    bool showTipsButton(const ProgressCtrl& ctrl) const;
    // The marker may show and an objective is current.
    bool IsShowTips(const ProgressCtrl& ctrl) const;

    // Places the marker for this frame; callback(show the hint button). Nothing without a running
    // objective system.
    void Refresh(const std::function<void(bool)>& callback);

    static void Register();

protected:
    void Start() override;

private:
    void Place(engine::Vector2 position);
};

}  // namespace Game
