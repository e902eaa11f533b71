// The HUD's bars and eyes: widths over the base attributes, loss chunks, gains over real time,
// changes while hidden, the alert level.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/core/Time.h"
#include "game/player/HpDownEffect.h"
#include "game/screens/GameUIPlayerState.h"
#include "HudRunWorld.h"

namespace Game::Testing {
namespace {

// Checks how the player panel turns health, energy and monster states into bar widths, slider
// values, loss chunks and an alert level. BarWidth and AlertLevel are static and are tested with
// plain values, while the other tests use the panel of a running HUD. Those set the hero's hp or
// energy first and call the change handler second, because the slider follows the player's current
// value and the argument gives the size of the loss or gain. Sliders are preset without
// notification to fix the starting point.
struct WidthCase {
    float max, base, expected;
};

class BarWidth : public ::testing::TestWithParam<WidthCase> {};

TEST_P(BarWidth, GrowsWithTheMaximumOverTheBase) {
    EXPECT_FLOAT_EQ(GameUIPlayerState::BarWidth(400, GetParam().max, GetParam().base), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, BarWidth,
                         ::testing::Values(WidthCase{150, 100, 600},  // 50 % above the base: 1.5 times
                                           WidthCase{100, 100, 400}, WidthCase{200, 100, 800},
                                           WidthCase{80, 0, 400}));  // no base: the layout width

using F = FightState;

TEST(AlertLevel, TheHighestStateWinsAndFightEndsTheScan) {
    // Runs the scan with a lookup that counts its calls, and returns the level together with that
    // count.
    const auto level = [](std::vector<F> states) {
        int asked = 0;
        const int32_t l = GameUIPlayerState::AlertLevel(states, [&asked](F s) -> std::optional<F> {
            ++asked;
            return s;
        });
        return std::pair{l, asked};
    };
    // Normal, Alert and Fight give 0, 1 and 2. Fight is the highest, so the scan stops at the
    // third entry and the fourth is not asked.
    EXPECT_EQ(level({F::Normal, F::Alert, F::Fight, F::Normal}), std::pair(2, 3));
    EXPECT_EQ(level({F::Normal, F::Alert, F::Normal}).first, 1);
    EXPECT_EQ(level({F::Normal, F::Normal}).first, 0);
    EXPECT_EQ(level({}).first, 0);
}

class PlayerStateRun : public HudRunWorld {
public:
    GameUIPlayerState* Panel() { return Hud()->playerStateUI.Get(); }
    // The chunks handed out under the bar and still playing.
    static std::vector<HpDownEffect*> Chunks(engine::RectTransform* bar) {
        std::vector<HpDownEffect*> out;
        // A chunk that has finished is inactive but may still be a child, so the active flag
        // decides.
        for (engine::SceneObject* child : bar->gameObject()->children())
            if (auto* c = child->GetComponent<HpDownEffect>(); c && child->activeSelf()) out.push_back(c);
        return out;
    }
};

TEST_F(PlayerStateRun, AQuarterLossFlashesAQuarterOfTheBar) {
    GameUIPlayerState* panel = Panel();
    ASSERT_TRUE(panel);
    Player* p = Hero();
    p->hp = p->maxHp;
    panel->hpSlider->SetValueWithoutNotify(1);
    // Read before the loss, as the expected size and place of the chunk are shares of this width.
    const float width = panel->hpRectTrans->rect().width;
    p->hp = p->maxHp * 0.75f;
    panel->OnPlayerHpChange(-p->maxHp * 0.25f);
    EXPECT_FLOAT_EQ(panel->hpSlider->value(), 0.75f);
    EXPECT_FLOAT_EQ(panel->hpGrayFill->fillAmount, 0.75f);
    ASSERT_TRUE(RunUntil([&] { return !Chunks(panel->hpRectTrans.Get()).empty(); }, 10));
    engine::RectTransform* chunk = engine::RectTransform::Of(Chunks(panel->hpRectTrans.Get()).front()->gameObject());
    EXPECT_NEAR(chunk->sizeDelta().x, 0.25f * width, 1e-3f);
    // The lost part reaches from 0.75 to 1 of the bar, and its middle is 0.75 + 0.125 = 0.875. On
    // a bar 400 wide the chunk is 100 wide and sits at 350.
    EXPECT_NEAR(chunk->anchoredPosition().x, 0.125f * width + 0.75f * width, 1e-3f);

    // Energy is measured against the hero's playerAtt value, where health uses maxHp.
    p->energy = p->playerAtt.energy * 0.75f;
    panel->energySlider->SetValueWithoutNotify(1);
    const float energyWidth = panel->energyRectTrans->rect().width;
    panel->OnPlayerEnergyChange(-p->playerAtt.energy * 0.25f);
    ASSERT_TRUE(RunUntil([&] { return !Chunks(panel->energyRectTrans.Get()).empty(); }, 10));
    chunk = engine::RectTransform::Of(Chunks(panel->energyRectTrans.Get()).front()->gameObject());
    EXPECT_NEAR(chunk->sizeDelta().x, 0.25f * energyWidth, 1e-3f);
    // Unlike the health chunk, this one sits at the new end of the bar itself, with no half width
    // added: 300 on a bar 400 wide.
    EXPECT_NEAR(chunk->anchoredPosition().x, 0.75f * energyWidth, 1e-3f);
}

TEST_F(PlayerStateRun, AGainFillsOverASecondEvenPausedAndALossSnapsIt) {
    GameUIPlayerState* panel = Panel();
    Player* p = Hero();
    panel->hpSlider->SetValueWithoutNotify(0.5f);
    p->hp = p->maxHp;
    BattleController::Instance().Pause("test");
    // With the battle paused and game time stopped as well, only real time can move the bar.
    engine::Time::SetTimeScale(0);
    panel->OnPlayerHpChange(p->maxHp * 0.5f);
    Frames(15);  // half a second
    // Half of the one-second fill has passed, so the value must lie strictly between start and
    // goal.
    EXPECT_GT(panel->hpSlider->value(), 0.5f);
    EXPECT_LT(panel->hpSlider->value(), 1.0f);
    p->hp = p->maxHp * 0.25f;
    panel->OnPlayerHpChange(-p->maxHp * 0.75f);
    EXPECT_FLOAT_EQ(panel->hpSlider->value(), 0.25f);
    // A full second, longer than what was left of the gain; if it were still running, it would
    // have pulled the bar up again.
    Frames(30);  // the killed gain does not come back
    EXPECT_FLOAT_EQ(panel->hpSlider->value(), 0.25f);
    // The time scale is global and would carry over into later tests.
    engine::Time::SetTimeScale(1);
    BattleController::Instance().Continue("test");
}

TEST_F(PlayerStateRun, HiddenChangesAreReplayedOnceShownAgain) {
    GameUIPlayerState* panel = Panel();
    Player* p = Hero();
    panel->hpSlider->SetValueWithoutNotify(1);
    p->hp = p->maxHp;
    panel->gameObject()->SetActive(false);
    p->hp = p->maxHp * 0.9f;
    panel->OnPlayerHpChange(-p->maxHp * 0.1f);
    p->hp = p->maxHp * 0.5f;
    panel->OnPlayerHpChange(-p->maxHp * 0.4f);
    // A hidden panel leaves its slider alone and only notes the change.
    EXPECT_FLOAT_EQ(panel->hpSlider->value(), 1.0f);
    // The later loss replaces the earlier one: 0.4 of the maximum is kept, not the sum of 0.5.
    EXPECT_FLOAT_EQ(panel->hpChangeValue, -p->maxHp * 0.4f);
    panel->gameObject()->SetActive(true);  // enabling refreshes
    // The slider takes the hero's current health, so it covers both losses although the chunk
    // shows only the last.
    EXPECT_FLOAT_EQ(panel->hpSlider->value(), 0.5f);
    const float width = panel->hpRectTrans->rect().width;
    ASSERT_TRUE(RunUntil([&] { return !Chunks(panel->hpRectTrans.Get()).empty(); }, 10));
    EXPECT_EQ(Chunks(panel->hpRectTrans.Get()).size(), 1u);  // one chunk, sized by the last loss
    EXPECT_NEAR(engine::RectTransform::Of(Chunks(panel->hpRectTrans.Get()).front()->gameObject())->sizeDelta().x, 0.4f * width, 1e-3f);
}

TEST_F(PlayerStateRun, HigherMaximaLengthenTheBars) {
    GameUIPlayerState* panel = Panel();
    Player* p = Hero();
    // With a base of 0 the bar would keep its layout width and the comparison below would not
    // hold.
    ASSERT_GT(p->playerBaseAtt.hp, 0);
    p->maxHp = p->playerBaseAtt.hp * 1.5f;
    panel->Refesh();
    EXPECT_FLOAT_EQ(panel->hpRectTrans->sizeDelta().x, panel->hpNormalSize.x * 1.5f);
}

}  // namespace
}  // namespace Game::Testing
