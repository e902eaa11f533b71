// The spawner over task-node entries: loads, keeps, removes and reports its monster once per
// entry, restores it from its save entry, and answers the level's logicals and predicates.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "CorpseWorld.h"
#include "framework/actor/BehaviorCtrl.h"
#include "framework/data/LocalSave.h"
#include "game/level/TaskNode.h"
#include "game/monsters/MonsterCreator.h"

namespace Game::Testing {
namespace {

// Reads the whole file into one string; a file that cannot be opened gives an empty one.
std::string ReadText(const std::string& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

using I = Module::InitStation;

// A monster that does not fight: a tree runner and nothing else.
class Fleer : public Monster {
public:
    // There is no animator set-up to name a default state for.
    std::string GetLayerDefaultAnimation(int32_t) override { return {}; }

protected:
    // Adds the tree runner without calling the base, so the monster can switch trees but gets no
    // further control from here.
    void AddCtrl() override { ctrlList.Add(std::make_unique<Module::BehaviorCtrl>(*this)); }
};

// Plays the level's part for a spawner: Spawner places one with its load and unload nodes, and
// Enter sends it a node and collects what it reports back. The model name is left at its default,
// which gives the melee corpse.
class MonsterCreatorTest : public CorpseWorld {
public:
    MonsterCreator* Spawner(int32_t id, int32_t load, int32_t unload) {
        engine::SceneObject* o = world->CreateObject("Spawner" + std::to_string(id));
        o->transform()->SetPosition({10, 0, 5});
        auto* c = o->AddComponent<MonsterCreator>();
        c->id = id;
        c->loadNodeID = load;
        c->unloadNodeID = unload;
        c->levelEditor = {Level()};
        return c;
    }

    // Enters node `id` on the spawner; runs frames until it reported. The reports, as "null" or
    // the monster's state.
    std::vector<Monster*> Enter(MonsterCreator& c, int32_t id) {
        // The node and the report list live on this stack frame and are handed over by pointer and
        // reference, so the reports have to come in while Enter is still running.
        TaskNode node;
        node.id = id;
        std::vector<Monster*> reports;
        c.OnNodeEnter(&node, [&reports](Monster* m) { reports.push_back(m); });
        // A load may take some frames, so up to ten are given, ending at the first report.
        for (int i = 0; i < 10 && reports.empty(); ++i) Steps(1);
        // One more frame, so that a second report for the same entry would be caught and a removed
        // monster is really gone.
        Steps(1);
        return reports;
    }
};

// Follows one monster through three nodes: 3 loads it, 4 lies between and reports the same one, 5
// removes it and reports null.
TEST_F(MonsterCreatorTest, LoadsAtItsLoadNodeReportsItAgainAndRemovesItAtItsUnloadNode) {
    MonsterCreator* c = Spawner(301, 3, 5);
    auto at3 = Enter(*c, 3);
    ASSERT_EQ(at3.size(), 1u);
    ASSERT_NE(at3[0], nullptr);
    EXPECT_EQ(at3[0], c->GetMonster());
    EXPECT_EQ(at3[0]->initStation(), I::Normal);
    EXPECT_EQ(c->initStation, I::Normal);
    EXPECT_EQ(at3[0]->transform()->parent(), c->transform());
    // A Ref turns false once its object is destroyed, which a raw pointer could not tell.
    const engine::Ref<Monster> monster(at3[0]);
    EXPECT_EQ(Enter(*c, 4), std::vector<Monster*>{monster.Get()});
    EXPECT_EQ(Enter(*c, 5), std::vector<Monster*>{nullptr});
    EXPECT_FALSE(monster) << "destroyed";
    EXPECT_EQ(c->GetMonster(), nullptr);
}

TEST_F(MonsterCreatorTest, EqualLoadAndUnloadNodesRemoveAndAPresentMonsterIsReportedOnce) {
    // Load and unload on the same node: the unload wins, and the entry is still answered, with
    // null.
    MonsterCreator* same = Spawner(302, 3, 3);
    EXPECT_EQ(Enter(*same, 3), std::vector<Monster*>{nullptr});
    EXPECT_EQ(same->GetMonster(), nullptr);

    MonsterCreator* c = Spawner(303, 3, 5);
    Monster* first = Enter(*c, 3).front();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(Enter(*c, 3), std::vector<Monster*>{first}) << "Monster is exited: the same one, once";
    // The report alone would not reveal a second model, so the children are counted too.
    EXPECT_EQ(c->transform()->childCount(), 1);
}

TEST_F(MonsterCreatorTest, UnActiveAFailedLoadAndAHiddenLoadReportOnce) {
    MonsterCreator* idle = Spawner(304, 3, 5);
    // The state is used up by one entry: it reports null, loads nothing and falls back to None.
    idle->saveStation = SaveStation::UnActive;
    EXPECT_EQ(Enter(*idle, 3), std::vector<Monster*>{nullptr});
    EXPECT_EQ(idle->saveStation, SaveStation::None);

    // A prefab that loads but holds no monster component; the spawner must report null and leave
    // no half-built child behind.
    engine::Assets::RegisterText("Assets/Bundles/Monster/Cat/Cat.prefab", R"({"name": "Cat"})");
    MonsterCreator* broken = Spawner(305, 3, 5);
    broken->modeName = MonsterModelName::Cat;
    EXPECT_EQ(Enter(*broken, 3), std::vector<Monster*>{nullptr});
    EXPECT_EQ(broken->transform()->childCount(), 0);
    MonsterCreator* missing = Spawner(306, 3, 5);
    missing->modeName = MonsterModelName::Anubis;
    EXPECT_EQ(Enter(*missing, 3), std::vector<Monster*>{nullptr});

    MonsterCreator* hidden = Spawner(307, 3, 5);
    // A hidden load stops after creation: the object is inactive and the station is OnlyCreat.
    // Show then activates it and completes the birth, which brings it to Normal.
    hidden->loadHide = true;
    Monster* m = Enter(*hidden, 3).front();
    ASSERT_NE(m, nullptr);
    EXPECT_FALSE(m->gameObject()->activeSelf());
    EXPECT_EQ(m->initStation(), I::OnlyCreat);
    hidden->RunLogical("Show", nullptr, Module::RunLogicalFlag::WithPerformance, {}, {});
    EXPECT_TRUE(m->gameObject()->activeSelf());
    EXPECT_EQ(m->initStation(), I::Normal);
}

TEST_F(MonsterCreatorTest, LogicalsActOnTheMonster) {
    MonsterCreator* c = Spawner(308, 3, 5);
    auto* m = dynamic_cast<MeleeCorpse*>(Enter(*c, 3).front());
    ASSERT_NE(m, nullptr);
    const auto run = [c](const std::string& logical, std::vector<std::string> args = {}) {
        c->RunLogical(logical, nullptr, Module::RunLogicalFlag::WithPerformance, {}, args);
    };
    // Chase does more than change the tree on a fighting monster: it puts it into Fight as well.
    run("SwitchBt", {"Chase"});
    EXPECT_EQ(m->fightState(), FightState::Fight);
    EXPECT_EQ(m->behaviorCtrl()->currBT()->name(), "Chase");
    run("SwitchBt", {"Idle"});
    EXPECT_EQ(m->behaviorCtrl()->currBT()->name(), "Idle");
    m->transform()->SetPosition({14, 0, 9});
    // Reset moves it back at once; no frame is stepped before the exact comparison.
    run("Reset");
    EXPECT_EQ(m->transform()->position(), (engine::Vector3{10, 0, 5}));
    EXPECT_TRUE(c->TryPredicate("Dead", {}, {}) == false);
    // Puts the monster under cut-scene protection, which the Dead logical has to get past.
    m->AddStation(MonsterStation::TimeLine);
    run("Dead");
    EXPECT_FALSE(m->isAlive()) << "the cut-scene no longer protects it";
    EXPECT_TRUE(c->TryPredicate("Dead", {}, {}));
    const engine::Ref<Monster> gone(m);
    run("Destroy");
    Steps(1);
    EXPECT_FALSE(gone);
    run("Reset");  // no monster: nothing
}

// The counterpart to Chase on the melee corpse: Fleer derives from Monster directly and has no
// fight side, so the tree changes while the fight state stays Normal.
TEST_F(MonsterCreatorTest, ChaseOnAFleeingMonsterOnlySwitchesTheTree) {
    MonsterCreator* c = Spawner(309, 3, 5);
    Fleer* m = MakeMonster<Fleer>({10, 0, 5});
    m->Born();
    // Handed to the spawner directly, bypassing the load, because no prefab exists for this test
    // class.
    c->monster = m;
    Steps(1);
    c->RunLogical("SwitchBt", nullptr, Module::RunLogicalFlag::WithPerformance, {}, {"Chase"});
    EXPECT_EQ(m->behaviorCtrl()->currBT()->name(), "Chase");
    EXPECT_EQ(m->fightState(), FightState::Normal);
}

TEST_F(MonsterCreatorTest, PredicatesCompareWithoutCaseAndLeaveTheListsAlone) {
    MonsterCreator* c = Spawner(310, 3, 5);
    std::vector<std::string> send{"Paraller"}, wanted{"paraller"};
    EXPECT_TRUE(c->TryPredicate("AddStation", send, wanted));
    // The comparison must not lower the case in the caller's own list.
    EXPECT_EQ(send.front(), "Paraller");
    EXPECT_TRUE(c->TryPredicate("RemoveStation", {"A", "b"}, {"a", "B"}));
    // Order and length count: the lists are compared place by place, so the same names swapped do
    // not match, nor does a shorter list.
    EXPECT_FALSE(c->TryPredicate("AddStation", {"a", "b"}, {"b", "a"}));
    EXPECT_FALSE(c->TryPredicate("AddStation", {"a"}, {"a", "b"}));
    EXPECT_TRUE(c->TryPredicate("None", {}, {}));
    EXPECT_FALSE(c->TryPredicate("Dead", {}, {})) << "no monster";
    EXPECT_FALSE(c->TryPredicate("Interactive", {}, {}));
}

// The first half follows the written entry through a monster's life, from 0_0 before the load to
// 4_2 for a corpse. The second half writes such entries and checks what a new spawner makes of
// them.
TEST_F(MonsterCreatorTest, TheEntryIsWrittenAndRestoredByItsFirstNumber) {
    MonsterCreator* c = Spawner(311, 3, 5);
    EXPECT_EQ(c->GetWriteDate(), "0_0");
    Monster* m = Enter(*c, 3).front();
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(c->GetWriteDate(), "2_2");
    c->loadHide = true;
    // The second number follows loadHide at the moment of writing, even though the monster is
    // already loaded and shown.
    EXPECT_EQ(c->GetWriteDate(), "2_1");
    c->loadHide = false;
    Part<BodyPart>(*dynamic_cast<AttackMonster*>(m))->OnHurt(nullptr, Hit(500));
    EXPECT_EQ(c->GetWriteDate(), "3_2");
    // Set between the killing hit and the end of the dying, so the corpse is still there when the
    // entry reaches 4.
    m->deadDestroy = false;
    Seconds(2);
    EXPECT_EQ(c->GetWriteDate(), "4_2") << "dead, the corpse still there";

    struct Case {
        const char* entry;  // null: missing
        bool loadHide;
        bool deadDestroy;
        bool present;   // the model exists afterwards
        bool active;    // and is shown
        // Compared only when a model exists; in rows with present false it is a filler.
        I station;      // the monster's station
    };
    // A bare 4 without its second number counts as a missing entry: the monster loads as new,
    // alive and shown. With a missing entry, loadHide decides between shown and hidden.
    const Case cases[] = {
        {"0_0", false, true, false, false, I::UnActive}, {"1_0", false, true, false, false, I::UnActive},
        {"1_1", false, true, true, false, I::OnlyCreat}, {"2_2", false, true, true, true, I::Normal},
        {"3_2", false, true, false, false, I::UnActive}, {"4_2", false, false, true, false, I::OnlyCreat},
        {"4_0", false, true, false, false, I::UnActive}, {nullptr, false, true, true, true, I::Normal},
        {nullptr, true, true, true, false, I::OnlyCreat}, {"4", false, true, true, true, I::Normal},
    };
    std::string shipped = ReadText(std::string(TOMB_SOURCE_DIR) + "/content/Bundles/Monster/MeleeCorpse/MeleeCorpse.prefab");
    const std::string flag = "\"breakPart\": true";
    // The text must be found: a miss gives npos, and replace then throws std::out_of_range.
    // Reformatting this line of the prefab would therefore stop the test.
    shipped.replace(shipped.find(flag), flag.size(), flag + ", \"deadDestroy\": false");
    engine::Assets::RegisterText("Assets/Bundles/Monster/Cat/Cat.prefab", shipped);
    int32_t id = 400;
    for (const Case& k : cases) {
        // A new spawner and id for each row, 401 to 410, so no row meets the monster of another.
        MonsterCreator* r = Spawner(++id, 3, 5);
        r->loadHide = k.loadHide;
        // Written before the node is entered, because the Init state set below makes that entry
        // restore from the save.
        if (k.entry) Module::LocalSave::Write(r->localUid(), k.entry, r->localGroup());
        r->saveStation = SaveStation::Init;
        // The model's own flag decides; the shipped one destroys, so that case loads a copy.
        if (!k.deadDestroy) r->modeName = MonsterModelName::Cat;
        // Node 4 is neither the load nor the unload node, so a model that appears here comes from
        // the restore.
        const auto reports = Enter(*r, 4);
        // A row that restores nothing must report once as well, or the level would wait for an
        // answer.
        ASSERT_EQ(reports.size(), 1u) << (k.entry ? k.entry : "missing");
        Monster* restored = r->GetMonster();
        EXPECT_EQ(restored != nullptr, k.present) << (k.entry ? k.entry : "missing");
        if (restored) {
            EXPECT_EQ(restored->gameObject()->activeSelf(), k.active) << (k.entry ? k.entry : "missing");
            EXPECT_EQ(restored->initStation(), k.station) << (k.entry ? k.entry : "missing");
        }
    }
}

}  // namespace
}  // namespace Game::Testing
