// The relic window: opened with the relic as it passes itself, it shows the relic's icon and
// name, its currency's icon and the amount, fades in on real time once both pictures arrived,
// and leaves through its button; opened without a relic it stays transparent.
#include "game/progression/RelicInfo.h"

#include <gtest/gtest.h>

#include "../commerce/MoneyWorld.h"
#include "engine/core/Time.h"
#include "engine/ui/UIDriver.h"
#include "framework/ui/WidgetComponents.h"
#include "game/level/InteractiveToBag.h"
#include "game/progression/ProgressionComponents.h"

namespace Game {
namespace {

using Module::UIController;
using Module::UITweenType;

class RelicInfoTest : public Testing::MoneyWorld {
protected:
    void SetUp() override {
        MoneyWorld::SetUp();
        Module::RegisterWidgetComponents();
        RegisterProgressionComponents();
        View("GameUI");
        UIController::Instance().Open("GameUI", UITweenType::None);
        Settle();
    }
    RelicInfo* Window() { return dynamic_cast<RelicInfo*>(UIController::Instance().Get(RelicInfo::WindowName)->viewBase()); }
    float Alpha() { return Window()->canv.Get()->alpha; }
};

TEST_F(RelicInfoTest, ShowsTheRelicAndItsPayThenFadesInOnRealTimeAndLeavesThroughOk) {
    auto* relic = world->CreateObject("Idol")->AddComponent<Treasure>();
    relic->entity = PropEntity::GetEntity(20005);
    ASSERT_NE(relic->entity, nullptr);
    ASSERT_NE(relic->moneyInfo(), nullptr);
    engine::Time::SetTimeScale(0);  // the fade ignores the game's time scale
    UIController::Instance().Open(RelicInfo::WindowName, UITweenType::None,
                                  Module::UIArgs{Module::UnownedReward(static_cast<Module::IRewardObject*>(relic))});
    Settle();
    ASSERT_NE(Window(), nullptr);
    EXPECT_EQ(StackNames(), (std::vector<std::string>{"GameUI", "RelicInfo"}));
    EXPECT_EQ(Window()->iconText.Get()->text, relic->entity->GetText("Title"));
    EXPECT_FALSE(Window()->iconText.Get()->text.empty());
    EXPECT_EQ(Window()->cost.Get()->text, std::to_string(relic->count()));
    EXPECT_GT(relic->count(), 0);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);

    ASSERT_TRUE(engine::UIDriver::Tap("UIRoot/Canvas/Windows/RelicInfo/Canv/Ok"));
    Settle();
    EXPECT_EQ(StackNames(), (std::vector<std::string>{"GameUI"}));
    engine::Time::SetTimeScale(1);
}

TEST_F(RelicInfoTest, OpenedWithoutARelicItStaysTransparent) {
    UIController::Instance().Open(RelicInfo::WindowName, UITweenType::None, Module::UIArgs{std::string("no relic")});
    Settle();
    ASSERT_NE(Window(), nullptr);
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    EXPECT_EQ(Window()->cost.Get()->text, "");
    EXPECT_EQ(RelicInfo::RelicOf({}), nullptr);
}

}  // namespace
}  // namespace Game
