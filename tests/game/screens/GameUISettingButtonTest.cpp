// The layout editor's HUD item: its highlight from a drag start until the item is disabled.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "framework/assets/AssetWorld.h"
#include "framework/ui/UILocationWrite.h"
#include "game/screens/GameUISettingButton.h"

namespace Game {
namespace {

// Builds a screen with one item below it, calls the item's drag handler directly and reads the
// light's active flag. The parent screen answers Module::ILocationSettingUI with fixed values: a
// 1000 by 600 rect starting at -500, -300, so centred on the origin.
class EditorScreen : public engine::Behaviour, public Module::ILocationSettingUI {
public:
    std::string uiName() const override { return "GameUI"; }
    engine::Rect uiRect() const override { return engine::Rect(-500, -300, 1000, 600); }
};

class GameUISettingButtonTest : public Module::Testing::AssetWorld {};

TEST_F(GameUISettingButtonTest, LightsFromADragStartUntilDisabled) {
    engine::SceneObject* screen = world->CreateObject("Editor");
    screen->AddComponent<EditorScreen>();
    engine::SceneObject* item = world->CreateObject("attackBtn", screen->transform());
    auto* button = item->AddComponent<GameUISettingButton>();
    engine::SceneObject* light = world->CreateObject("Light", item->transform());
    button->bgLight = engine::Ref<engine::Image>(light->AddComponent<engine::Image>());
    light->SetActive(false);
    Frames(1);
    button->OnBeginDragItem({0, 0});
    EXPECT_TRUE(light->activeSelf());
    item->SetActive(false);
    // The light is a child of the item, so activeInHierarchy would be false here in any case;
    // activeSelf proves that the light's own flag was cleared.
    EXPECT_FALSE(light->activeSelf());
}

}  // namespace
}  // namespace Game
