#pragma once
// A draggable HUD item of the layout editor: a layout-writer item that lights its background
// while it is dragged (the editor also lights the selected item).
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "framework/ui/UILocationWrite.h"

namespace Game {

class GameUISettingButton : public Module::UILocationWrite {
public:
    engine::Ref<engine::Image> bgLight;

    void OnBeginDragItem(engine::Vector2 pos) override;
    void SetLight(bool on);

protected:
    void OnDisable() override { SetLight(false); }
};

}  // namespace Game
