// The HUD's toasts, warnings and floating words in a real run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/assets/Language.h"
#include "framework/events/EventCenter.h"
#include "game/level/EventKey.h"
#include "game/screens/GameUITips.h"
#include "HudRunWorld.h"

namespace Game::Testing {
namespace {

// Checks the count format directly, then raises toasts, warnings and floating words in a running
// level and reads the component's public fields after a number of frames. Most tests go in through
// EventCenter, while the hidden-HUD test calls GetProp itself. The waits are frame counts at about
// 30 frames a second, so 40 frames are roughly 1.3 s.
TEST(GameUITipsText, CountsShowInTheirShortestForm) {
    EXPECT_EQ(GameUITips::ToastText(1), "+1");
    EXPECT_EQ(GameUITips::ToastText(2.5f), "+2.5");
    EXPECT_EQ(GameUITips::ToastText(30), "+30");
}

class TipsRun : public HudRunWorld {
public:
    GameUITips* Tips() { return Part<GameUITips>("Tips"); }
    // The toast's text each frame it changes, for `frames` frames.
    std::vector<std::string> Toasts(int frames) {
        std::vector<std::string> seen;
        GameUITips* tips = Tips();
        for (int i = 0; i < frames; ++i) {
            const std::string now = tips->propTip->activeSelf() ? tips->propText->text : "";
            // Equal neighbours collapse into one entry and a hidden toast counts as "", so a gap
            // between two toasts would show up as an extra "". Two toasts in a row with the same
            // count would merge, hence three different counts in the test.
            if (seen.empty() || seen.back() != now) seen.push_back(now);
            Frames(1);
        }
        return seen;
    }
};

TEST_F(TipsRun, ThreePickUpsShowOneAfterAnother) {
    GameUITips* tips = Tips();
    ASSERT_TRUE(tips);
    const engine::Sprite icon("coin", {0, 0, 64, 64});
    Module::EventCenter::Dispatch(EventKey::DropProps, &icon, 1.0f);
    Frames(5);
    Module::EventCenter::Dispatch(EventKey::DropProps, &icon, 2.5f);
    Module::EventCenter::Dispatch(EventKey::DropProps, &icon, 3.0f);
    // The first toast has been running for five frames and is still counted: an entry stays in the
    // list while it is on show.
    EXPECT_EQ(tips->propInfos.size(), 3u);
    const auto seen = Toasts(110);  // a little over three seconds
    EXPECT_EQ(seen, (std::vector<std::string>{"+1", "+2.5", "+3", ""}));
    EXPECT_TRUE(tips->propInfos.empty());
}

TEST_F(TipsRun, AToastCutShortByAHiddenHudResumesWhenShown) {
    GameUITips* tips = Tips();
    tips->GetProp(nullptr, 1);
    tips->GetProp(nullptr, 2);
    Frames(3);
    EXPECT_TRUE(tips->propTip->activeSelf());
    Hud()->gameObject()->SetActive(false);
    EXPECT_FALSE(tips->propTip->activeSelf());  // never left on
    Frames(60);
    Hud()->gameObject()->SetActive(true);
    EXPECT_TRUE(tips->propTip->activeSelf());
    EXPECT_EQ(tips->propText->text, "+1");  // from the first entry waiting
}

TEST_F(TipsRun, AWarningStaysItsTimeFadesAndStartsOverWhenRaisedAgain) {
    GameUITips* tips = Tips();
    engine::Text* warning = tips->textTips[0].text.Get();
    Module::EventCenter::Dispatch(EventKey::ShowTextTip, TextTipType::Bullet);
    Frames(2);
    EXPECT_TRUE(warning->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(warning->color.a, 1.0f);
    Frames(50);  // past 1.5 s: fading
    EXPECT_LT(warning->color.a, 1.0f);
    Module::EventCenter::Dispatch(EventKey::ShowTextTip, TextTipType::Bullet);
    Frames(1);
    EXPECT_FLOAT_EQ(warning->color.a, 1.0f);
    // Counted from the second raise this is 41 frames, about 1.4 s and still short of the 1.5 s
    // hold. Counted from the first it would be 93 frames, about 3.1 s, so full alpha proves the
    // restart.
    Frames(40);  // 1.3 s later: still fully shown
    EXPECT_FLOAT_EQ(warning->color.a, 1.0f);
    Frames(40);
    EXPECT_FALSE(warning->gameObject()->activeSelf());
}

TEST_F(TipsRun, AFloatingWordShowsItsTextForASecond) {
    GameUITips* tips = Tips();
    Module::EventCenter::Dispatch(EventKey::piao, std::string("701"));
    EXPECT_TRUE(tips->piaoziObj->activeSelf());
    EXPECT_EQ(tips->piaozi->text, Module::Language::GetContent("701"));
    Frames(35);
    EXPECT_FALSE(tips->piaoziObj->activeSelf());
}

}  // namespace
}  // namespace Game::Testing
