// Traps: the spikes' rhythm and sounds, the kill rules for monsters (the box moves with the
// spikes, the trap's state counts) and for the player (the trap's state does not, a cut-scene
// holds him), the pendulum's endless swing and its sound, the hammer's shove and the body's layer.
#include "game/level/Traps.h"

#include <gtest/gtest.h>

#include <limits>

#include "game/level/PropKindsWorld.h"
#include "game/level/RecordingAudio.h"
#include "game/monsters/Monster.h"
#include "game/monsters/MonsterCtrl.h"

namespace Game {
namespace {

using Testing::RecordingAudio;

// A live monster that records the hits it takes; a hit of all its health kills it.
class TargetMonster final : public Monster {
public:
    std::vector<float> hits;
    Module::Damage OnHurt(Module::Damage damage) override {
        hits.push_back(damage.hpDamage.damage);
        if (damage.hpDamage.damage >= std::numeric_limits<float>::max()) initStation(Module::InitStation::Dead);
        return damage;
    }

protected:
    std::string GetLayerDefaultAnimation(int32_t layer) override {
        (void)layer;
        return {};
    }
};

class TrapsTest : public Testing::PropKindsWorld {
protected:
    // A fire trap at the origin whose spikes (a 1 x 0.5 x 1 box) rest at local height -2.
    FireTrap* MakeFireTrap(float delay) {
        return Place<FireTrap>(125, PropsModelName::FireTrap, [this, delay](FireTrap& trap) {
            trap.damageDelay = delay;
            engine::SceneObject* spikes = Child(trap.gameObject(), "Dici", {0, -2, 0});
            auto* box = spikes->AddComponent<engine::BoxCollider>();
            box->SetSize({1, 0.5F, 1});
            box->SetIsTrigger(true);
            trap.dici = engine::Ref<Dici>(spikes->AddComponent<Dici>());
            trap.dici->collider = engine::Ref<engine::BoxCollider>(box);
            trap.dici->parent = engine::Ref<PropsBase>(&trap);
            audio = RecordingAudio::On(trap.gameObject());
            trap.audio = engine::Ref<Module::Audio>(audio);
        });
    }
    // A live monster standing at `at`, listed with the monsters' system.
    TargetMonster* MakeMonster(engine::Vector3 at) {
        engine::SceneObject* o = world->CreateObject("Monster");
        o->transform()->SetPosition(at);
        auto* m = o->AddComponent<TargetMonster>();
        o->SetActive(false);
        m->initStation(Module::InitStation::Normal);
        monsters.exitMonster.emplace_back(m);
        return m;
    }
    float SpikeHeight(const FireTrap* trap) const { return trap->dici->transform()->localPosition().y; }

    MonsterCtrl monsters;
    RecordingAudio* audio = nullptr;
};

TEST_F(TrapsTest, TheSpikesThrustAtTheDelayAndThenEveryIntervalWithTwoSoundsEach) {
    FireTrap* trap = MakeFireTrap(2);
    Seconds(23);
    std::vector<float> times;
    for (const auto& [at, name] : audio->played) {
        EXPECT_EQ(name, FireTrap::ThrustSound);
        times.push_back(at);
    }
    ASSERT_EQ(times.size(), 6u);
    const float expected[] = {2, 2.3F, 12, 12.3F, 22, 22.3F};
    for (size_t i = 0; i < times.size(); ++i) EXPECT_NEAR(times[i], expected[i], 0.1F) << i;
    EXPECT_NEAR(SpikeHeight(trap), -FireTrap::ThrustHeight, 1e-4);
}

TEST_F(TrapsTest, AMonsterOnRetractedSpikesSurvivesAndDiesAtTheTopOfAThrust) {
    FireTrap* trap = MakeFireTrap(1);
    TargetMonster* monster = MakeMonster({0, 2, 0});
    Seconds(0.9F);
    EXPECT_TRUE(monster->isAlive());
    EXPECT_TRUE(monster->hits.empty());
    // The box (half a unit high) moves with the spikes: the kill comes near the top.
    float killedAt = -10;
    for (int i = 0; i < 30 && monster->isAlive(); ++i) {
        killedAt = SpikeHeight(trap);  // where the spikes stood when the frame's check ran
        Frame();
    }
    EXPECT_FALSE(monster->isAlive());
    EXPECT_GE(killedAt, 1.75F - 1e-4F);
    ASSERT_EQ(monster->hits.size(), 1u);
    EXPECT_EQ(monster->hits[0], std::numeric_limits<float>::max());
}

TEST_F(TrapsTest, AnUnActiveTrapSparesMonstersButStillKillsThePlayer) {
    FireTrap* trap = MakeFireTrap(0);
    TargetMonster* monster = MakeMonster({0, 2, 0});
    trap->CommonRun("UnActive");
    Seconds(0.3F);
    EXPECT_TRUE(monster->isAlive());
    Player* player = BarePlayer();
    trap->dici->OnTriggerEnter(playerBody);
    EXPECT_LE(player->hp, 0);
}

TEST_F(TrapsTest, APlayerUnderACutSceneIsNotHurt) {
    FireTrap* trap = MakeFireTrap(5);
    Player* player = BarePlayer();
    player->inTimeline = true;
    trap->dici->OnTriggerEnter(playerBody);
    EXPECT_FLOAT_EQ(player->hp, 100);
}

TEST_F(TrapsTest, ThePendulumSwingsWithoutEndAndSoundsAtFourTenthsThenEveryHalfCycle) {
    auto* trap = Place<PendulumTrap>(105, PropsModelName::PendulumTrap, [this](PendulumTrap& p) {
        p.hammer = engine::Ref<engine::Transform>(Child(p.gameObject(), "Hammer")->transform());
        p.range = 60;
        p.tweenTime = 2;
        audio = RecordingAudio::On(p.gameObject());
        p.audio = engine::Ref<Module::Audio>(audio);
    });
    Seconds(3.9F);
    ASSERT_EQ(audio->played.size(), 4u);
    const float expected[] = {0.8F, 1.8F, 2.8F, 3.8F};
    for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(audio->played[i].first, expected[i], 0.05F) << i;
    // Each cycle starts again from the rest pose.
    Seconds(0.1F);
    EXPECT_NEAR(trap->hammer->localEulerAngles().x, 0, 1.0F);
    Seconds(1);
    EXPECT_GT(trap->hammer->localEulerAngles().x, 20);
}

TEST_F(TrapsTest, TheHammerHeadShovesThePlayerHorizontallyWithoutHurtingHim) {
    Player* player = BarePlayer({0, 0, 3});
    engine::SceneObject* head = world->CreateObject("HammerHead");
    head->transform()->SetPosition({0, 2, 0});
    auto* hurt = head->AddComponent<HamerHurtPlayer>();
    hurt->addForce = true;
    hurt->force = 4;
    hurt->OnTriggerEnter(playerBody);
    EXPECT_TRUE(player->impactMove);
    EXPECT_NEAR(player->impact.z, 4, 1e-4);
    EXPECT_NEAR(player->impact.y, 0, 1e-4);
    EXPECT_FLOAT_EQ(player->hp, 100);
}

TEST_F(TrapsTest, ASoldierBodyIsADeadMonsterForRaysAndSight) {
    auto* body = Place<SooldierBody>(169, PropsModelName::SooldierBody1);
    EXPECT_EQ(body->ActiveLayer(), MaskLayer::deadMonster());
}

}  // namespace
}  // namespace Game
