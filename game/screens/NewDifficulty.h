#pragma once
// NewDifficulty: the popup the main menu shows once after a harder level became unlocked. It
// offers that level's unlock offer and, once taken, says what was unlocked.
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/UIBtnBase.h"
#include "framework/ui/UIViewBase.h"

namespace Game {

class Mission;

class NewDifficulty : public Module::UIViewBase {
public:
    static constexpr const char* WindowName = "NewDifficulty";

    engine::Ref<Module::UIBtnBase> button;
    engine::Ref<Module::UIBtnBase> back;
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Image> adsIcon;
    engine::Ref<engine::SceneObject> buttonText;
    engine::Ref<engine::SceneObject> buttonTextConfirm;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Transform> content;
    engine::Ref<engine::SceneObject> adsTextObj;
    // The level offered (from the open's first argument).
    Mission* mission = nullptr;
    // The unlock offer is running: further presses are ignored.
    bool pending = false;

    void OnChildStart() override;
    void Refresh(const Module::UIArgs& args) override;
    void OnOk();
    void OnBack();
};

}  // namespace Game
