// The HUD's hurt effects in a real run: the low-health line, continuous and single effects, the
// sneak vignette and death.
#include <gtest/gtest.h>

#include <cmath>

#include "framework/events/EventCenter.h"
#include "game/level/EventKey.h"
#include "game/screens/GameUIEffect.h"
#include "game/screens/GameUIHurtEffect.h"
#include "HudRunWorld.h"

namespace Game::Testing {
namespace {

// Sends hurt events and player state changes to the effect component of a running HUD and reads
// back which effects are active. Type 10 leads to a continuous effect, which is created on the
// first hit and then kept in its entry, type 0 to a single effect shown as a child for a moment,
// and 12345 has no entry. Effects appear some frames after the event, so tests wait for them
// first. Durations are counted in frames, 30 to the second.
class HurtEffectRun : public HudRunWorld {
public:
    GameUIHurtEffect* Effects() { return Part<GameUIHurtEffect>("HurtEffect"); }
    // Shown single effects under the component.
    int ShownSingles() {
        int n = 0;
        for (engine::SceneObject* child : Effects()->gameObject()->children())
            if (auto* e = child->GetComponent<GameUIEffect>(); e && !e->isContinue && child->activeSelf()) ++n;
        // Children that are inactive or continuous are left out, so a finished single effect no
        // longer counts.
        return n;
    }
    static void Hurt(int32_t type) { Module::EventCenter::Dispatch(EventKey::OnPlayerHurt, type); }
};

TEST_F(HurtEffectRun, LowHealthShowsExactlyBelowAThird) {
    GameUIHurtEffect* effects = Effects();
    ASSERT_TRUE(effects);
    Player* p = Hero();
    p->maxHp = 100;
    p->hp = 100 * GameUIHurtEffect::LowHealthShare;
    // A change of 0 says nothing about the health, so the line has to be decided from hp and
    // maxHp.
    effects->OnPlayerHpChange(0);
    EXPECT_FALSE(effects->hpLowEffect->activeSelf());
    // The nearest float below the limit: together with the check at the limit itself it tells
    // "below" from "at or below".
    p->hp = std::nextafter(p->hp, 0.0f);
    effects->OnPlayerHpChange(0);
    EXPECT_TRUE(effects->hpLowEffect->activeSelf());
}

TEST_F(HurtEffectRun, AContinuousEffectIsReArmedAndHeldByAPause) {
    GameUIHurtEffect* effects = Effects();
    Hurt(10);
    ASSERT_TRUE(RunUntil([&] { return effects->effectCongfigs[0].effect.Get() != nullptr; }, 10));
    GameUIEffect* effect = effects->effectCongfigs[0].effect.Get();
    EXPECT_TRUE(effect->gameObject()->activeSelf());
    Frames(21);  // 0.7 s
    Hurt(10);    // again: the time starts over
    Frames(21);
    // 42 frames after the first hit but 21 after the second. Without a restart the effect would be
    // gone, as it ends within 41 running frames.
    EXPECT_TRUE(effect->gameObject()->activeSelf());
    BattleController::Instance().Pause("test");
    Frames(60);  // paused: its time stands still
    EXPECT_TRUE(effect->gameObject()->activeSelf());
    BattleController::Instance().Continue("test");
    // With the 21 frames before the pause this makes 41 since the last hit, about 1.37 s; the 60
    // paused frames do not count.
    Frames(20);
    EXPECT_FALSE(effect->gameObject()->activeSelf());
    EXPECT_EQ(effects->effectCongfigs[0].effect.Get(), effect);  // kept for the next hit
}

TEST_F(HurtEffectRun, ASingleEffectShowsForOneRealSecondEvenPaused) {
    BattleController::Instance().Pause("test");
    Hurt(0);
    ASSERT_TRUE(RunUntil([&] { return ShownSingles() == 1; }, 10));
    engine::RectTransform* rect = nullptr;
    for (engine::SceneObject* child : Effects()->gameObject()->children())
        if (auto* e = child->GetComponent<GameUIEffect>(); e && !e->isContinue && child->activeSelf()) rect = engine::RectTransform::Of(child);
    ASSERT_TRUE(rect);
    // The place may vary from hit to hit, so only its distance from the anchor is bounded, with a
    // small rounding allowance.
    EXPECT_LE(rect->anchoredPosition().magnitude(), GameUIHurtEffect::SingleSpread + 1e-3f);
    // 25 frames are about 0.83 s and the 10 that follow make about 1.17 s, which puts the
    // one-second end between the two checks. The battle stays paused throughout, so this time must
    // not depend on it.
    Frames(25);
    EXPECT_EQ(ShownSingles(), 1);
    Frames(10);
    EXPECT_EQ(ShownSingles(), 0);
    Hurt(12345);  // no entry: nothing
    Frames(2);
    EXPECT_EQ(ShownSingles(), 0);
    BattleController::Instance().Continue("test");
}

TEST_F(HurtEffectRun, TheVignetteFollowsCrouchingAndDeathHidesContinuousEffects) {
    GameUIHurtEffect* effects = Effects();
    effects->OnPlayerAddStation(PlayerStation::Crouch);
    Frames(20);
    EXPECT_TRUE(effects->showSneakEffect);  // every monster is calm
    EXPECT_FLOAT_EQ(effects->crouchEffectImage->color.a, 1.0f);
    effects->OnPlayerRemoveStation(PlayerStation::Crouch);
    // The flag drops at once, while the image needs the following frames to fade out.
    EXPECT_FALSE(effects->showSneakEffect);
    Frames(20);
    EXPECT_FLOAT_EQ(effects->crouchEffectImage->color.a, 0.0f);

    Hurt(10);
    ASSERT_TRUE(RunUntil([&] { return effects->effectCongfigs[0].effect.Get() != nullptr; }, 10));
    effects->OnPlayerAddStation(PlayerStation::Death);
    // Checked without a frame in between: death has to hide the effect directly, not let it run
    // out.
    EXPECT_FALSE(effects->effectCongfigs[0].effect->gameObject()->activeSelf());
}

}  // namespace
}  // namespace Game::Testing
