// The training dummy as shipped: any hit on a live dummy is fatal (hit boxes off, "Death"), a
// second hit changes nothing, the dissolve runs on game time and the dummy is gone about 31 s
// after the hit; a paused game holds it half dissolved.
#include "game/progression/TeachingMonster.h"

#include <gtest/gtest.h>

#include "framework/assets/AssetWorld.h"
#include "engine/animation/AnimationComponents.h"
#include "engine/behaviour/BehaviourComponents.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsComponents.h"
#include "engine/render/RenderComponents.h"
#include "framework/time/TimeHelper.h"
#include "game/progression/ProgressionComponents.h"

namespace Game {
namespace {

// The dummy's prefab is loaded into a world stepped frame by frame, hit through its parts and then
// watched through its colliders, animator state and material alpha. A fatal hit starts a chain of
// death animation, waiting time and dissolve that ends with the object destroyed. The dummy is
// kept in an engine::Ref, which reads as null after that, so the tests can ask whether it still
// exists.
constexpr const char* kDummyPath = "Monster/TeachingMonster/TeachingMonster.prefab";

class TeachingMonsterTest : public Module::Testing::AssetWorld {
protected:
    void SetUp() override {
        AssetWorld::SetUp();
        engine::RegisterBehaviourComponents();
        engine::RegisterAnimationComponents();
        engine::RegisterPhysicsComponents();
        engine::RegisterRenderComponents();
        RegisterProgressionComponents();
        Module::AssetLoad::LoadGameObject<TeachingMonster>(kDummyPath, nullptr, [this](TeachingMonster* m) { dummy = m; });
        // The loaded dummy arrives through the callback, so up to ten frames are run until it is
        // there.
        for (int i = 0; i < 10 && !dummy; ++i) Frames(1);
        ASSERT_NE(dummy.Get(), nullptr);
    }
    void TearDown() override {
        // The time scale is shared state, and a pause left on would hold up the tests that follow.
        Module::TimeHelper::ResetTimeScale();
        AssetWorld::TearDown();
    }
    static Module::Damage Hit(float hp) { return {Module::WeaponType::HandGun, {Module::DamageInfo::None, hp}, {}}; }
    TeachingMonsterPart* Part(size_t i) const { return dummy->parts.at(i).Get(); }
    // Runs from 0 for a whole dummy towards 1 as it dissolves.
    float Alpha() const { return dummy->skinRender.front()->materials().front()->GetFloat("_Alpha"); }
    bool Dying() const { return dummy->animator->GetCurrentAnimatorStateInfo(0).IsName(TeachingMonster::DeathState); }
    // Counts 30 frames to a second; the added half rounds to the nearest frame, so 14.5 s gives
    // 435.
    void Seconds(float s) { Frames(static_cast<int>(s * 30.0f + 0.5f)); }

    engine::Ref<TeachingMonster> dummy;
};

TEST_F(TeachingMonsterTest, TheShippedDummyIsAliveWithHitBoxesMeshesToFadeAndADeathState) {
    EXPECT_GT(dummy->hp, 0);
    ASSERT_FALSE(dummy->parts.empty());
    for (const auto& part : dummy->parts) {
        ASSERT_TRUE(part);
        EXPECT_EQ(part->monster.Get(), dummy.Get());
        EXPECT_EQ(part->hurtMaterial(), Hurtmaterial::Meat);
        auto* collider = part->gameObject()->GetComponent<engine::Collider>();
        ASSERT_NE(collider, nullptr);
        EXPECT_TRUE(collider->enabled());
    }
    ASSERT_FALSE(dummy->skinRender.empty());
    for (const auto& r : dummy->skinRender) EXPECT_TRUE(r->sharedMaterials.front()->HasProperty("_Alpha"));
    EXPECT_FLOAT_EQ(dummy->rongjieWaitSecond, 30);
    EXPECT_FALSE(Dying());
}

TEST_F(TeachingMonsterTest, AHitBelowItsHealthKillsItAndASecondHitChangesNothing) {
    // Only a tenth of its health, and still fatal.
    const Module::Damage hit = Hit(dummy->hp / 10);
    const Module::Damage back = Part(0)->OnHurt(nullptr, hit);
    EXPECT_FLOAT_EQ(back.hpDamage, hit.hpDamage) << "the damage comes back unchanged";
    EXPECT_LE(dummy->hp, 0);
    for (const auto& part : dummy->parts) EXPECT_FALSE(part->gameObject()->GetComponent<engine::Collider>()->enabled());
    Frames(10);
    EXPECT_TRUE(Dying());
    Seconds(15);
    Part(1)->OnHurt(nullptr, Hit(1000));  // would restart the wait if it counted
    // The 10 frames plus 15 s and 14.5 s make about 29.8 s, just short of the 30 s wait. Another
    // 0.6 s lands at 30.4 s inside the dissolve, and one more second passes its end. Had the
    // second hit at 15.3 s restarted the wait, alpha would still be 0 at 30.4 s.
    Seconds(14.5f);
    ASSERT_TRUE(dummy) << "still waiting at 29.8 s";
    EXPECT_FLOAT_EQ(Alpha(), 0);
    Seconds(0.6f);
    ASSERT_TRUE(dummy);
    EXPECT_GT(Alpha(), 0);
    EXPECT_LT(Alpha(), 1);
    Seconds(1);
    EXPECT_FALSE(dummy) << "gone about 31 s after the fatal hit";
}

TEST_F(TeachingMonsterTest, APausedGameHoldsTheDissolve) {
    // A short wait puts 1.5 s about halfway through the dissolve.
    dummy->rongjieWaitSecond = 1;
    Part(0)->OnHurt(nullptr, Hit(1));
    Seconds(1.5f);
    const float half = Alpha();
    ASSERT_GT(half, 0);
    ASSERT_LT(half, 1);
    Module::TimeHelper::Pause();
    // Far longer than the rest of the dissolve, so only a halt in game time can keep the dummy
    // here.
    Seconds(5);
    ASSERT_TRUE(dummy);
    EXPECT_FLOAT_EQ(Alpha(), half);
    Module::TimeHelper::Continue();
    Seconds(1);
    EXPECT_FALSE(dummy);
}

TEST_F(TeachingMonsterTest, ADummyPlacedDeadIgnoresHits) {
    dummy->hp = 0;
    Part(0)->OnHurt(nullptr, Hit(50));
    // The hit boxes stay on, which shows that the hit was dropped before any part of dying began.
    EXPECT_TRUE(Part(0)->gameObject()->GetComponent<engine::Collider>()->enabled());
    Seconds(40);
    EXPECT_TRUE(dummy);
    EXPECT_FALSE(Dying());
}

}  // namespace
}  // namespace Game
