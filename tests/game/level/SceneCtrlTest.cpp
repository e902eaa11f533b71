// Scene streaming of a run: the node's scene steps by entry type (NextNode, SkipNode, FromSave),
// loads over scenes already loaded, refused requests, the saved list, the loading screen's step,
// the shared commands, and the fog by mode.
#include "game/level/SceneCtrl.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/render/RenderSettings.h"
#include "framework/audio/AudioPlay.h"
#include "framework/data/LocalSave.h"
#include "framework/data/LocalSaveFile.h"
#include "framework/data/SaveTestFolder.h"
#include "framework/shell/GameScene.h"
#include "framework/ui/Loading.h"
#include "game/GameBoot.h"
#include "game/level/CommonTools.h"
#include "game/level/OcclusionPortalLabel.h"
#include "game/level/SceneLayer.h"
#include "game/level/TaskNode.h"

namespace Game {
namespace {

using Names = std::vector<std::string>;

// Scene streaming is checked by giving SceneCtrl a task node and then running the steps it
// prepares. OnNodeEnter fills loadScene and unloadScene, Run starts a step as the mission chain
// would, and a finished step reports its tag, which the fixture collects in reports. A scene
// enters or leaves currScene at the request, while its objects come and go over the following
// frames. Tests therefore check the list at once but run Frames before they look into the world.
class SceneCtrlTest : public Module::Testing::SaveTestFolder {
protected:
    void SetUp() override {
        SaveTestFolder::SetUp();
        Start();
        // The mission id becomes part of the key in the save file: "SceneLoad" is stored as
        // "17001SceneLoad".
        Module::Testing::TestMissionId() = 17001;
        engine::Assets::SetRoots({TOMB_SOURCE_DIR "/content/Bundles"});
        GameBoot::RegisterComponents();
        // The controller is made last, once the asset roots and component types it loads scenes
        // with are in place.
        ctrl = std::make_unique<SceneCtrl>([this](const std::string& tag) { reports.push_back(tag); });
    }
    void TearDown() override {
        // The controller goes first, while the scene, asset and registry state it works with still
        // exists. The resets after it clear shared state that would otherwise leak into the next
        // test.
        ctrl.reset();
        Module::GameScene::ResetAll();
        Module::Loading::ResetHandlers();
        engine::RenderSettings::Reset();
        OcclusionPortalLabel::Reset();
        engine::ComponentRegistry::Reset();
        engine::Assets::Reset();
        SaveTestFolder::TearDown();
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    // Runs a pending step the way the chain does.
    static void Run(const std::shared_ptr<Module::RunTimeAction>& step) {
        // A failed ASSERT only leaves this helper. The calling test goes on, so a missing step
        // shows up as this failure plus those that follow from it.
        ASSERT_NE(step, nullptr);
        step->BeginAction();
    }
    // Takes the name first for easier reading; SceneSetting itself starts with the runtimeLoad
    // flag.
    static SceneSetting Scene(SceneName name, bool runtimeLoad) { return SceneSetting{runtimeLoad, name}; }

    std::unique_ptr<SceneCtrl> ctrl;
    Names reports;
};

// One way of entering a node, with the scenes that should be listed afterwards and whether an
// unload step should exist.
struct EntryCase {
    const char* name;
    EnterNodeType type;
    const char* saved;  // "SceneLoad" before the entry; null for none
    Names loaded;       // currScene once the steps have run
    bool unloadStep;
};

class SceneCtrlEntryTest : public SceneCtrlTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(SceneCtrlEntryTest, LoadsTheNodesScenesByEntryType) {
    const EntryCase& c = GetParam();
    // The saved list has to be written before the node is entered, as the FromSave case builds its
    // load step from it.
    if (c.saved) Module::LocalSave::Write(SceneCtrl::saveKey, c.saved, SceneCtrl::SaveGroup);
    TaskNode node;
    // One scene is flagged for runtime loading and one is not. NextNode takes only the flagged
    // one, SkipNode takes both, and FromSave ignores this list in favour of the saved one.
    node.nodeSetting.loadScene = {Scene(SceneName::TopOfPyramid, true), Scene(SceneName::MiddleOfPyramid, false)};
    node.nodeSetting.unloadScene = {Scene(SceneName::TrapArea, false)};
    ctrl->OnNodeEnter(&node, c.type);
    // The only scene to unload is not flagged, yet NextNode still prepares a step. The step
    // depends on the list having entries, and the flags are applied when it runs.
    EXPECT_EQ(ctrl->unloadScene != nullptr, c.unloadStep);
    Run(ctrl->loadScene);
    EXPECT_EQ(ctrl->currScene(), c.loaded);  // listed at the request, in order
    Frames(4);
    // The whole list gives a single report, after its last scene, however many scenes it holds.
    EXPECT_EQ(reports, Names{"loadScene"});
    EXPECT_EQ(ctrl->loadScene, nullptr);
    // Every case loads TopOfPyramid, so finding one of its objects proves that the scene really
    // arrived and was not just listed.
    EXPECT_NE(world->Find("TopOfPyramid/Occ/102"), nullptr);
}

// The saved text in the last case has a double underscore. The empty name between the two is
// skipped, so it yields three scenes and not four.
INSTANTIATE_TEST_SUITE_P(
    Cases, SceneCtrlEntryTest,
    ::testing::Values(EntryCase{"NextNodeStreamsOnlyRuntimeScenes", EnterNodeType::NextNode, nullptr, {"TopOfPyramid"}, true},
                      EntryCase{"SkipNodeStreamsEveryScene", EnterNodeType::SkipNode, nullptr, {"TopOfPyramid", "MiddleOfPyramid"}, true},
                      EntryCase{"FromSaveLoadsTheSavedScenesInOrderAndUnloadsNothing", EnterNodeType::FromSave,
                                "TopOfPyramid_TrapArea__DownOfPyramid", {"TopOfPyramid", "TrapArea", "DownOfPyramid"}, false}),
    [](const ::testing::TestParamInfo<EntryCase>& info) { return std::string(info.param.name); });

TEST_F(SceneCtrlTest, ContinuingWithoutASavedListLoadsNothingAndStillReports) {
    TaskNode node;
    ctrl->OnNodeEnter(&node, EnterNodeType::FromSave);
    Run(ctrl->loadScene);
    EXPECT_TRUE(ctrl->currScene().empty());
    // The report comes without a single frame being run. An empty list has to complete by itself,
    // or the chain would wait for a load that never starts.
    EXPECT_EQ(reports, Names{"loadScene"});
}

TEST_F(SceneCtrlTest, AStepOverLoadedScenesCompletesAtOnce) {
    ctrl->LoadScene("TopOfPyramid", nullptr);
    Frames(3);
    TaskNode node;
    node.nodeSetting.loadScene = {Scene(SceneName::TopOfPyramid, true)};
    ctrl->OnNodeEnter(&node, EnterNodeType::SkipNode);
    engine::LogCapture capture;
    // A step filters out scenes that are already loaded, so it finishes at once and logs nothing.
    // A direct LoadScene for the same scene logs an error instead.
    Run(ctrl->loadScene);
    EXPECT_EQ(reports, Names{"loadScene"});
    EXPECT_TRUE(capture.Errors().empty());
    EXPECT_EQ(ctrl->currScene(), Names{"TopOfPyramid"});
}

TEST_F(SceneCtrlTest, ANodeWithoutListsContributesNoSceneStep) {
    TaskNode node;
    ctrl->OnNodeEnter(&node, EnterNodeType::NextNode);
    // Null means that the node has nothing to stream. Callers must check for it before they start
    // a step.
    EXPECT_EQ(ctrl->loadScene, nullptr);
    EXPECT_EQ(ctrl->unloadScene, nullptr);
}

TEST_F(SceneCtrlTest, RefusedRequestsAreLoggedAndStillCount) {
    int done = 0;
    ctrl->LoadScene("TopOfPyramid", [&done] { ++done; });
    Frames(3);
    EXPECT_EQ(done, 1);
    engine::LogCapture capture;
    // A refused request still runs its callback, and does so at once: the count goes from 1 to 2
    // with no frame in between. A caller that counts finished scenes therefore still reaches its
    // total.
    ctrl->LoadScene("TopOfPyramid", [&done] { ++done; });
    EXPECT_EQ(done, 2);
    EXPECT_TRUE(capture.HasError("当前已加载TopOfPyramid场景!!!!!!请确认是否提前加载,此后逻辑不会往下走"));
    ctrl->UnLoadScene("PharaohTomb", [&done] { ++done; });
    EXPECT_EQ(done, 3);
    EXPECT_TRUE(capture.HasError("当前不包含PharaohTomb场景!!!!!!请确认是否已卸载此场景.后续逻辑不会走"));
    // Neither refusal touched the list: no duplicate was added and nothing was taken out.
    EXPECT_EQ(ctrl->currScene(), Names{"TopOfPyramid"});
}

TEST_F(SceneCtrlTest, UnloadingFollowsTheEntryTypeAndTheList) {
    ctrl->LoadScenes(Names{"TopOfPyramid", "TrapArea"}, nullptr);
    Frames(3);
    ASSERT_NE(world->Find("TopOfPyramid"), nullptr);
    TaskNode node;
    // Only TopOfPyramid is flagged, so NextNode unloads it and leaves TrapArea for the SkipNode
    // call further down.
    node.nodeSetting.unloadScene = {Scene(SceneName::TopOfPyramid, true), Scene(SceneName::TrapArea, false)};
    ctrl->OnNodeEnter(&node, EnterNodeType::NextNode);
    Run(ctrl->unloadScene);
    EXPECT_EQ(ctrl->currScene(), Names{"TrapArea"});  // not streamed by NextNode without runtimeLoad
    Frames(3);
    EXPECT_EQ(reports, Names{"unloadScene"});
    EXPECT_EQ(world->Find("TopOfPyramid"), nullptr);
    // SkipNode streams the other one too; one already gone counts at once (logged).
    ctrl->UnLoadScenes(EnterNodeType::SkipNode, node.nodeSetting.unloadScene, [this] { reports.push_back("done"); });
    Frames(3);
    // The callback waits for both entries: TopOfPyramid, already gone, counts straight away, and
    // TrapArea counts once its unload is through.
    EXPECT_EQ(reports.back(), "done");
    EXPECT_TRUE(ctrl->currScene().empty());
}

TEST_F(SceneCtrlTest, SaveWritesTheLoadedScenesInLoadOrder) {
    ctrl->LoadScenes(Names{"TrapArea", "TopOfPyramid"}, nullptr);
    // No frame has run since the request, so scenes that are still loading are saved too.
    ctrl->Save();
    EXPECT_EQ(Module::LocalSave::Read(SceneCtrl::saveKey), "TrapArea_TopOfPyramid");
    // The same value is read back in three ways: by the plain key, by the key with the mission id
    // in the file itself, and through the save group. The group has to contain it for a continue
    // to find it.
    EXPECT_EQ(Module::LocalSaveFile::GetString(Module::LocalSave::savePath, "17001SceneLoad"), "TrapArea_TopOfPyramid");
    EXPECT_EQ(Module::LocalSave::ReadGroup(SceneCtrl::SaveGroup), Names{"TrapArea_TopOfPyramid"});
}

TEST_F(SceneCtrlTest, TheLoadCompleteStepClosesTheLoadingScreenOnce) {
    Names closed;
    Module::Loading::AddCloseCallback([&closed](const std::string& style) { closed.push_back(style); });
    ctrl->StartBattle(EnterNodeType::Restart);
    // The copy keeps the step alive while it runs, because the controller clears its own
    // LoadComplete on completion.
    const auto step = ctrl->LoadComplete;
    Run(step);
    EXPECT_EQ(closed, Names{"uiLoading"});
    EXPECT_EQ(reports, Names{"LoadComplete"});
    EXPECT_EQ(ctrl->LoadComplete, nullptr);
}

TEST_F(SceneCtrlTest, TheSharedCommandsStreamThroughItWhileItExists) {
    EXPECT_TRUE(CommonTools::Commonlogical("LoadScene", {"TopOfPyramid"}));
    EXPECT_EQ(ctrl->currScene(), Names{"TopOfPyramid"});
    // The unload comes before any frame has run, and the list still empties at once.
    EXPECT_TRUE(CommonTools::Commonlogical("UnloadScene", {"TopOfPyramid"}));
    EXPECT_TRUE(ctrl->currScene().empty());
    ctrl.reset();
    engine::LogCapture capture;
    // The command counts as handled even with no controller left, so the logged error is the only
    // sign that nothing was loaded.
    EXPECT_TRUE(CommonTools::Commonlogical("LoadScene", {"TopOfPyramid"}));
    EXPECT_FALSE(capture.Errors().empty());  // no owner any more
}

TEST_F(SceneCtrlTest, ALaterSystemKeepsTheCommandsWhenAnEarlierOneGoes) {
    // The newer controller takes over the shared commands. When the older one is destroyed it must
    // not clear a registration that is no longer its own.
    auto later = std::make_unique<SceneCtrl>([](const std::string&) {});
    ctrl.reset();
    EXPECT_TRUE(CommonTools::Commonlogical("LoadScene", {"TopOfPyramid"}));
    EXPECT_EQ(later->currScene(), Names{"TopOfPyramid"});
}

TEST_F(SceneCtrlTest, TheStreamedGeometryIsStoneAndItsPortalIsLabelled) {
    ctrl->LoadScene("TopOfPyramid", nullptr);
    Frames(3);
    for (const char* path : {"TopOfPyramid/Floor", "TopOfPyramid/WallLeft", "TopOfPyramid/WallRight", "TopOfPyramid/WallBack",
                             "TopOfPyramid/Occ/102", "TopOfPyramid/Occ/209"}) {
        engine::SceneObject* object = world->Find(path);
        ASSERT_NE(object, nullptr) << path;
        const auto* layer = object->GetComponent<SceneLayer>();
        ASSERT_NE(layer, nullptr) << path;
        EXPECT_EQ(layer->hurtMaterial(), Hurtmaterial::Stone);
        // The layer names its own object's transform as the place that was hurt.
        EXPECT_EQ(layer->hurtTransform().Get(), object->transform());
        Module::Damage damage;
        damage.hpDamage = Module::DamageDetail(Module::DamageInfo::Critical, 12.5f);
        // Scenery has no health to lose: the damage comes back unchanged, 12.5 and Critical, and a
        // null attacker is accepted. The cast is needed because the layer was fetched as a pointer
        // to const, while OnHurt is not const.
        const Module::Damage taken = const_cast<SceneLayer*>(layer)->OnHurt(nullptr, damage);
        EXPECT_EQ(taken.hpDamage.damage, 12.5f);
        EXPECT_EQ(taken.hpDamage.info, Module::DamageInfo::Critical);
    }
    // The first level's door portal and the branch room's time door portal.
    ASSERT_EQ(OcclusionPortalLabel::labels().size(), 2u);
    EXPECT_EQ(OcclusionPortalLabel::labels()[1]->key, "209");
    OcclusionPortalLabel* label = OcclusionPortalLabel::labels()[0];
    EXPECT_EQ(label->key, "102");
    ASSERT_TRUE(label->portal);
    // The label points to the portal on its own object, and that portal starts open.
    EXPECT_EQ(label->portal.Get(), world->Find("TopOfPyramid/Occ/102")->GetComponent<engine::OcclusionPortal>());
    EXPECT_TRUE(label->portal->open);
    // The list follows the enabled state: disabling takes the label out (2 to 1) and enabling puts
    // it back. Unloading the scene then empties the list, so no label outlives its object.
    label->SetEnabled(false);
    EXPECT_EQ(OcclusionPortalLabel::labels().size(), 1u);
    label->SetEnabled(true);
    EXPECT_EQ(OcclusionPortalLabel::labels().size(), 2u);
    ctrl->UnLoadScene("TopOfPyramid", nullptr);
    Frames(3);
    EXPECT_TRUE(OcclusionPortalLabel::labels().empty());
}

// A fog mode with the values expected after the node has been entered. Those that the mode does
// not use keep what the test set beforehand.
struct FogCase {
    const char* name;
    FogMode mode;
    float start, end, density;  // expected after the node
};

class SceneCtrlFogTest : public SceneCtrlTest, public ::testing::WithParamInterface<FogCase> {};

TEST_P(SceneCtrlFogTest, SetsTheDistancesInLinearModeAndTheDensityOtherwise) {
    const FogCase& c = GetParam();
    engine::RenderSettings::Fog& fog = engine::RenderSettings::fog();
    // These starting values differ from the node's 10, 80 and 0.05, so an untouched setting can be
    // told from a written one. Linear ends with 10, 80 and the old 0.5; the other modes keep 1 and
    // 2 and take 0.05.
    fog.startDistance = 1;
    fog.endDistance = 2;
    fog.density = 0.5f;
    TaskNode node;
    node.nodeSetting.frog = {true, engine::Color(0.1f, 0.2f, 0.3f, 1.0f), c.mode, 10.0f, 80.0f, 0.05f};
    node.nodeSetting.bgm = "bgm_battle";
    // The music queue is shared state and may already hold entries, so the test compares against
    // its size before the node.
    const size_t played = Module::AudioPlay::musicQueue().size();
    ctrl->OnNodeEnter(&node, EnterNodeType::NextNode);
    EXPECT_TRUE(fog.enabled);
    EXPECT_EQ(fog.color, engine::Color(0.1f, 0.2f, 0.3f, 1.0f));
    // The modes are compared by number, so their values have to agree and not just their names.
    EXPECT_EQ(static_cast<int>(fog.mode), static_cast<int>(c.mode));
    EXPECT_EQ(fog.startDistance, c.start);
    EXPECT_EQ(fog.endDistance, c.end);
    EXPECT_EQ(fog.density, c.density);
    EXPECT_EQ(Module::AudioPlay::musicQueue().back(), "bgm_battle");
    node.nodeSetting.frog.fog = false;
    // With an empty music name the second entry adds nothing to the queue, which stays one longer
    // than at the start.
    node.nodeSetting.bgm.clear();
    ctrl->OnNodeEnter(&node, EnterNodeType::NextNode);
    EXPECT_FALSE(fog.enabled);
    EXPECT_EQ(Module::AudioPlay::musicQueue().size(), played + 1);  // no music: the last one plays on
}

INSTANTIATE_TEST_SUITE_P(Modes, SceneCtrlFogTest,
                         ::testing::Values(FogCase{"Linear", FogMode::Linear, 10.0f, 80.0f, 0.5f},
                                           FogCase{"Exponential", FogMode::Exponential, 1.0f, 2.0f, 0.05f},
                                           FogCase{"ExponentialSquared", FogMode::ExponentialSquared, 1.0f, 2.0f, 0.05f}),
                         [](const ::testing::TestParamInfo<FogCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Game
