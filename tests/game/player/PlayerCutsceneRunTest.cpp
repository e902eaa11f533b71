// The player's cut-scenes with monsters and stories in a real run of the first level, with the
// shipped cut-scene configuration: the stealth kill (the damage cut toward zero, stood up and
// crouched again, one request at a time, the end's kind), a rig without gloves, a monster whose
// model has no cut-scene, and stories that cannot play.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlayerRunWorld.h"
#include "engine/core/Log.h"
#include "framework/events/EventCenter.h"
#include "game/level/EventKey.h"
#include "game/level/TimeLineType.h"
#include "game/level/TimelineCtrl.h"
#include "game/monsters/MonsterKinds.h"
#include "game/player/GameWeaponManager.h"
#include "game/player/Weapon.h"

namespace Game {
namespace {

using S = PlayerStation;

// A monster that records what the stealth kill tells it.
class AssTarget final : public MeleeCorpse {
public:
    std::vector<float> asked;
    std::vector<std::pair<float, int32_t>> ended;
    // Answers true without calling the base class, so the kill goes ahead while the target itself
    // stays unaffected and can be inspected afterwards.
    bool Ass(Module::Damage damage) override {
        asked.push_back(damage.hpDamage.damage);
        return true;
    }
    void AssEnd(Module::Damage damage, int32_t kind) override { ended.emplace_back(damage.hpDamage.damage, kind); }
};

class PlayerCutsceneRunTest : public Testing::PlayerRunWorld {
protected:
    void SetUp() override {
        PlayerRunWorld::SetUp();
        // The run has to be entered before Hero can return a player. A fatal failure in SetUp also
        // keeps the test body from running.
        ASSERT_TRUE(Run(EnterNodeType::Restart));
        player = Hero();
        ASSERT_NE(player, nullptr);
        // The fraction separates cutting from rounding: 57.9 must arrive as 57, where rounding
        // would give 58.
        player->playerAtt.assDamage = 57.9f;
        starts = Module::EventCenter::Subscribe(EventKey::MonsterTimeLine, [this](Monster* m, TimeLineType k) { started.emplace_back(m, k); });
    }
    void TearDown() override {
        // The handler captures this fixture and writes to `started`, so it is dropped before the
        // base class ends the run.
        starts.Reset();
        PlayerRunWorld::TearDown();
    }
    // The model name selects the cut-scene, which lets a test ask for a model that has none. The
    // target stands 1.5 units from the player along z.
    AssTarget* Target(MonsterModelName model = MonsterModelName::MeleeCorpse) {
        engine::SceneObject* o = engine::World::Current()->CreateObject("Target");
        o->transform()->SetPosition(player->transform()->position() + engine::Vector3{0, 0, 1.5f});
        auto* m = o->AddComponent<AssTarget>();
        m->modelName = model;
        m->initStation(Module::InitStation::Normal);
        return m;
    }

    Player* player = nullptr;
    std::vector<std::pair<Monster*, TimeLineType>> started;
    Module::Subscription starts;
};

TEST_F(PlayerCutsceneRunTest, AStealthKillTellsTheCutDamageStandsThePlayerUpAndCrouchesItAgain) {
    player->StandOrSquat();
    ASSERT_TRUE(player->isSquat);
    AssTarget* target = Target();
    AssTarget* other = Target();
    // The request sets the flag and asks the target at once, whereas the Ass station and the start
    // event come later, so the test has to run frames until they appear.
    player->AssMonster(target);
    EXPECT_TRUE(player->inTimeline);
    EXPECT_EQ(target->asked, std::vector<float>{57}) << "57.9 cut toward zero";
    ASSERT_TRUE(RunUntil([this] { return player->ContainStation(S::Ass); }));
    EXPECT_FALSE(player->isSquat) << "stood up for the cut-scene";
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0], (std::pair<Monster*, TimeLineType>{target, TimeLineType::Ass}));
    player->AssMonster(other);
    EXPECT_TRUE(other->asked.empty()) << "a second request while one plays is ignored";
    // The flag is held from the request to the very end, which makes it the mark to wait for
    // before checking the crouch and the end call.
    ASSERT_TRUE(RunUntil([this] { return !player->inTimeline; }));
    EXPECT_FALSE(player->ContainStation(S::Ass));
    EXPECT_TRUE(player->isSquat) << "crouched again";
    EXPECT_EQ(target->ended, (std::vector<std::pair<float, int32_t>>{{57, 0}}));
    EXPECT_EQ(started.size(), 1u);
}

TEST_F(PlayerCutsceneRunTest, TheEndTellsKindOneWhenThePlayedCutSceneIsNotAStealthKill) {
    AssTarget* first = Target();
    // The first kill is played to its end so that its cut-scene is in the dictionary, where the
    // loop below can change it for the second kill.
    player->AssMonster(first);
    ASSERT_TRUE(RunUntil([this] { return !player->inTimeline; }));
    TimelineCtrl* cuts = BattleController::GetCtrl<TimelineCtrl>();
    ASSERT_NE(cuts, nullptr);
    ASSERT_FALSE(cuts->timelineDic.empty());
    // Each loaded cut-scene is given the type Exc, with empty entries skipped. The second kill
    // then ends with kind 1 in place of 0, so the kind follows the type of the cut-scene that was
    // played.
    for (auto& [address, timeline] : cuts->timelineDic)
        if (timeline) timeline->type = static_cast<int32_t>(TimeLineType::Exc);
    AssTarget* second = Target();
    player->AssMonster(second);
    ASSERT_TRUE(RunUntil([this] { return !player->inTimeline; }));
    ASSERT_EQ(second->ended.size(), 1u);
    EXPECT_EQ(second->ended[0].second, 1);
}

TEST_F(PlayerCutsceneRunTest, WithoutGlovesInTheRigAStealthKillIsIgnoredBeforeAnythingChanges) {
    GameWeaponManager* rig = GameWeaponManager::Current();
    ASSERT_NE(rig, nullptr);
    // References in the list can be empty, so each is tested before its weapon type is read.
    std::erase_if(rig->weaponList, [](const engine::Ref<Weapon>& w) { return w && w->weaponType == Module::WeaponType::MeleeWeapon; });
    AssTarget* target = Target();
    player->AssMonster(target);
    EXPECT_FALSE(player->inTimeline);
    EXPECT_TRUE(target->asked.empty());
    EXPECT_TRUE(started.empty());
}

TEST_F(PlayerCutsceneRunTest, AMonsterWithoutAStealthKillCutSceneEndsTheCountedKillWithoutOne) {
    // Capturing starts before the request, so that the error naming the model is caught whenever
    // it is logged.
    engine::LogCapture log;
    AssTarget* target = Target(MonsterModelName::Anubis);
    player->AssMonster(target);
    ASSERT_TRUE(RunUntil([this] { return !player->inTimeline; }));
    EXPECT_EQ(target->asked, std::vector<float>{57});
    // The target is still told the end, with the same cut damage and kind 0, so a kill it has
    // agreed to is not left open when there is nothing to play.
    EXPECT_EQ(target->ended, (std::vector<std::pair<float, int32_t>>{{57, 0}}));
    EXPECT_TRUE(log.HasError("Anubis"));
    EXPECT_TRUE(started.empty());
    EXPECT_FALSE(player->ContainStation(S::Ass));
}

TEST_F(PlayerCutsceneRunTest, AStoryThatCannotPlayRunsItsCallbackAtOnce) {
    int calls = 0;
    player->PlayStoryTimeline("no_such_story", [&calls] { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(player->inTimeline);
    player->inTimeline = true;  // another cut-scene holds the player
    // The story name is a real one this time, so the flag set above is what keeps it from playing.
    // The callback still runs, and a caller waiting on it is not left hanging.
    player->PlayStoryTimeline(PlayerCtrl::SuxingStory, [&calls] { ++calls; });
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(player->inTimeline) << "the holding cut-scene keeps the flag";
    EXPECT_FALSE(player->ContainStation(S::Story));
    // Set by hand, so cleared by hand before the run is torn down; no cut-scene is playing that
    // would do it.
    player->inTimeline = false;
}

}  // namespace
}  // namespace Game
