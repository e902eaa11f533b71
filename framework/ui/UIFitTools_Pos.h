#pragma once
// Moves a UI element once, at its start, by half the cut-out margin: Pos_Left to the right (the
// left edge of a horizontally stretched element, else its position), Pos_Right to the left.
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"

namespace Module {

class UIFitTools_Pos : public engine::Behaviour {
public:
    enum class FitType : int32_t { Pos_Left = 0, Pos_Right = 1 };

    engine::Ref<engine::RectTransform> rectTransform;
    FitType fitType = FitType::Pos_Left;

protected:
    void Start() override;
};

}  // namespace Module
