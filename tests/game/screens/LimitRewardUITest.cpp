// The limited offer window's content cell: the health perk shows its text centred and no icon,
// any other content its small icon and "×" with its amount beside it.
#include <gtest/gtest.h>

#include "../commerce/MoneyWorld.h"
#include "framework/assets/Language.h"
#include "game/commerce/Commercialize.h"
#include "game/screens/LimitRewardIcon.h"

namespace Game {
namespace {

// Builds an offer cell by hand and gives it two kinds of content in turn. The same cell is used
// for both, so the second SetReward has to undo what the first one changed: the hidden icon, the
// centred text and its position.
class LimitRewardIconTest : public Testing::MoneyWorld {
protected:
    LimitRewardIcon* Cell() {
        engine::SceneObject* object = world->CreateObject("Cell");
        auto* cell = object->AddComponent<LimitRewardIcon>();
        cell->icon = engine::Ref<engine::Image>(world->CreateObject("Icon", object->transform())->AddComponent<engine::Image>());
        cell->count = engine::Ref<engine::Text>(world->CreateObject("Count", object->transform())->AddComponent<engine::Text>());
        // The two horizontal positions of the text. They differ, so the checks for 0 and 40 show
        // which layout was applied.
        cell->lifePos = 0;
        cell->otherPos = 40;
        return cell;
    }
};

TEST_F(LimitRewardIconTest, TheHealthPerkShowsItsTextCentredWithNoIconAndOthersTheirAmount) {
    LimitRewardIcon* cell = Cell();
    // Made with amount 30, yet the text expected below is the perk's own, not "×30".
    auto perk = Commercialize::GetRewardContent(21003, 30);
    ASSERT_NE(perk, nullptr);
    cell->SetReward(perk.get());
    EXPECT_FALSE(cell->icon.Get()->enabled());
    engine::Text* count = cell->count.Get();
    EXPECT_EQ(count->text, Module::Language::GetContent("1014"));
    // Keeps the comparison above from passing on two empty strings.
    EXPECT_NE(count->text, "");
    EXPECT_EQ(count->alignment, engine::TextAnchor::MiddleCenter);
    EXPECT_FLOAT_EQ(count->transform()->localPosition().x, 0.0f);

    auto other = Commercialize::GetRewardContent(21001, 3);
    ASSERT_NE(other, nullptr);
    cell->SetReward(other.get());
    Frames(2);
    EXPECT_TRUE(cell->icon.Get()->enabled());
    EXPECT_EQ(count->text, "×3");
    EXPECT_EQ(count->alignment, engine::TextAnchor::MiddleLeft);
    EXPECT_FLOAT_EQ(count->transform()->localPosition().x, 40.0f);
}

}  // namespace
}  // namespace Game
