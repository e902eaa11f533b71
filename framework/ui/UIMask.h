#pragma once
// The full-screen mask of the UI scene ("UIRoot/Canvas/Mask"): blocks touches while the object
// is active (input frozen, UICommpont); `bg` shows `maskColor` while a freeze asked for the
// colour, `normalColor` otherwise.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/ui/Image.h"
#include "framework/core/ExtendUtil.h"
#include "framework/ui/UICommpont.h"

namespace Module {

class UIMask : public engine::Behaviour, public IFreezeMask {
public:
    engine::Ref<engine::Image> bg;
    engine::Color maskColor{0, 0, 0, 0.5f};
    engine::Color normalColor{0, 0, 0, 0};

    void SetMaskActive(bool active) override { ExtendUtil::OnActive(gameObject(), active); }
    void ShowMask() override {
        if (engine::Image* image = bg.Get()) image->color = maskColor;
    }
    void HideMask() override {
        if (engine::Image* image = bg.Get()) image->color = normalColor;
    }
};

// A marker component of the UI scene, with no fields and no behaviour.
class UIStack : public engine::Behaviour {};

}  // namespace Module
