// The merchant: she leaves when she sees a live monster near her (a wall hides it, distance
// beyond her radius ignores it), returns after ten seconds of unpaused game time without a
// sighting, leaves when hit, refuses trade while away, and is fully back on "Show".
#include "game/progression/Jessica.h"

#include <gtest/gtest.h>

#include "engine/core/LayerMask.h"
#include "engine/physics/BoxCollider.h"
#include "engine/core/Random.h"
#include "framework/audio/AudioPlay.h"
#include "framework/events/EventCenter.h"
#include "framework/time/TimeHelper.h"
#include "game/level/EventKey.h"
#include "game/level/PropKindsWorld.h"
#include "game/level/RecordingAudio.h"
#include "game/monsters/Monster.h"
#include "game/monsters/MonsterCtrl.h"

namespace Game {
namespace {

using Testing::RecordingAudio;

// Places a merchant and stand-still monsters in a small world, lets game time pass with Seconds
// and reads whether she is present, tradable and visible. MakeMerchant builds her from bare parts,
// while two tests load her real model through a spawner. She finds monsters through the fixture's
// MonsterCtrl, so a monster has to be on its list to be seen. Her absence is followed through
// hideTime, which grows only while game time runs and no monster is in sight, and brings her back
// at ten seconds.
class StandingMonster final : public Monster {
protected:
    std::string GetLayerDefaultAnimation(int32_t layer) override {
        (void)layer;
        return {};
    }
};

class JessicaTest : public Testing::PropKindsWorld {
protected:
    // The merchant list is static and outlives a test. Without the clear, an entry from one test
    // would still be there in the next, where exactly one is expected.
    void TearDown() override {
        Jessica::allJessica().clear();
        PropKindsWorld::TearDown();
    }
    // A merchant at the origin, her eye 1 unit up, her body a child object.
    Jessica* MakeMerchant() {
        return Place<Jessica>(140, PropsModelName::JessicaNoDayi, [this](Jessica& j) {
            // The eye's height of 1 matches the y of the monsters and of the wall's centre, so the
            // line of sight runs level along the x axis.
            j.eye = engine::Ref<engine::Transform>(Child(j.gameObject(), "Eye", {0, 1, 0})->transform());
            j.skinMesh = engine::Ref<engine::SceneObject>(Child(j.gameObject(), "Skin"));
            audio = RecordingAudio::On(j.gameObject());
            j.audio = engine::Ref<Module::Audio>(audio);
        });
    }
    // A live monster at `at`, listed with the monsters' system.
    StandingMonster* MakeMonster(engine::Vector3 at) {
        engine::SceneObject* o = world->CreateObject("Monster");
        o->transform()->SetPosition(at);
        auto* m = o->AddComponent<StandingMonster>();
        // The object is switched off and she still notices it: her sight goes by the list entry,
        // its position and its station.
        o->SetActive(false);
        m->initStation(Module::InitStation::Normal);
        monsters.exitMonster.emplace_back(m);
        return m;
    }
    // A wall across the x axis at x = 2.
    void Wall() {
        engine::SceneObject* o = world->CreateObject("Wall");
        o->SetLayer(engine::LayerMask::NameToLayer("Wall"));
        o->transform()->SetPosition({2, 1, 0});
        // Centred at (2, 1, 0), the box spans x from 1.9 to 2.1 and y from -1 to 3, so it cuts the
        // line from her eye to a monster at x = 4.
        o->AddComponent<engine::BoxCollider>()->SetSize({0.2F, 4, 4});
        Frame();
    }
    MonsterCtrl monsters;
    // Set by MakeMerchant and null before it; the component belongs to the merchant's object.
    RecordingAudio* audio = nullptr;
};

TEST_F(JessicaTest, InitMakesHerPresentListedAndTradableOnTheShopLayer) {
    Jessica* j = MakeMerchant();
    EXPECT_TRUE(j->isInGame);
    EXPECT_TRUE(j->canInteractive());
    EXPECT_EQ(j->interactiveStyle(), Module::InterActiveStyle::Shop);
    EXPECT_EQ(j->ActiveLayer(), engine::LayerMask::NameToLayer("Shop"));
    ASSERT_EQ(Jessica::allJessica().size(), 1u);
    EXPECT_EQ(Jessica::allJessica()[0].Get(), j);
    EXPECT_EQ(j->monsterCtrl, &monsters);
}

TEST_F(JessicaTest, HerModelLoadsWithEyeBodyGunAnimatorAndSound) {
    PropsCreator* creator = Spawner(141, PropsModelName::JessicaNoDayi);
    auto* j = dynamic_cast<Jessica*>(Loaded(creator));
    ASSERT_NE(j, nullptr);
    EXPECT_TRUE(j->eye);
    EXPECT_TRUE(j->skinMesh);
    EXPECT_TRUE(j->gun);
    EXPECT_TRUE(j->animator);
    EXPECT_TRUE(j->audio);
    // This radius is what the sight cases are built around: 4 units lies inside it, 6 outside.
    EXPECT_FLOAT_EQ(j->alertRadius, 5);
    EXPECT_EQ(j->gameObject()->layer(), engine::LayerMask::NameToLayer("Shop"));
}

// One monster placed at (x, 1, 0), with or without the wall in between, and whether she is
// expected to leave.
struct SightCase {
    const char* name;
    float x;
    bool wall;
    bool leaves;
};

class JessicaSightTest : public JessicaTest, public ::testing::WithParamInterface<SightCase> {};

TEST_P(JessicaSightTest, OnlyAVisibleMonsterWithinHerRadiusMakesHerLeave) {
    if (GetParam().wall) Wall();
    Jessica* j = MakeMerchant();
    MakeMonster({GetParam().x, 1, 0});
    Seconds(0.5F);
    EXPECT_EQ(j->isInGame, !GetParam().leaves);
    EXPECT_EQ(j->canInteractive(), !GetParam().leaves);
}

INSTANTIATE_TEST_SUITE_P(Cases, JessicaSightTest,
                         ::testing::Values(SightCase{"BehindAWall", 4, true, false}, SightCase{"InTheOpen", 4, false, true},
                                           SightCase{"SixUnitsAway", 6, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(JessicaTest, HerBodyHidesAfterTheDelayAndSheReturnsAfterTenSightlessSeconds) {
    Jessica* j = MakeMerchant();
    StandingMonster* m = MakeMonster({3, 1, 0});
    Seconds(0.5F);
    ASSERT_FALSE(j->isInGame);
    // Leaving and hiding are separate steps: she is away at once for trade, but her body stays
    // until a delay has passed, somewhere between 0.5 and 2 seconds.
    EXPECT_TRUE(j->skinMesh->activeSelf());
    Seconds(1.5F);
    EXPECT_FALSE(j->skinMesh->activeSelf());
    // A second sighting, after a while away, adds nothing and resets nothing.
    m->transform()->SetPosition({30, 1, 0});
    Seconds(4);
    const float gathered = j->hideTime;
    EXPECT_GT(gathered, 3.5F);
    m->transform()->SetPosition({3, 1, 0});
    // In sight again, the monster freezes the gathered time instead of setting it back to zero.
    Seconds(2);
    EXPECT_FLOAT_EQ(j->hideTime, gathered);
    m->transform()->SetPosition({30, 1, 0});
    // Stops half a second short of the ten. With 4 seconds gathered this waits 5.5, giving 9.5 and
    // no return; the next second makes 10.5 and she is back.
    Seconds(10 - gathered - 0.5F);
    EXPECT_FALSE(j->isInGame);
    Seconds(1);
    EXPECT_TRUE(j->isInGame);
    EXPECT_TRUE(j->skinMesh->activeSelf());
}

TEST_F(JessicaTest, APauseGathersNoReturnTime) {
    Jessica* j = MakeMerchant();
    j->ExitBattle();
    Module::TimeHelper::Pause();
    // Longer than the ten seconds she needs, so she would be back if paused time counted.
    Seconds(12);
    EXPECT_FLOAT_EQ(j->hideTime, 0);
    EXPECT_FALSE(j->isInGame);
    Module::TimeHelper::Continue();
    Seconds(10.5F);
    EXPECT_TRUE(j->isInGame);
}

TEST_F(JessicaTest, AHitMakesHerLeaveOnceAndTradeIsRefusedWhileAway) {
    Jessica* j = MakeMerchant();
    Module::Damage damage;
    damage.hpDamage.damage = 7;
    EXPECT_EQ(j->OnHurt(nullptr, damage).hpDamage.damage, 7);
    EXPECT_FALSE(j->isInGame);
    // No frame passes between the two hits, so hideTime is still zero; the second hit finds her
    // already away.
    j->OnHurt(nullptr, damage);
    EXPECT_EQ(j->hideTime, 0);
    EXPECT_FALSE(j->canInteractive());
    EXPECT_FALSE(j->Interactive());
    EXPECT_FALSE(Requested(Jessica::StoreWindow));
}

TEST_F(JessicaTest, ShowDuringThePendingHideKeepsHerBody) {
    Jessica* j = MakeMerchant();
    j->ExitBattle();
    Seconds(0.5F);
    // Comes while the body's hide is still pending. The two seconds that follow outlast the delay,
    // so a hide left running would switch the body off.
    j->OnInitLogical("Show", {}, {}, {});
    Seconds(2);
    EXPECT_TRUE(j->isInGame);
    EXPECT_TRUE(j->skinMesh->activeSelf());
}

TEST_F(JessicaTest, SheFliesAndFallsWithHerSoundsWhichThePlayersDeathStops) {
    Jessica* j = MakeMerchant();
    j->ExitBattle();
    Seconds(0.2F);
    ASSERT_EQ(audio->played.size(), 1u);
    EXPECT_EQ(audio->played[0].second, Jessica::FlySound);
    Seconds(10.5F);
    ASSERT_TRUE(j->isInGame);
    ASSERT_EQ(audio->played.size(), 2u);
    EXPECT_EQ(audio->played[1].second, Jessica::FallSound);
    // Collects the playbacks with her id that are still running. It reads the shared playback list
    // on every call, so the same lambda serves before and after the player's death.
    auto hers = [] {
        std::vector<Module::AudioPlayPtr> out;
        for (const auto& play : Module::AudioPlay::allPlay())
            if (play->ID() == Module::ObjectKey::FromText(Jessica::AudioId) && !play->stopped()) out.push_back(play);
        return out;
    };
    EXPECT_EQ(hers().size(), 2u) << "both carry her playback id";
    Module::EventCenter::Dispatch(EventKey::OnPlayerDeath);
    EXPECT_TRUE(hers().empty()) << "the player's death stops them";
}

TEST_F(JessicaTest, ThePoseRoutinePicksAnIdlePoseEveryTenSecondsUntilSheFirstLeaves) {
    auto random = std::make_shared<engine::ScriptedRandom>();
    // The first draw gives pose 1. The 0 stays queued as a marker: a draw after she leaves would
    // use it up and turn the pose back to 0.
    random->PushInt(1).PushInt(0);
    engine::Random::SetSource(random);
    PropsCreator* creator = Spawner(142, PropsModelName::JessicaNoDayi);
    auto* j = dynamic_cast<Jessica*>(Loaded(creator));
    ASSERT_NE(j, nullptr);
    engine::Animator* animator = j->animator.Get();
    Seconds(9.5F);
    EXPECT_EQ(animator->GetInteger("idleStye"), 0);
    // Brings the total to 10.5 seconds, past the first pick at ten.
    Seconds(1);
    EXPECT_EQ(random->PendingInts(), 1u);
    EXPECT_EQ(animator->GetInteger("idleStye"), 1);
    j->isInGame = true;  // the loaded model, not yet placed in a run
    j->ExitBattle();
    // Reaches 21 seconds in all, past the time of a second pick at twenty.
    Seconds(10.5F);
    // The random source is global, so the script is taken out before the final checks.
    engine::Random::SetSource(nullptr);
    EXPECT_EQ(random->PendingInts(), 1u);
    EXPECT_EQ(animator->GetInteger("idleStye"), 1) << "leaving stops the routine";
}

}  // namespace
}  // namespace Game
