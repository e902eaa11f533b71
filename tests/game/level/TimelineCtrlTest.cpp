// The cut-scene battle system: the lookup table by monster model and difficulty, one model per
// address loaded once and kept hidden under the run's timeline root, lookups made before the
// configuration, requests joining a load, a model that does not load, the story registry, and the
// first level's cut-scenes in a run.
#include "game/level/TimelineCtrl.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "LevelRunWorld.h"
#include "engine/timeline/TimelineComponents.h"
#include "framework/assets/AssetLoad.h"
#include "framework/assets/ObjectPool.h"
#include "framework/time/Async.h"
#include "game/level/BattleController.h"
#include "game/level/CutSceneComponents.h"
#include "game/level/AssExcuteTimeline.h"
#include "game/level/GunShiTimeline.h"
#include "game/level/PlayerTimeline.h"
#include "game/level/StoryTimeline.h"
#include "game/level/SuXingTimeline.h"

namespace Game {
namespace {

// Rows that name Other.prefab are traps: no lookup in these tests expects "Other", so that answer
// means the wrong row was chosen, such as the second Corpse row instead of the first. Mummy shares
// Kill.prefab with Corpse to test sharing by address, and its empty cells stand for scenes that do
// not exist. The end list has no row for Nightmare.
constexpr const char* kConfig = R"({
  "assMonsterConfigs": [
    {"monster": "Corpse", "killTimeline": "Timeline/Kill.prefab", "noKillTimeline": "Timeline/NoKill.prefab",
     "killAndAbsorb": "Timeline/Absorb.prefab"},
    {"monster": "Corpse", "killTimeline": "Timeline/Other.prefab", "noKillTimeline": "Timeline/Other.prefab",
     "killAndAbsorb": "Timeline/Other.prefab"},
    {"monster": "Mummy", "killTimeline": "Timeline/Kill.prefab", "noKillTimeline": "", "killAndAbsorb": ""}],
  "excuteMonsterConfigs": [{"monster": "Corpse", "timeline": "Timeline/Excute.prefab"},
                           {"monster": "Corpse", "timeline": "Timeline/Other.prefab"}],
  "getoutConfigs": [{"monster": "Corpse", "timeline": "Timeline/GetOut.prefab"}],
  "deathConfigs": [{"monster": "Mummy", "someSkill": false, "skillName": "", "timeline": "Timeline/Other.prefab"},
                   {"monster": "Corpse", "someSkill": true, "skillName": "Embrace", "timeline": "Timeline/Death.prefab"},
                   {"monster": "Corpse", "someSkill": false, "skillName": "", "timeline": "Timeline/Other.prefab"}],
  "monsterShowConfigs": [{"monster": "Corpse", "timeline": "Timeline/Show.prefab"}],
  "endAnimConfig": [{"difficulte": 0, "timeline": "Timeline/EndNormal.prefab"}, {"difficulte": 1, "timeline": "Timeline/EndHard.prefab"}]
})";

// Gives each test a fresh world, a run object with a timeline root, and a configuration and
// prefabs registered as text. Loads finish only as frames are stepped, so a test can look at the
// state before, during and after a load.
class TimelineCtrlTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Time::SetFixedDeltaTime(0);
        engine::RegisterTimelineComponents();
        RegisterCutSceneComponents();
        world = std::make_unique<engine::World>();
        BattleController::Instance();  // the run controller, which finds the timeline root
        engine::SceneObject* run = world->CreateObject("BattleController");
        // The root has to be a child of the BattleController object, since models are expected
        // under it once loaded.
        timelineRoot = world->CreateObject("TimelineRoot", run->transform())->transform();
        // The rows hold addresses such as Timeline/Kill.prefab, while assets are registered under
        // the full path with Assets/Bundles/ in front.
        engine::Assets::RegisterText("Assets/Bundles/Timeline/PlayerTimelineConfig.asset", kConfig);
        engine::Assets::RegisterText("Assets/Bundles/Timeline/Cut.playable",
                                     R"({"duration": 2, "tracks": [{"name": "PlayerAnim", "type": "Animation"}],
                                         "markers": [{"time": 2, "signal": "OnComplete"}]})");
        // One prefab for each address in kConfig. A name missing here would make its lookup answer
        // "none", like a failed load.
        for (const char* name : {"Kill", "NoKill", "Absorb", "Other", "Excute", "GetOut", "Death", "Show", "EndNormal", "EndHard"})
            engine::Assets::RegisterText(std::string("Assets/Bundles/Timeline/") + name + ".prefab", Prefab(name));
    }
    // The system goes first, while the world and its timeline root still exist, and the shared
    // asset and time state goes last. Resetting ctrl again is harmless for the test that has
    // already dropped it.
    void TearDown() override {
        ctrl.reset();
        world.reset();
        // Asking HasInstance first keeps the teardown from calling Instance when there is no
        // controller to dispose of.
        if (BattleController::HasInstance()) BattleController::Instance().Dispose();
        Module::Async::Reset();
        Module::ObjectPool::Reset();
        Module::AssetLoad::Reset();
        engine::Assets::Reset();
        engine::ComponentRegistry::Reset();
        engine::Time::Reset();
    }

    // The object is named after its file, which is how Answer can tell the models apart: the
    // prefab at Timeline/Kill.prefab answers as "Kill". All of them share one playable, as only
    // their identity matters here.
    static std::string Prefab(const std::string& name) {
        return R"({"name": ")" + name + R"(", "components": [
            {"type": "PlayableDirector", "fields": {"playableAsset": "Timeline/Cut.playable", "playOnAwake": false}},
            {"type": "AssExcuteTimeline", "fields": {"type": "Ass", "playable": {"ref": "."}}}]})";
    }

    // Prepares the system and lets the configuration load.
    void Prepared() {
        ctrl->BattlePrepare(EnterNodeType::Restart);
        Frames(2);
        // ASSERT macros return from the enclosing function, so this helper has to return void, and
        // a failure ends the helper rather than the calling test.
        ASSERT_TRUE(ctrl->configLoaded());
        ASSERT_NE(ctrl->timelineConfig, nullptr);
    }
    // Steps n frames of a thirtieth of a second; pending loads and their callbacks advance only
    // here.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world->Step(1.0f / 30.0f);
    }
    // A callback writing the answer's object name ("none" for null) into `answers`.
    TimelineCtrl::Callback Answer() {
        // The callback holds the fixture's pointer, so it may run at any time until the fixture is
        // destroyed, even after ctrl is gone.
        return [this](Module::TimelineController* t) { answers.push_back(t ? t->gameObject()->name() : "none"); };
    }

    std::unique_ptr<engine::World> world;
    // Owned by the world, so it is not valid after the world is reset.
    engine::Transform* timelineRoot = nullptr;
    // Built with the fixture, before SetUp creates the world and registers the configuration, so
    // the constructor cannot rely on either.
    std::unique_ptr<TimelineCtrl> ctrl = std::make_unique<TimelineCtrl>();
    std::vector<std::string> answers;
};

// ---- the lookup table ----

enum class Lookup { Ass, Excute, GetOut, Death, Show, End };

// One row of the lookup table test. The two flags count for Ass alone, the difficulty for End
// alone, and End ignores the model; the other lookups leave those fields at filler values.
struct LookupCase {
    const char* name;
    Lookup lookup;
    const char* model;
    bool isKill;
    bool absorb;
    GameDifficulte difficulty;
    const char* expected;  // the answer's object name, "none" for null
};

// The fixture is set up anew for each row, so no model is already loaded from an earlier row and
// the check that a load answers later holds for each of them.
class TimelineLookupTest : public TimelineCtrlTest, public ::testing::WithParamInterface<LookupCase> {};

TEST_P(TimelineLookupTest, AnswersTheRowOfTheModel) {
    Prepared();
    const LookupCase& c = GetParam();
    TimelineCtrl::Callback answer = Answer();
    switch (c.lookup) {
        // The call takes absorb before isKill, the reverse of the fields in LookupCase. Both are
        // bool, so a swap would still compile.
        case Lookup::Ass: ctrl->GetAssTimeline(c.model, c.absorb, c.isKill, answer); break;
        case Lookup::Excute: ctrl->GetExcuteTimeline(c.model, answer); break;
        case Lookup::GetOut: ctrl->GetGetoutTimeline(c.model, answer); break;
        case Lookup::Death: ctrl->GetDeathTimeline(c.model, answer); break;
        case Lookup::Show: ctrl->GetMonsterShowTimeline(c.model, answer); break;
        case Lookup::End: ctrl->GetEndTimeline(c.difficulty, answer); break;
    }
    // A missing row or an empty cell needs no load, so the answer must be there before any frame
    // is stepped. Returning here also keeps the check for a late answer from applying.
    if (std::string(c.expected) == "none") {
        EXPECT_EQ(answers, std::vector<std::string>{"none"}) << "none is answered at once";
        return;
    }
    EXPECT_TRUE(answers.empty()) << "a model to load answers later";
    Frames(2);
    EXPECT_EQ(answers, std::vector<std::string>{c.expected});
}

constexpr GameDifficulte N = GameDifficulte::Normal;

// Most rows pin a choice between candidates. With isKill false and absorb true the answer is
// NoKill, so absorbing gloves count only for a kill. The Corpse death row is marked for the skill
// Embrace, yet it is found with no skill given, because the first row of the model wins. The case
// names become part of the test names, so they must be unique and hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Rows, TimelineLookupTest,
    ::testing::Values(LookupCase{"AKillingStealthKill", Lookup::Ass, "Corpse", true, false, N, "Kill"},
                      LookupCase{"AStealthKillThatDoesNotKillWhateverTheGloves", Lookup::Ass, "Corpse", false, true, N, "NoKill"},
                      LookupCase{"AKillingStealthKillWithAbsorbingGloves", Lookup::Ass, "Corpse", true, true, N, "Absorb"},
                      LookupCase{"AnEmptyCellIsNone", Lookup::Ass, "Mummy", false, false, N, "none"},
                      LookupCase{"AnUnknownModelIsNone", Lookup::Ass, "Gnolls", true, false, N, "none"},
                      LookupCase{"TheFirstExecutionRowOfTheModel", Lookup::Excute, "Corpse", false, false, N, "Excute"},
                      LookupCase{"TheGetOutRow", Lookup::GetOut, "Corpse", false, false, N, "GetOut"},
                      LookupCase{"TheDeathRowByTheModelAlone", Lookup::Death, "Corpse", false, false, N, "Death"},
                      LookupCase{"TheAppearanceRow", Lookup::Show, "Corpse", false, false, N, "Show"},
                      LookupCase{"TheNoShowOfAnotherModel", Lookup::Show, "Mummy", false, false, N, "none"},
                      LookupCase{"TheEndOfHard", Lookup::End, "", false, false, GameDifficulte::Hard, "EndHard"},
                      LookupCase{"NoEndForNightmare", Lookup::End, "", false, false, GameDifficulte::Nightmare, "none"}),
    [](const ::testing::TestParamInfo<LookupCase>& info) { return std::string(info.param.name); });

// ---- loading ----

TEST_F(TimelineCtrlTest, AModelIsLoadedOnceHiddenUnderTheTimelineRootAndKept) {
    Prepared();
    ctrl->GetExcuteTimeline("Corpse", Answer());
    Frames(2);
    ASSERT_EQ(answers, std::vector<std::string>{"Excute"});
    // Fatal on failure, since GetChild(0) below needs the child to exist.
    ASSERT_EQ(timelineRoot->childCount(), 1);
    engine::SceneObject* model = timelineRoot->GetChild(0)->gameObject();
    EXPECT_FALSE(model->activeSelf());
    // The prefab lists an AssExcuteTimeline, which is found here through PlayerTimeline.
    auto* loaded = model->GetComponent<PlayerTimeline>();
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->address, "Timeline/Excute.prefab");
    EXPECT_EQ(loaded->label(), "Timeline/Excute.prefab");
    // The table is keyed by address and not by monster model, which lets different rows share an
    // entry.
    EXPECT_EQ(ctrl->timelineDic.at("Timeline/Excute.prefab").Get(), loaded);

    // A second monster of the same model: the same player, at once, nothing loaded again.
    Module::TimelineController* second = nullptr;
    // The pointer is compared with no frame in between, so the callback has to run inside this
    // call.
    ctrl->GetExcuteTimeline("Corpse", [&second](Module::TimelineController* t) { second = t; });
    EXPECT_EQ(second, loaded);
    // Gives a mistaken second load time to show up as another child.
    Frames(2);
    EXPECT_EQ(timelineRoot->childCount(), 1);
}

TEST_F(TimelineCtrlTest, RowsNamingOneAddressShareOneModel) {
    Prepared();
    ctrl->GetAssTimeline("Mummy", false, true, Answer());  // Kill
    Frames(2);
    // No frame follows this call, so the second "Kill" can only come from the model that the Mummy
    // row loaded.
    ctrl->GetAssTimeline("Corpse", false, true, Answer());  // Kill again, by another row
    EXPECT_EQ(answers, (std::vector<std::string>{"Kill", "Kill"}));
    EXPECT_EQ(timelineRoot->childCount(), 1);
}

TEST_F(TimelineCtrlTest, ALookupBeforeTheConfigurationWaitsForIt) {
    ctrl->BattlePrepare(EnterNodeType::Restart);
    EXPECT_FALSE(ctrl->configLoaded()) << "the phase does not wait";
    // Both lookups are held back, as there are no rows to search yet. Gnolls has no row, so its
    // answer comes as soon as the configuration does.
    ctrl->GetAssTimeline("Gnolls", false, true, Answer());
    ctrl->GetMonsterShowTimeline("Corpse", Answer());
    EXPECT_TRUE(answers.empty());
    Frames(1);  // the configuration: the unknown model answers none at once, the other loads
    EXPECT_EQ(answers, std::vector<std::string>{"none"});
    // The load of Show could start only once its address was known, so it needs frames of its own
    // after the configuration's.
    Frames(2);
    EXPECT_EQ(answers, (std::vector<std::string>{"none", "Show"}));
}

TEST_F(TimelineCtrlTest, ALookupWithoutThePreparePhaseStartsTheLoad) {
    // BattlePrepare is never called, so the lookup itself has to start the configuration load. The
    // three frames cover that load and then the model's.
    ctrl->GetEndTimeline(GameDifficulte::Normal, Answer());
    Frames(3);
    EXPECT_EQ(answers, std::vector<std::string>{"EndNormal"});
}

TEST_F(TimelineCtrlTest, TwoRequestsDuringOneLoadShareItAndAreAnsweredInOrder) {
    Prepared();
    std::vector<Module::TimelineController*> got;
    ctrl->GetExcuteTimeline("Corpse", [&got, this](Module::TimelineController* t) {
        got.push_back(t);
        answers.push_back("first");
    });
    // Made with no frame after the first request, so the load is still open. This callback has to
    // be queued behind the first one rather than start a second load.
    ctrl->GetExcuteTimeline("Corpse", [&got, this](Module::TimelineController* t) {
        got.push_back(t);
        answers.push_back("second");
    });
    Frames(3);
    EXPECT_EQ(answers, (std::vector<std::string>{"first", "second"}));
    ASSERT_EQ(got.size(), 2u);
    // Without this check two null answers would pass the comparison below.
    EXPECT_NE(got[0], nullptr);
    EXPECT_EQ(got[0], got[1]);
    EXPECT_EQ(timelineRoot->childCount(), 1);
}

TEST_F(TimelineCtrlTest, AModelThatDoesNotLoadAnswersNoneAndIsNotKept) {
    // The row still names the address, so the failure comes from the load and not from the lookup.
    engine::Assets::Unregister("Assets/Bundles/Timeline/GetOut.prefab");
    Prepared();
    ctrl->GetGetoutTimeline("Corpse", Answer());
    // The second request joins the failing load, and it must be answered as well instead of
    // waiting forever.
    ctrl->GetGetoutTimeline("Corpse", Answer());
    Frames(3);
    EXPECT_EQ(answers, (std::vector<std::string>{"none", "none"}));
    // A failed address leaves no entry behind, so the table holds no null player for it.
    EXPECT_EQ(ctrl->timelineDic.count("Timeline/GetOut.prefab"), 0u);
}

TEST_F(TimelineCtrlTest, WithoutAConfigurationEveryLookupAnswersNone) {
    // Has to be set before BattlePrepare, which starts the load from this path.
    ctrl->configPath = "Timeline/NoSuchConfig.asset";
    ctrl->BattlePrepare(EnterNodeType::Restart);
    ctrl->GetExcuteTimeline("Corpse", Answer());
    Frames(2);
    // configLoaded means that the attempt has ended, not that it succeeded; after a failure it is
    // true while timelineConfig stays null. Lookups that were waiting are then answered with null.
    EXPECT_TRUE(ctrl->configLoaded());
    EXPECT_EQ(ctrl->timelineConfig, nullptr);
    EXPECT_EQ(answers, std::vector<std::string>{"none"});
}

TEST_F(TimelineCtrlTest, ASystemGoneBeforeItsLoadsEndHearsNothing) {
    Prepared();
    ctrl->GetExcuteTimeline("Corpse", Answer());
    // The system is destroyed while the load is pending. The callback would write to the fixture,
    // which is still alive, so a late answer would show up as an entry in answers.
    ctrl.reset();
    Frames(3);
    EXPECT_TRUE(answers.empty());
}

// ---- the story registry ----

TEST_F(TimelineCtrlTest, TheStoryRegistryRefusesASecondRegistrationOfAKey) {
    auto* first = world->CreateObject("First")->AddComponent<Module::TimelineController>();
    auto* second = world->CreateObject("Second")->AddComponent<Module::TimelineController>();
    EXPECT_TRUE(ctrl->AddStoryTimeline("tomb_intro", first));
    // A refused registration changes nothing: the key keeps its first controller, and the caller
    // learns of it only from the returned false.
    EXPECT_FALSE(ctrl->AddStoryTimeline("tomb_intro", second));
    EXPECT_EQ(ctrl->GetStoryTimeline("tomb_intro"), first) << "the first one plays";
    EXPECT_EQ(ctrl->GetStoryTimeline("SuXing"), nullptr);
    ctrl->RemoveStoryTimeline("tomb_intro");
    // Removing a key that is no longer there does nothing. After that the key is free, and the
    // second controller is accepted.
    ctrl->RemoveStoryTimeline("tomb_intro");
    EXPECT_EQ(ctrl->GetStoryTimeline("tomb_intro"), nullptr);
    EXPECT_TRUE(ctrl->AddStoryTimeline("tomb_intro", second));
}

// ---- the configuration file ----

TEST(PlayerTimelineConfig, ReadsItsListsAndRefusesMistakes) {
    std::string error;
    const auto config = PlayerTimelineConfig::Read("c", kConfig, error);
    ASSERT_NE(config, nullptr) << error;
    EXPECT_EQ(config->assMonsterConfigs.size(), 3u);
    // Row 1 is the Corpse row, which shows that the rows keep the order of the file. First-match
    // lookups depend on that order.
    EXPECT_EQ(config->deathConfigs[1].skillName, "Embrace");
    EXPECT_TRUE(config->deathConfigs[1].someSkill);
    EXPECT_EQ(config->endAnimConfig[1].difficulte, GameDifficulte::Hard);
    // In turn: a root that is not an object, text that is not JSON, a misspelt list name, an
    // object in place of a list, a number for a string, a number for a bool, a difficulty out of
    // range and a misspelt field. Unknown keys are refused rather than ignored, so a typing
    // mistake cannot silently drop a row.
    for (const char* bad : {"[]", "not json", R"({"assMonsterConfig": []})", R"({"getoutConfigs": {}})",
                            R"({"getoutConfigs": [{"monster": 3}]})", R"({"deathConfigs": [{"someSkill": 1}]})",
                            R"({"endAnimConfig": [{"difficulte": 3}]})", R"({"excuteMonsterConfigs": [{"timline": ""}]})"}) {
        // Cleared for each input, so a message left by the one before cannot satisfy the check.
        error.clear();
        EXPECT_EQ(PlayerTimelineConfig::Read("c", bad, error), nullptr) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
}

TEST(PlayerTimelineConfig, TheShippedConfigurationNamesModelsThatExist) {
    // Drops texts registered by other tests, so that the configuration and models are looked up
    // under the content folder set next.
    engine::Assets::Reset();
    engine::Assets::SetRoots({TOMB_SOURCE_DIR "/content/Bundles"});
    const auto config = engine::Assets::Load<PlayerTimelineConfig>("Assets/Bundles/Timeline/PlayerTimelineConfig.asset");
    ASSERT_NE(config, nullptr);
    std::vector<std::string> addresses;
    // Cells are not filtered, so an empty one would be tested as a path too. Shipped rows are
    // therefore held to a stricter rule than the rows of kConfig, where an empty cell is a valid
    // "none".
    for (const auto& row : config->assMonsterConfigs)
        for (const std::string& a : {row.killTimeline, row.noKillTimeline, row.killAndAbsorb}) addresses.push_back(a);
    for (const auto& row : config->excuteMonsterConfigs) addresses.push_back(row.timeline);
    for (const auto& row : config->getoutConfigs) addresses.push_back(row.timeline);
    for (const auto& row : config->deathConfigs) addresses.push_back(row.timeline);
    for (const auto& row : config->monsterShowConfigs) addresses.push_back(row.timeline);
    for (const auto& row : config->endAnimConfig) addresses.push_back(row.timeline);
    EXPECT_EQ(config->endAnimConfig.size(), 3u) << "one end scene per difficulty";
    for (const std::string& a : addresses) EXPECT_TRUE(engine::Assets::Exists("Assets/Bundles/" + a)) << a;
    engine::Assets::Reset();
}

}  // namespace
}  // namespace Game

// ---- the first level ----

namespace Game::Testing {
namespace {

using FirstLevelCutScenesTest = LevelRunWorld;

// Plays the real start of mission 17001 instead of the hand-made fixture above, so the stage's own
// objects register the stories and the models come from the mission's content.
TEST_F(FirstLevelCutScenesTest, TheRunRegistersTheStageStoriesAndLoadsTheMonsterScenes) {
    Booted();
    BattleController& run = BattleController::Instance();
    run.EnterBattle(Mission::Find(17001), EnterNodeType::Restart);
    // The procedure may not exist yet in the first frames, hence the null test before its flag is
    // read.
    ASSERT_TRUE(RunUntil([this] { return procedure() && procedure()->isStartFight; }));
    TimelineCtrl* ctrl = BattleController::GetCtrl<TimelineCtrl>();
    ASSERT_NE(ctrl, nullptr);
    // The configuration and the stage stories become ready separately, so both are awaited before
    // either is checked.
    ASSERT_TRUE(RunUntil([ctrl] { return ctrl->configLoaded() && ctrl->GetStoryTimeline("GunShi"); }));
    EXPECT_NE(dynamic_cast<SuXingTimeline*>(ctrl->GetStoryTimeline("SuXing")), nullptr);
    EXPECT_NE(dynamic_cast<StoryTimeline*>(ctrl->GetStoryTimeline("tomb_intro")), nullptr);
    EXPECT_NE(dynamic_cast<GunShiTimeline*>(ctrl->GetStoryTimeline("GunShi")), nullptr);
    EXPECT_FALSE(ctrl->GetStoryTimeline("SuXing")->gameObject()->activeSelf()) << "hidden until played";

    Module::TimelineController* got = nullptr;
    // Kept apart from got because null is a possible answer: waiting for a non-null pointer would
    // hide a failed load behind a timeout.
    bool answered = false;
    ctrl->GetDeathTimeline("MeleeCorpse", [&](Module::TimelineController* t) {
        got = t;
        answered = true;
    });
    ASSERT_TRUE(RunUntil([&answered] { return answered; }));
    // The cast also gives null for a null answer, so the assertion below covers both a failed load
    // and a model of the wrong type.
    auto* death = dynamic_cast<AssExcuteTimeline*>(got);
    ASSERT_NE(death, nullptr);
    EXPECT_EQ(death->timeLineType(), TimeLineType::KillPlayer);
    // The player has to drive the director on its own object.
    EXPECT_EQ(death->playable->gameObject(), death->gameObject());
    EXPECT_EQ(death->transform()->parent(), run.timelineRoot());
}

}  // namespace
}  // namespace Game::Testing
