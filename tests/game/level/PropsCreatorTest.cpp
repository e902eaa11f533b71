// The prop spawner: node entry by restore stage and saved object state, the saved record's
// text, a pick-up saved in its own frame and retired after a continue, the predicate of its
// senders, and when a save writes.
#include "game/level/PropsCreator.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"
#include "framework/events/EventTools.h"
#include "framework/data/LocalSave.h"
#include "game/level/PropsTestWorld.h"
#include "framework/ui/LookPoint.h"
#include "game/level/TaskNode.h"

namespace Game {
namespace {

using Module::RunLogicalFlag;
using S = PropsStation;
// Runs a command with its performance and records it for the save; one test below leaves out Save
// to see that nothing is written.
constexpr RunLogicalFlag kLive = RunLogicalFlag::WithPerformance | RunLogicalFlag::Save;

class PropsCreatorTest : public Testing::PropsTestWorld {
protected:
    // Enters the node and runs frames until the spawner answered.
    PropsBase* Enter(PropsCreator* creator, int32_t nodeId) {
        TaskNode node;
        node.id = nodeId;
        // The spawner may answer with null, so the answer itself is tracked apart from the prop.
        // The wait stops after ten frames, and a spawner that stays silent then fails the check
        // instead of hanging the test.
        bool answered = false;
        PropsBase* got = nullptr;
        creator->OnNodeEnter(&node, [&](PropsBase* prop) {
            answered = true;
            got = prop;
        });
        for (int i = 0; i < 10 && !answered; ++i) Frame();
        EXPECT_TRUE(answered);
        return got;
    }
    // Reads the text stored under "Props_" and the id, such as "Props_102"; it is empty as long as
    // nothing was saved.
    static std::optional<std::string> Saved(int32_t id) { return Module::LocalSave::Read("Props_" + std::to_string(id)); }
    // A door: locked at start, opened by event 1 (RemoveLock, then On).
    PropsCreator* Door(int32_t id = 102) {
        return Spawner(id, PropsModelName::StoneDoor, [](PropsCreator& c) {
            c.initLogical = {RunLogicalName::Lock, S::Locked | S::Off, {}};
            c.eventRecivers = {{1, 1, {{true, RunLogicalName::RemoveLock, {}}, {true, RunLogicalName::On, {}}}}};
        });
    }
};

// --- node entry ---

enum class Saved { Nothing, Kept, Hidden, Gone };

// One row: a restore stage and a saved object state, with the result expected from one entry. If
// `loaded` is false the test returns early, and `init` and `visible` are not read.
struct EntryCase {
    const char* name;
    SaveStation stage;
    Saved saved;
    bool loaded;    // the prop is in place after the entry
    bool init;      // and initialised
    bool visible;   // and its object active
};

class PropsNodeEntryTest : public PropsCreatorTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(PropsNodeEntryTest, TheRestoreStageAndTheSavedObjectStateDecide) {
    const EntryCase& c = GetParam();
    // Name lookup before :: skips functions, so Saved means the enum here and not the fixture's
    // method of the same name.
    if (c.saved != Saved::Nothing) {
        Module::PropSave record;
        record.lastRunlogicalName = "Off";
        // The record says Off while the spawner is given no flags, so finding Off after the entry
        // shows that the record was used.
        record.saveStation = static_cast<int32_t>(S::Off);
        record.runlogicalArgs = std::vector<std::string>{};
        record.interactiveCount = 0;
        record.initStation = c.saved == Saved::Hidden ? Module::SaveStation::UnActive
                             : c.saved == Saved::Gone ? Module::SaveStation::Unload
                                                      : Module::SaveStation::None;
        Module::LocalSave::Write("Props_101", record.ToJson(), "Props");
    }
    PropsCreator* creator = Spawner(101, PropsModelName::Blood);
    creator->saveStation = c.stage;
    PropsBase* prop = Enter(creator, 1);
    EXPECT_EQ(prop != nullptr, c.loaded);
    EXPECT_EQ(creator->prop() != nullptr, c.loaded);
    if (!prop) return;
    EXPECT_EQ(prop->isInit, c.init);
    EXPECT_EQ(prop->gameObject()->activeSelf(), c.visible);
    if (c.init && c.saved != Saved::Nothing) {
        EXPECT_EQ(prop->station, S::Off) << "the flags come from the record";
    }
    EXPECT_EQ(creator->saveStation, SaveStation::None) << "the stage serves one entry";
}

// In the table Load puts the prop in place without initialising it, Init does both, and an
// unloaded record gives no prop at either stage. A hidden one changes only whether the object is
// active.
INSTANTIATE_TEST_SUITE_P(
    Restore, PropsNodeEntryTest,
    ::testing::Values(EntryCase{"FreshEntry", SaveStation::None, Saved::Nothing, true, true, true},
                      EntryCase{"LoadWithoutSave", SaveStation::Load, Saved::Nothing, true, false, true},
                      EntryCase{"InitWithoutSave", SaveStation::Init, Saved::Nothing, true, true, true},
                      EntryCase{"LoadSaved", SaveStation::Load, Saved::Kept, true, false, true},
                      EntryCase{"LoadSavedHidden", SaveStation::Load, Saved::Hidden, true, false, false},
                      EntryCase{"InitSaved", SaveStation::Init, Saved::Kept, true, true, true},
                      EntryCase{"InitSavedHidden", SaveStation::Init, Saved::Hidden, true, true, false},
                      EntryCase{"InitSavedGone", SaveStation::Init, Saved::Gone, false, false, false},
                      EntryCase{"LoadSavedGone", SaveStation::Load, Saved::Gone, false, false, false}),
    [](const ::testing::TestParamInfo<EntryCase>& info) { return std::string(info.param.name); });

TEST_F(PropsCreatorTest, FreshEntriesLoadInitialiseAndUnloadByNode) {
    PropsCreator* creator = Spawner(101, PropsModelName::Blood, [](PropsCreator& c) {
        c.loadNodeID = 1;
        c.initNodeID = 2;
        c.unloadNodeID = 3;
    });
    PropsBase* prop = Enter(creator, 1);
    ASSERT_TRUE(prop);
    EXPECT_FALSE(prop->isInit);
    EXPECT_TRUE(creator->isCreat);
    // The init node works on the prop that is already there instead of loading a second one.
    EXPECT_EQ(Enter(creator, 2), prop);
    EXPECT_TRUE(prop->isInit);
    // Node 5 is none of the three configured nodes, so the entry leaves the prop as it is.
    EXPECT_EQ(Enter(creator, 5), prop);
    EXPECT_EQ(Enter(creator, 3), nullptr);
    Frame();
    EXPECT_FALSE(creator->prop());
}

TEST_F(PropsCreatorTest, AnInitNodeBeforeTheLoadNodeLogsAndAnswersNull) {
    PropsCreator* creator = Spawner(101, PropsModelName::Blood, [](PropsCreator& c) {
        c.loadNodeID = 2;
        c.initNodeID = 1;
    });
    engine::LogCapture log;
    // Node 1 asks for initialising while the load node 2 has not been entered, so there is no prop
    // to initialise.
    EXPECT_EQ(Enter(creator, 1), nullptr);
    EXPECT_TRUE(log.HasError("101物品未加载"));
}

TEST_F(PropsCreatorTest, ATriggerSpawnerLoadsTheTriggerSizedByItsBounds) {
    PropsCreator* creator = Spawner(104, PropsModelName::MP5, [](PropsCreator& c) {
        c.isTrigger = true;
        c.bounds = engine::Bounds({0, 1, 0}, {4, 2, 2});
    });
    // A trigger spawner gets no entity, even though a model is named.
    EXPECT_EQ(creator->entity, nullptr);
    PropsBase* prop = Loaded(creator);
    ASSERT_TRUE(prop);
    auto* box = prop->gameObject()->GetComponent<engine::BoxCollider>();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->size(), engine::Vector3(4, 2, 2));
    EXPECT_EQ(box->center(), engine::Vector3(0, 1, 0));
}

// --- the record ---

TEST_F(PropsCreatorTest, TheRecordIsWrittenAsItsGoldenText) {
    PropsCreator* door = Door();
    PropsBase* prop = Enter(door, 1);
    ASSERT_TRUE(prop);
    door->RunLogical("RemoveLock", door, kLive, "", {"a"});
    Frame();
    door->Save();
    // The text is compared character by character, so field order and spellings such as
    // "reciverCount" belong to the save format. Taking Locked from Locked | Off leaves Off, which
    // is written as 2.
    EXPECT_EQ(Saved(102), std::optional<std::string>(
                              R"({"lastRunlogicalName":"RemoveLock","saveStation":2,"runlogicalArgs":["a"],"reciverCount":["0"],)"
                              R"("propsData":"0","interactiveCount":0,"initStation":0,"mapIsGet":false})"));
    // Event 1 runs the door's receiver: RemoveLock and then On. The record keeps the last command
    // with its own empty argument list, the flags drop to 0 and the receiver's count goes from 0
    // to 1.
    Module::EventTools::SendEvent(1, "", nullptr);
    Frame();
    door->Save();
    EXPECT_EQ(Saved(102), std::optional<std::string>(
                              R"({"lastRunlogicalName":"On","saveStation":0,"runlogicalArgs":[],"reciverCount":["1"],)"
                              R"("propsData":"-1","interactiveCount":0,"initStation":0,"mapIsGet":true})"));
}

TEST_F(PropsCreatorTest, APickUpSavedInItsOwnFrameIsRetiredAfterAContinue) {
    auto blood = [](PropsCreator& c) {
        // With unloadUnDestroy off, retiring the prop switches its object off, which the record
        // below stores as UnActive.
        c.unloadUnDestroy = false;
        c.matchInfo = {"blood"};
    };
    PropsCreator* creator = Spawner(101, PropsModelName::Blood, blood);
    PropsBase* prop = Enter(creator, 1);
    ASSERT_TRUE(prop);
    ASSERT_TRUE(prop->Interactive());
    prop->DestroyWhileUnActive();
    creator->Save();  // the same frame: the record holds the pick-up
    const auto text = Saved(101);
    ASSERT_TRUE(text);
    const auto record = Module::PropSave::FromJson(*text);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->lastRunlogicalName, std::optional<std::string>("Destroy"));
    EXPECT_EQ(record->interactiveCount, 1);
    // UnActive and not Unload: the continue brings the prop back switched off, where Unload would
    // bring back no prop.
    EXPECT_EQ(record->initStation, Module::SaveStation::UnActive);
    EXPECT_TRUE(record->mapIsGet);

    // The frame lets the stored preferences be written before the process ends.
    Frame();
    Restart();
    GameBoot::RegisterComponents();
    PropEntity::Build();
    PropsCreator* again = Spawner(101, PropsModelName::Blood, blood);
    again->saveStation = SaveStation::Init;
    PropsBase* restored = Enter(again, 1);
    ASSERT_TRUE(restored);
    EXPECT_FALSE(restored->isActive());
    EXPECT_FALSE(restored->gameObject()->activeSelf());
    // matchInfo names a store again, yet a retired prop binds no look points and joins no store,
    // so it cannot be looked at or matched.
    EXPECT_TRUE(restored->lookPoints.empty());
    EXPECT_TRUE(restored->matchObject.empty());
    EXPECT_TRUE(again->isGet());
}

TEST_F(PropsCreatorTest, OnlyUnsavedCommandsWriteNothingAndAResetWritesTheInitialCommand) {
    PropsCreator* door = Door();
    ASSERT_TRUE(Enter(door, 1));
    door->RunLogical("RemoveLock", door, RunLogicalFlag::WithPerformance, "", {});
    Frame();
    door->Save();
    EXPECT_FALSE(Saved(102)) << "no saved command ran";
    door->RunLogical("Off", door, kLive, "", {});
    Frame();
    door->Save();
    ASSERT_TRUE(Saved(102));
    // Reset replaces the recorded Off with the spawner's own initial command, which for this door
    // is Lock.
    door->RunLogical("Reset", door, kLive, "", {});
    Frame();
    door->Save();
    const auto record = Module::PropSave::FromJson(*Saved(102));
    ASSERT_TRUE(record);
    EXPECT_EQ(record->lastRunlogicalName, std::optional<std::string>("Lock")) << "turned back: not left at Off";
}

TEST_F(PropsCreatorTest, ASpawnerWithSavingOffRecordsNothing) {
    PropsCreator* creator = Spawner(101, PropsModelName::Blood, [](PropsCreator& c) { c.save = false; });
    ASSERT_TRUE(Enter(creator, 1));
    // kLive asks for saving, but the spawner's own switch overrules it.
    creator->RunLogical("Hide", creator, kLive, "", {});
    Frame();
    creator->Save();
    EXPECT_FALSE(Saved(101));
}

TEST_F(PropsCreatorTest, NumberedSpawnersAreObjectivesWithTheirPropsHintAnchor) {
    PropsCreator* plain = Spawner(101, PropsModelName::Blood);
    PropsCreator* numbered = Spawner(102, PropsModelName::StoneDoor, [](PropsCreator& c) { c.progress.index = 2; });
    // Only the spawner with a progress index is listed; the plain one leaves its index unset.
    EXPECT_EQ(PropsCreator::ProgressSpawners(), std::vector<IProgressOption*>{numbered});
    (void)plain;
    EXPECT_EQ(numbered->progressKey(), "102");
    EXPECT_TRUE(numbered->progressIsComplete()) << "no running node: not this spawner's init node";
    numbered->transform()->SetPosition({0, 0, 5});
    // Before a prop is loaded the hint sits at the spawner's own position, and afterwards at the
    // prop's first look point.
    EXPECT_EQ(numbered->GetTipsPos(), engine::Vector3(0, 0, 5));
    PropsBase* door = Enter(numbered, 1);
    ASSERT_TRUE(door);
    EXPECT_EQ(numbered->GetTipsPos(), door->lookPoints.front()->transform()->position());
}

// --- senders ---

struct PredicateCase {
    const char* name;
    const char* predicate;
    // What happened, as the sending side words it; predicateArgs is what the sender's record asks
    // for.
    std::vector<std::string> sendArg;
    std::vector<std::string> predicateArgs;
    bool agrees;
};

class PropsPredicateTest : public PropsCreatorTest, public ::testing::WithParamInterface<PredicateCase> {};

// None and Interactive agree whatever the lists hold, and an unknown name disagrees. AddStation
// and RemoveStation compare the lists entry by entry: {"Off"} matches {"off"}, but {"off", "x"}
// has two entries against one and fails. Several flags such as "Locked, Off" form one entry.
TEST_P(PropsPredicateTest, TryPredicateComparesLowerCasedListsOfEqualLength) {
    const PredicateCase& c = GetParam();
    PropsCreator* creator = Spawner(101, PropsModelName::Blood);
    EXPECT_EQ(creator->TryPredicate(c.predicate, c.sendArg, c.predicateArgs), c.agrees);
}

INSTANTIATE_TEST_SUITE_P(
    Senders, PropsPredicateTest,
    ::testing::Values(PredicateCase{"NoneAgrees", "None", {}, {"x"}, true},
                      PredicateCase{"InteractiveAgrees", "Interactive", {"a"}, {}, true},
                      PredicateCase{"AddOffMatchesLowerCase", "AddStation", {"Off"}, {"off"}, true},
                      PredicateCase{"AddLongerListDisagrees", "AddStation", {"Off"}, {"off", "x"}, false},
                      PredicateCase{"RemoveOtherFlagDisagrees", "RemoveStation", {"Locked"}, {"off"}, false},
                      PredicateCase{"RemoveSeveralFlags", "RemoveStation", {"Locked, Off"}, {"locked, off"}, true},
                      PredicateCase{"UnknownDisagrees", "Dead", {}, {}, false}),
    [](const ::testing::TestParamInfo<PredicateCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Game
