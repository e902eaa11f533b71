// The cut-scene controller base and the menu scene's timeline: the loop of its first section,
// the jump to the intro at 13.3 s and the completion.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Paths.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/prefs/Prefs.h"
#include "engine/timeline/PlayableDirector.h"
#include "framework/core/LocalFileMgr.h"
#include "framework/ui/TimelineController.h"
#include "framework/ui/UIController.h"
#include "framework/ui/UISceneTimeline.h"

namespace Module {
namespace {

using engine::PlayableDirector;

class UISceneTimelineTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("menu_timeline_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir);
        before = engine::Paths::PersistentData();
        engine::Paths::SetPersistentData(dir);
        engine::Prefs::Reset();
        engine::Time::SetFixedDeltaTime(0);
        UIController::Instance().SetCanPhysiceback(true);
    }
    void TearDown() override {
        world.reset();
        engine::Prefs::Reset();
        engine::Paths::SetPersistentData(before);
        std::filesystem::remove_all(dir);
    }

    // The menu scene: a 20 s timeline whose first section ends with the loop marker at 10 s,
    // played on awake; the player model; the controller.
    void Menu() {
        auto asset = std::make_shared<engine::TimelineAsset>("UITimeline");
        asset->SetDuration(20);
        asset->AddTrack("Player", "Animation");
        asset->AddMarker(10, UISceneTimeline::kLoopSignal);
        engine::SceneObject* player = world->CreateObject("Timeline");
        player->SetActive(false);
        director = player->AddComponent<PlayableDirector>();
        director->playableAsset = asset;
        player->SetActive(true);
        model = world->CreateObject("PlayerModel");
        menu = world->CreateObject("UIScene")->AddComponent<UISceneTimeline>();
        menu->playable = director;
        menu->playerModel = model;
        menu->key = "UITimeline";
        menu->startHide = false;  // the menu's scene stays shown from the start
    }
    static bool BackKey() { return UIController::Instance().canPhysiceback(); }
    void Seconds(float s) {
        for (int i = 0; i < static_cast<int>(s / 0.5f + 0.5f); ++i) world->Step(0.5f);
    }

    std::filesystem::path dir, before;
    std::unique_ptr<engine::World> world = std::make_unique<engine::World>();
    PlayableDirector* director = nullptr;
    engine::SceneObject* model = nullptr;
    UISceneTimeline* menu = nullptr;
};

TEST_F(UISceneTimelineTest, LoopsItsFirstSectionUntilTheIntroIsAskedFor) {
    Menu();
    EXPECT_TRUE(menu->loop);
    double latest = 0;
    for (int i = 0; i < 70; ++i) {  // 35 s
        world->Step(0.5f);
        latest = std::max(latest, director->time());
        EXPECT_LT(director->time(), 10.0);  // the frame that reaches the marker goes back to 0
    }
    EXPECT_EQ(latest, 9.5);
    EXPECT_EQ(director->state(), engine::PlayState::Playing);
    EXPECT_TRUE(director->gameObject()->activeSelf());
    EXPECT_TRUE(model->activeSelf());  // before the first game the player model stands there
    EXPECT_TRUE(BackKey());
}

TEST_F(UISceneTimelineTest, PlayJumpsTo13Point3AndCompletesOnce) {
    Menu();
    Seconds(4);
    int finished = 0;
    menu->Play(nullptr, nullptr, [&] { ++finished; }, {});
    EXPECT_FALSE(menu->loop);
    EXPECT_EQ(director->time(), UISceneTimeline::kIntroStart);
    Seconds(6.5f);  // 13.3 -> 19.8
    EXPECT_NEAR(director->time(), 19.8, 1e-6);
    EXPECT_EQ(finished, 0);
    world->Step(0.5f);  // the end: completion
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(director->gameObject()->activeSelf());
    EXPECT_EQ(menu->onFinishEvent, nullptr);
    // Loop mode is left for good: the marker no longer sends it back.
    director->gameObject()->SetActive(true);
    director->Play();
    menu->CheckLoop();
    EXPECT_EQ(director->time(), 0.0);
    Seconds(10.5f);
    EXPECT_GT(director->time(), 10.0);
    Seconds(10);
    EXPECT_EQ(finished, 1) << "a stop outside a play ends nothing";
    // The menu's timeline does not block the back key (the base's Play is not run).
    EXPECT_TRUE(BackKey());
}

TEST_F(UISceneTimelineTest, AJumpPastTheLoopMarkerNeverFiresIt) {
    Menu();
    Seconds(9.5f);
    menu->Play(nullptr, nullptr, nullptr, {});
    Seconds(3);
    EXPECT_NEAR(director->time(), 16.3, 1e-6);
}

TEST_F(UISceneTimelineTest, AfterTheFirstGameTheMenuHasNoPlayerModel) {
    LocalFileMgr::SetInt(UISceneTimeline::kIntroSeenKey, 1);
    Menu();
    world->Step(0.5f);
    EXPECT_FALSE(model->activeSelf());
}

TEST_F(UISceneTimelineTest, TheBaseCollectsOutputsOnceBlocksTheBackKeyAndCompletes) {
    auto asset = std::make_shared<engine::TimelineAsset>("Door");
    asset->SetDuration(1);
    asset->AddTrack("Player", "Animation");
    asset->AddTrack("Door", "Activation");
    engine::SceneObject* player = world->CreateObject("DoorTimeline");
    player->SetActive(false);
    director = player->AddComponent<PlayableDirector>();
    director->playableAsset = asset;
    director->playOnAwake = false;
    player->SetActive(true);
    auto* controller = world->CreateObject("DoorCut")->AddComponent<TimelineController>();
    controller->playable = director;
    EXPECT_TRUE(controller->canPlay());
    EXPECT_EQ(controller->type, 2);
    world->Step(0.5f);
    EXPECT_FALSE(player->activeSelf());  // not prepared at start: hidden

    player->SetActive(true);
    controller->Play(nullptr, nullptr, nullptr, {});
    ASSERT_EQ(controller->bindingDict.size(), 2u);
    EXPECT_EQ(controller->bindingDict.at("Door").outputType, "Activation");
    EXPECT_TRUE(controller->isInit);
    asset->AddTrack("Late", "Animation");
    controller->Play(nullptr, nullptr, nullptr, {});
    EXPECT_EQ(controller->bindingDict.count("Late"), 0u);  // collected once
    EXPECT_FALSE(BackKey());

    int finished = 0;
    controller->onFinishEvent = [&] { ++finished; };
    director->Play();
    world->Step(0.5f);
    world->Step(0.5f);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(BackKey());
    EXPECT_FALSE(player->activeSelf());
    controller->OnComplete();  // a second completion has no callback left to run
    EXPECT_EQ(finished, 1);
}

TEST_F(UISceneTimelineTest, ControllersDestroyedBeforeTheirPlayerStopListening) {
    Menu();
    world->Step(0.5f);
    world->DestroyImmediate(menu->gameObject());
    director->SetTime(9.9);
    world->Step(0.5f);  // passes the loop marker with nobody bound to it
    director->Stop();
    EXPECT_NEAR(director->time(), 0.0, 1e-9);
}

}  // namespace
}  // namespace Module
