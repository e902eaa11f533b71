// The monsters' battle system: the loading step over the spawners' reports, the live list, the
// avoidance priorities, noises reaching ears, the player's death and the saved kill count.
#include <gtest/gtest.h>

#include "CorpseWorld.h"
#include "framework/assets/AssetLoad.h"
#include "framework/data/LocalSave.h"
#include "game/level/BattleController.h"
#include "game/level/TaskNode.h"
#include "game/monsters/MonsterCreator.h"
#include "game/monsters/MonsterCtrl.h"

namespace Game::Testing {
namespace {

// Each test drives its own MonsterCtrl by calling it directly, on top of the scene, player and
// corpse helpers that CorpseWorld brings.
class MonsterCtrlTest : public CorpseWorld {
public:
    void TearDown() override {
        // The controller goes first, then the BattleController if one came into being, and the
        // base's world last, so neither is torn down after the scene it worked on.
        ctrl.reset();
        if (BattleController::HasInstance()) BattleController::Instance().Dispose();
        CorpseWorld::TearDown();
    }

    // Loads at node 3 and unloads at node 9, so a node between them, such as 4 below, keeps the
    // monster.
    MonsterCreator* Spawner(int32_t id, engine::Vector3 at) {
        engine::SceneObject* o = world->CreateObject("Spawner" + std::to_string(id));
        o->transform()->SetPosition(at);
        auto* c = o->AddComponent<MonsterCreator>();
        c->id = id;
        c->loadNodeID = 3;
        c->unloadNodeID = 9;
        c->levelEditor = {Level()};
        return c;
    }

    // Runs the loading step of node `id`; the frames it took to finish (-1: not within 20).
    int Load(NodeBase& node) {
        ctrl->OnNodeEnter(&node, EnterNodeType::NextNode);
        // Holding a second shared_ptr keeps the step alive while BeginAction runs, even if the
        // controller clears loadMonster during that call.
        std::shared_ptr<Module::RunTimeAction> step = ctrl->loadMonster;
        if (!step) return -1;
        step->BeginAction();
        // The check comes before the frame is run, so 0 means that the step ended inside
        // BeginAction itself.
        for (int frames = 0; frames <= 20; ++frames) {
            if (!ctrl->loadMonster) return frames;
            Steps(1);
        }
        return -1;
    }

    std::unique_ptr<MonsterCtrl> ctrl = std::make_unique<MonsterCtrl>();
};

TEST_F(MonsterCtrlTest, WithoutSpawnersOrOutsideATaskNodeTheStepEndsAtOnce) {
    TaskNode node;
    node.id = 3;
    EXPECT_EQ(Load(node), 0);
    Spawner(501, {10, 0, 5});
    // A plain NodeBase is no TaskNode, so the step ends at once although a spawner now exists.
    NodeBase other;
    EXPECT_EQ(Load(other), 0);
    EXPECT_TRUE(ctrl->exitMonster.empty());
}

TEST_F(MonsterCtrlTest, ThreeSpawnersReportOverFramesAndARepeatedReportIsListedOnce) {
    Spawner(511, {8, 0, 5});
    Spawner(512, {10, 0, 5});
    Spawner(513, {12, 0, 5});
    TaskNode node3;
    node3.id = 3;
    const int frames = Load(node3);
    EXPECT_GT(frames, 0) << "the models arrive frames later";
    ASSERT_EQ(ctrl->exitMonster.size(), 3u);
    TaskNode node4;
    // Node 4 is past the load node and short of the unload node. The three monsters are already
    // there, so the step needs no frame and the list must stay at 3.
    node4.id = 4;
    EXPECT_EQ(Load(node4), 0);
    EXPECT_EQ(ctrl->exitMonster.size(), 3u);
    // A death leaves the list; the dead one is not reported back as a second entry.
    Monster* first = ctrl->exitMonster.front().Get();
    Part<BodyPart>(*dynamic_cast<AttackMonster*>(first))->OnHurt(nullptr, Hit(500));
    EXPECT_EQ(ctrl->exitMonster.size(), 2u);
    EXPECT_EQ(ctrl->DeadMonster, 1);
    // A destroyed monster leaves it too.
    Module::AssetLoad::Destroy(ctrl->exitMonster.front()->gameObject());
    // The death above is off the list as soon as OnHurt returns; the removal after Destroy is read
    // one frame later.
    Steps(1);
    EXPECT_EQ(ctrl->exitMonster.size(), 1u);
}

TEST_F(MonsterCtrlTest, PrioritiesRunThroughTheirRangePerType) {
    std::vector<int32_t> normal;
    // Fifty calls overrun the range by one: call i gives 51 + i up to 99 at i = 48, and the next
    // starts again at 51.
    for (int i = 0; i < 50; ++i) normal.push_back(ctrl->GetMonsterProperty(MonsterType::Normal));
    EXPECT_EQ(normal[0], 51);
    EXPECT_EQ(normal[3], 54);
    EXPECT_EQ(normal[48], 99);
    EXPECT_EQ(normal[49], 51);
    // The other types start at their own first value, untouched by the fifty Normal calls.
    EXPECT_EQ(ctrl->GetMonsterProperty(MonsterType::Elite), 11);
    EXPECT_EQ(ctrl->GetMonsterProperty(MonsterType::Boss), 0);
    // One call came before and nine come here, so the eleventh is back at 0: ten calls make a full
    // round.
    for (int i = 0; i < 9; ++i) ctrl->GetMonsterProperty(MonsterType::Boss);
    EXPECT_EQ(ctrl->GetMonsterProperty(MonsterType::Boss), 0);
}

TEST_F(MonsterCtrlTest, AShotReachesCalmEarsInRangeButNotBeyondNorBehindAWall) {
    MakePlayer({10, 0.1f, 0});
    // The ear's mask holds the wall layer alone, so other colliders, such as those of the
    // monsters, do not block the hearing.
    const std::function<void(MeleeCorpse&)> walled = [](MeleeCorpse& m) { m.ear->layerMask = 1u << WallLayer; };
    MeleeCorpse* near = MakeMonster({8, 0, 6}, Level(), walled);
    MeleeCorpse* also = MakeMonster({12, 0, 6}, Level(), walled);
    MeleeCorpse* far = MakeMonster({10, 0, 19}, Level(), walled);
    // About 7 from the hit point and so inside the reach of 8; only the wall at x = 5 keeps it
    // calm. The far one is 13 away with nothing between.
    MeleeCorpse* hidden = MakeMonster({3, 0, 6}, Level(), walled);
    for (MeleeCorpse* m : {near, also, far, hidden}) m->Born();
    Box("Wall", {5, 1, 6}, {0.2f, 4, 4}, WallLayer);
    Steps(1);
    // The hit point at (10, 1, 6) with a hit-sound range of 3: ears within 3 + 5.
    ctrl->TrySensorMonster(SensorMonsterType::Shot, {10, 1, 6}, 3);
    Steps(1);
    EXPECT_EQ(near->fightState(), FightState::Fight);
    EXPECT_EQ(also->fightState(), FightState::Fight);
    EXPECT_EQ(far->fightState(), FightState::Normal);
    EXPECT_EQ(hidden->fightState(), FightState::Normal);
}

TEST_F(MonsterCtrlTest, OnlyAFightingUntiredMonsterSpreadsTheAlarmEveryFifthOfASecond) {
    // Far enough that its steps reach no ear; the call reaches 10 + 5 around it.
    MakePlayer({10, 0.1f, -8});
    MeleeCorpse* caller = MakeMonster({10, 0, 4});
    MeleeCorpse* friendly = MakeMonster({13, 0, 4});
    caller->Born();
    friendly->Born();
    row->roarRange = 10;
    Seconds(0.5f);
    // Guards the rest of the test: a calm caller has spread nothing in half a second, so a later
    // alarm can only come from the chase.
    ASSERT_EQ(friendly->fightState(), FightState::Normal);
    caller->Chase();
    caller->isTired = true;
    Seconds(0.5f);
    EXPECT_EQ(friendly->fightState(), FightState::Normal) << "a tired monster does not call";
    caller->isTired = false;
    // Longer than the 0.2 s between calls, so at least one call falls into this stretch.
    Seconds(0.25f);
    EXPECT_EQ(friendly->fightState(), FightState::Fight);
}

TEST_F(MonsterCtrlTest, ThePlayersDeathResetsOnlyTheLiving) {
    MonsterCreator* a = Spawner(521, {8, 0, 5});
    MonsterCreator* b = Spawner(522, {12, 0, 5});
    TaskNode node;
    node.id = 3;
    ASSERT_GE(Load(node), 0);
    auto* living = dynamic_cast<AttackMonster*>(a->GetMonster());
    auto* dead = dynamic_cast<AttackMonster*>(b->GetMonster());
    ASSERT_TRUE(living && dead);
    // 120 - 50 leaves 70, and the move below takes it off its spawner, so the reset has both
    // health and position to bring back.
    Part<BodyPart>(*living)->OnHurt(nullptr, Hit(50));
    living->transform()->SetPosition({9, 0, 9});
    Part<BodyPart>(*dead)->OnHurt(nullptr, Hit(500));
    ctrl->OnPlayerDead();
    EXPECT_FLOAT_EQ(living->hp(), 120);
    EXPECT_EQ(living->transform()->position(), (engine::Vector3{8, 0, 5}));
    EXPECT_FALSE(dead->isAlive());
}

TEST_F(MonsterCtrlTest, TheKillCountIsSavedWithTheSpawnersAndRestoredOrZero) {
    ctrl->OnRestart(EnterNodeType::FromSave);
    EXPECT_EQ(ctrl->DeadMonster, 0) << "missing";
    MonsterCreator* c = Spawner(531, {8, 0, 5});
    ctrl->DeadMonster = 7;
    ctrl->Save();
    EXPECT_EQ(Module::LocalSave::Read("MonsterDeadCount"), std::optional<std::string>("7"));
    EXPECT_EQ(Module::LocalSave::Read(c->localUid()), std::optional<std::string>("0_0"));
    // A second controller starts without the 7 in memory. Restart gives 0 but leaves the stored
    // value alone, which is why FromSave on the same object still finds 7.
    auto next = std::make_unique<MonsterCtrl>();
    next->OnRestart(EnterNodeType::Restart);
    EXPECT_EQ(next->DeadMonster, 0);
    next->OnRestart(EnterNodeType::FromSave);
    EXPECT_EQ(next->DeadMonster, 7);
}

}  // namespace
}  // namespace Game::Testing
