// The player cut-scenes over a player built in code, a camera rig and the black overlay: the
// covered start on real time (also with the game clock paused), each kind's steps and bindings,
// a replay with a new callback, the pistol scene's merchant and gate, the rolling-stone scene's
// markers and a cut-scene destroyed mid-play.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioListener.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/assets/IConfig.h"
#include "framework/audio/AudioPlay.h"
#include "framework/time/TimeHelper.h"
#include "framework/ui/UIController.h"
#include "game/level/AssExcuteTimeline.h"
#include "game/level/BlackMaskChange.h"
#include "game/level/CommonTools.h"
#include "game/level/EndTimeline.h"
#include "game/level/EnterBattleTimeline.h"
#include "game/level/GunShiTimeline.h"
#include "game/level/ShouQiangTimeline.h"
#include "game/level/StoryTimeline.h"
#include "game/level/SuXingTimeline.h"
#include "game/monsters/Monster.h"
#include "game/monsters/MonsterKinds.h"
#include "game/player/GameWeaponManager.h"
#include "game/player/PlayerWorld.h"
#include "game/player/WeaponEntity.h"
#include "game/player/WeaponManager.h"
#include "game/progression/Jessica.h"

namespace Game::Testing {
namespace {

using engine::PlayState;

// Plays each kind of cut-scene on a timeline built in code and checks what is bound, shown or
// hidden at every stage. CutSceneWorld sets up the entry object, the black overlay, the main
// camera and a player with a body; Cut makes a scene on a fresh director, Play starts it, and
// Steps or Seconds move time on. A covered scene waits 0.3 s under the overlay before its director
// plays, which is why many tests step 0.4 s first. Scenes that also end covered need that wait
// again before their callback runs.
class EntryStandIn final : public engine::Behaviour, public Module::IConfig {
public:
    std::shared_ptr<Module::Config> config() const override { return nullptr; }
};

class CutSceneWorld : public PlayerWorld {
public:
    void SetUp() override {
        PlayerWorld::SetUp();
        // Switched on explicitly, so that a later false can come from the cut-scene alone.
        Module::UIController::Instance().SetCanPhysiceback(true);
        engine::SceneObject* entry = world->CreateObject(BlackMaskChange::EntryObject);
        entry->AddComponent<EntryStandIn>();
        listener = world->CreateObject("Audio", entry->transform())->AddComponent<engine::AudioListener>();
        // Starts off, so the entrance test can see the scene switch it on and off again.
        listener->SetEnabled(false);
        engine::SceneObject* holder = world->CreateObject("BlackMaskChange");
        auto* image = holder->AddComponent<engine::Image>();
        auto* text = world->CreateObject("Text", holder->transform())->AddComponent<engine::Text>();
        overlay = holder->AddComponent<BlackMaskChange>();
        overlay->maskImage = engine::Ref<engine::Image>(image);
        overlay->text = engine::Ref<engine::Text>(text);
        engine::SceneObject* main = world->CreateObject("MainCamera");
        mainCamera = main->AddComponent<engine::Camera>();
        main->AddComponent<CameraCtrl>();
        MakePlayer();
        engine::SceneObject* bodyObject = world->CreateObject("Body", player->gameObject()->transform());
        body = bodyObject->AddComponent<engine::Animator>();
        // The two hands are created under the names SuXingTimeline uses for them. The bare hand
        // starts off and the gloved one on, which is the state the awakening scene has to restore.
        hand = world->CreateObject(SuXingTimeline::Hand, bodyObject->transform());
        hand->SetActive(false);
        glovedHand = world->CreateObject(SuXingTimeline::GlovedHand, bodyObject->transform());
        bodyObject->SetActive(false);
        // This animator's object is what "PlayerAnim" gets bound to in the tests below.
        player->timelineAnim = engine::Ref<engine::Animator>(body);
        // One frame for the new components to start before a test plays anything.
        Steps(1);
    }
    void TearDown() override {
        // Both registries are static and hold raw pointers. They are emptied before the world
        // goes, or the next test would find entries from this one.
        Jessica::allJessica().clear();
        WeaponManager::weaponAllEntitys().clear();
        PlayerWorld::TearDown();
    }

    // A cut-scene of kind K on its own director: a timeline with the given outputs, `length`
    // seconds long, ending with the end signal unless told otherwise.
    template <class K>
    K* Cut(std::vector<std::string> outputs, double length = 2, bool endSignal = true) {
        auto asset = std::make_shared<engine::TimelineAsset>("Cut");
        asset->SetDuration(length);
        for (const std::string& o : outputs) asset->AddTrack(o, "Animation");
        // The marker sits at the very end, so a scene of 2 s ends 2 s after its director starts,
        // not 2 s after Play.
        if (endSignal) asset->AddMarker(length, Module::TimelineController::EndSignal);
        engine::SceneObject* o = world->CreateObject("Cut");
        // Kept off until the director and the scene are wired up; playOnAwake is false as well, so
        // that Play alone starts the timeline.
        o->SetActive(false);
        // Each Cut call points `director` at the newest scene, so a test with two scenes would
        // have to keep the first one itself.
        director = o->AddComponent<engine::PlayableDirector>();
        director->playableAsset = asset;
        director->playOnAwake = false;
        K* cut = o->AddComponent<K>();
        cut->playable = director;
        o->SetActive(true);
        return cut;
    }
    std::function<void()> Count() {
        // The callback holds its own share of the counter, so it may run late, even while its
        // scene is being destroyed.
        return [count = finished] { ++*count; };
    }
    bool shown() const { return overlay->gameObject()->activeSelf(); }
    static bool BackKey() { return Module::UIController::Instance().canPhysiceback(); }
    // Frames until the predicate holds; the number of frames, or -1 past `limit`.
    int FramesUntil(const std::function<bool()>& done, int limit = 120) {
        // Checks before stepping, so a predicate that already holds gives 0, and the result is the
        // number of frames that had to pass.
        for (int i = 0; i <= limit; ++i) {
            if (done()) return i;
            Steps(1);
        }
        return -1;
    }

    BlackMaskChange* overlay = nullptr;
    engine::AudioListener* listener = nullptr;
    engine::Camera* mainCamera = nullptr;
    engine::Animator* body = nullptr;
    engine::SceneObject* hand = nullptr;
    engine::SceneObject* glovedHand = nullptr;
    engine::PlayableDirector* director = nullptr;
    std::shared_ptr<int> finished = std::make_shared<int>(0);
};

// ---- the covered start ----

struct ClockCase {
    // The same covered start with the game clock running or paused.
    const char* name;
    bool paused;
};

class CoveredStartTest : public CutSceneWorld, public ::testing::WithParamInterface<ClockCase> {};

TEST_P(CoveredStartTest, TheDirectorStartsAfterACutOfRealTimeAndTheOverlayClearsAfterTheFade) {
    // Pausing stops game time, so a wait counted on that clock would never end; the frame counts
    // below must be the same in both cases.
    if (GetParam().paused) Module::TimeHelper::Pause();
    auto* story = Cut<StoryTimeline>({"PlayerAnim"});
    story->Play(player, nullptr, Count(), {});
    EXPECT_TRUE(shown()) << "black at once";
    EXPECT_TRUE(director->gameObject()->activeSelf());
    EXPECT_NE(director->state(), PlayState::Playing);
    EXPECT_FALSE(BackKey());
    // The director has to wait for the whole cut: 0.3 s at 30 frames a second is 9 frames, with
    // one more allowed for rounding.
    const int cut = FramesUntil([this] { return director->state() == PlayState::Playing; });
    EXPECT_GE(cut, 9);  // 0.3 s of 1/30 s frames
    EXPECT_LE(cut, 10);
    EXPECT_TRUE(shown()) << "fading out";
    EXPECT_EQ(director->GetGenericBinding("PlayerAnim"), body->gameObject());
    // Counted from the director's start, not from Play. 0.25 s is 7.5 frames, hence the range of 7
    // to 9.
    const int fade = FramesUntil([this] { return !shown(); });
    EXPECT_GE(fade, 7);  // 0.25 s
    EXPECT_LE(fade, 9);
    // The back key stays blocked after the overlay has cleared, as the scene itself is still
    // playing.
    EXPECT_FALSE(BackKey());
}

INSTANTIATE_TEST_SUITE_P(Clocks, CoveredStartTest, ::testing::Values(ClockCase{"Running", false}, ClockCase{"Paused", true}),
                         [](const ::testing::TestParamInfo<ClockCase>& info) { return std::string(info.param.name); });

// ---- the kinds ----

TEST_F(CutSceneWorld, AnEncounterBindsThePlayerAndTheMonsterAndEndsUncovered) {
    auto* cut = Cut<AssExcuteTimeline>({"PlayerAnim", "MonsterAnim"});
    engine::SceneObject* monsterObject = world->CreateObject("Monster");
    Monster* monster = monsterObject->AddComponent<MeleeCorpse>();
    // The animator sits on a child of the monster, and it is this child that must be bound, not
    // the monster's own object.
    engine::Animator* monsterAnimator = world->CreateObject("Model", monsterObject->transform())->AddComponent<engine::Animator>();
    cut->Play(player, monster, Count(), {});
    EXPECT_FALSE(shown()) << "not covered";
    EXPECT_EQ(director->state(), PlayState::Playing);
    EXPECT_FALSE(BackKey());
    EXPECT_EQ(director->GetGenericBinding("PlayerAnim"), body->gameObject());
    EXPECT_EQ(director->GetGenericBinding("MonsterAnim"), monsterAnimator->gameObject());
    // No cover at either end, so 2.1 s is enough for the 2 s timeline and its callback.
    Seconds(2.1f);
    EXPECT_EQ(*finished, 1);
    EXPECT_TRUE(BackKey());
    EXPECT_FALSE(director->gameObject()->activeSelf());
}

TEST_F(CutSceneWorld, AnEncounterWithoutAMonsterLeavesMonsterAnimUnbound) {
    auto* cut = Cut<AssExcuteTimeline>({"PlayerAnim", "MonsterAnim"});
    // Both actors may be null; their outputs simply stay unbound.
    cut->Play(nullptr, nullptr, Count(), {});
    EXPECT_EQ(director->GetGenericBinding("PlayerAnim"), nullptr);
    EXPECT_EQ(director->GetGenericBinding("MonsterAnim"), nullptr);
}

TEST_F(CutSceneWorld, AReplayKeepsItsNewCallbackAndTheOldOneIsNotRunAgain) {
    auto* cut = Cut<AssExcuteTimeline>({"PlayerAnim"});
    auto second = std::make_shared<int>(0);
    cut->Play(player, nullptr, Count(), {});
    Seconds(2.1f);
    // Plays the same scene object again after its first end had switched it off. The first
    // callback must stay at one call while the second gets its own.
    cut->Play(player, nullptr, [second] { ++*second; }, {});
    Seconds(2.1f);
    EXPECT_EQ(*finished, 1);
    EXPECT_EQ(*second, 1);
    // The second play replaces the "PlayerAnim" binding and does not add another.
    EXPECT_EQ(cut->bindingDict.size(), 1u);
}

TEST_F(CutSceneWorld, TheEntranceSceneHidesThePlayerBehindItsOwnCameraAndMusic) {
    auto* cut = Cut<EnterBattleTimeline>({"PlayerAnim"});
    engine::Camera* own = world->CreateObject("SceneCamera")->AddComponent<engine::Camera>();
    cut->_camera = engine::Ref<engine::Camera>(own);
    cut->audioName = "bgm_enter";
    cut->Play(player, nullptr, Count(), {});
    // Music, player, listener and camera are all changed by Play itself, before the covered wait
    // is over.
    EXPECT_EQ(Module::AudioPlay::musicQueue().back(), "bgm_enter");
    EXPECT_TRUE(player->ContainStation(Player::Station::Story));
    EXPECT_FALSE(player->gameObject()->activeSelf());
    EXPECT_TRUE(listener->enabled());
    ASSERT_FALSE(mainCamera->cameraStack.empty());
    EXPECT_EQ(mainCamera->cameraStack.front().Get(), own);
    EXPECT_TRUE(director->gameObject()->activeSelf());
    // Gets past the 0.3 s cut, so the director is now playing.
    Seconds(0.4f);
    EXPECT_EQ(director->state(), PlayState::Playing);
    EXPECT_EQ(director->GetGenericBinding("PlayerAnim"), nullptr) << "no player binding";
    // The director started about 0.3 s after Play, so its end comes at about 2.3 s; 2.4 s have
    // passed here. The player, the listener and the cameras are already restored, but the callback
    // waits for another cut.
    Seconds(2.0f);  // the end signal, 2 s after the director started
    EXPECT_FALSE(listener->enabled());
    EXPECT_TRUE(player->gameObject()->activeSelf());
    EXPECT_FALSE(player->ContainStation(Player::Station::Story));
    EXPECT_TRUE(mainCamera->cameraStack.empty());
    EXPECT_EQ(*finished, 0) << "the callback comes after the cut";
    // The closing cut ends at about 2.6 s, and 2.8 s have passed now.
    Seconds(0.4f);
    EXPECT_EQ(*finished, 1);
}

TEST_F(CutSceneWorld, TheEndSceneStacksItsCamerasTurnsTheRigAndLeavesTheOverlayBlack) {
    auto* cut = Cut<EndTimeline>({"Camera1"});
    engine::Camera* first = world->CreateObject("Camera1")->AddComponent<engine::Camera>();
    engine::Camera* second = world->CreateObject("Camera2")->AddComponent<engine::Camera>();
    // A turn that is easy to tell apart, so that the rig matching it below cannot be chance.
    first->transform()->SetRotation(engine::Quaternion::Euler(10, 20, 0));
    cut->_camera = {engine::Ref<engine::Camera>(first), engine::Ref<engine::Camera>(second)};
    cut->updateCamera = true;
    cut->Play(player, nullptr, Count(), {});
    ASSERT_EQ(mainCamera->cameraStack.size(), 2u);
    EXPECT_EQ(mainCamera->cameraStack[0].Get(), second) << "each inserted at index 0 in list order";
    // isPlay follows the director and not the call to Play, so it is still false during the
    // covered wait.
    EXPECT_FALSE(cut->isPlay);
    Seconds(0.4f);
    EXPECT_TRUE(cut->isPlay);
    EXPECT_EQ(director->state(), PlayState::Playing);
    const engine::Quaternion rig = CameraCtrl::trans()->rotation();
    // The rig takes the turn of the first camera in the list, although the second one is at the
    // front of the stack.
    EXPECT_LT(engine::Quaternion::Angle(rig, first->transform()->rotation()), 0.01f);
    Seconds(2.0f);
    // The callback has run after 2.4 s, so this scene does not add a cut at its end, unlike the
    // entrance.
    EXPECT_EQ(*finished, 1);
    EXPECT_FALSE(cut->isPlay);
    EXPECT_TRUE(mainCamera->cameraStack.empty());
    EXPECT_TRUE(shown()) << "black for the end flow";
}

TEST_F(CutSceneWorld, AStoryLeavesThePlayerOnItsEndPointBeforeTheCallback) {
    auto* cut = Cut<StoryTimeline>({"PlayerAnim"});
    engine::Transform* end = world->CreateObject("EndPoint")->transform();
    end->SetPosition({3, 0.1f, 7});
    cut->endPoint = engine::Ref<engine::Transform>(end);
    // The position is checked inside the callback as well, which proves that the player was placed
    // before it ran.
    cut->Play(player, nullptr, [this] { EXPECT_NEAR(player->transform()->position().z, 7, 1e-4); ++*finished; }, {});
    Seconds(2.4f);  // the cut, then the end signal
    EXPECT_NEAR(player->transform()->position().x, 3, 1e-4) << "placed behind the black overlay";
    EXPECT_TRUE(player->characterController->enabled());
    EXPECT_EQ(*finished, 0);
    Seconds(0.4f);
    EXPECT_EQ(*finished, 1);
}

TEST_F(CutSceneWorld, TheAwakeningSwapsTheHandsAfterTheDirectorStartsAndBackAtTheEnd) {
    auto* cut = Cut<SuXingTimeline>({"PlayerAnim"});
    cut->Play(player, nullptr, Count(), {});
    EXPECT_FALSE(hand->activeSelf());
    // The swap happens once the director has started, not at Play: the bare hand is still off
    // before this wait.
    Seconds(0.4f);
    EXPECT_TRUE(hand->activeSelf());
    EXPECT_FALSE(glovedHand->activeSelf());
    Seconds(2);
    EXPECT_EQ(*finished, 1) << "its end is not covered";
    EXPECT_FALSE(hand->activeSelf());
    EXPECT_TRUE(glovedHand->activeSelf());
}

// ---- the pistol scene ----

struct MerchantCase {
    // The merchants' places along x and the index of the one expected to play the part.
    const char* name;
    std::vector<float> distances;
    int chosen;  // index, -1 for none
};

class MerchantTest : public CutSceneWorld, public ::testing::WithParamInterface<MerchantCase> {};

TEST_P(MerchantTest, TheNearestMerchantStrictlyWithinAHundredUnitsPlaysThePart) {
    auto* cut = Cut<ShouQiangTimeline>({"PlayerAnim", "JessicaAnim"});
    std::vector<Jessica*> merchants;
    for (float d : GetParam().distances) {
        engine::SceneObject* o = world->CreateObject("Jessica");
        // The cut-scene stands at the origin, so the size of d is the distance; 40 and -40 are
        // therefore equally far.
        o->transform()->SetPosition({d, 0, 0});
        Jessica* j = o->AddComponent<Jessica>();
        j->gun = engine::Ref<engine::SceneObject>(world->CreateObject("Gun", o->transform()));
        j->animator = engine::Ref<engine::Animator>(o->AddComponent<engine::Animator>());
        j->Init({}, nullptr, std::nullopt);
        merchants.push_back(j);
    }
    cut->Play(player, nullptr, Count(), {});
    Seconds(0.4f);
    // Without a merchant in range the scene still starts, just with nobody bound to "JessicaAnim".
    if (GetParam().chosen < 0) {
        EXPECT_FALSE(cut->nJessica);
        EXPECT_EQ(director->GetGenericBinding("JessicaAnim"), nullptr);
        return;
    }
    Jessica* chosen = merchants[GetParam().chosen];
    EXPECT_EQ(cut->nJessica.Get(), chosen);
    // Her own gun is hidden while she plays the part, and she is moved from 40 units away to the
    // scene's place.
    EXPECT_FALSE(chosen->gun->activeSelf());
    EXPECT_NEAR(chosen->transform()->position().x, 0, 1e-4) << "on the cut-scene's place";
    EXPECT_EQ(director->GetGenericBinding("JessicaAnim"), chosen->gameObject());
    Seconds(2.0f);
    EXPECT_TRUE(chosen->gun->activeSelf()) << "her gun back behind the overlay";
    // The scene lets go of the merchant together with the callback, after the closing cut. Her gun
    // was already back before that.
    Seconds(0.4f);
    EXPECT_FALSE(cut->nJessica);
    EXPECT_EQ(*finished, 1);
}

// With 60 and 40 the second wins as the nearer one; in a tie the earlier one stays, so a later
// merchant has to be strictly nearer. Exactly 100 is already out of range.
INSTANTIATE_TEST_SUITE_P(Distances, MerchantTest,
                         ::testing::Values(MerchantCase{"FortyAndSixty", {60, 40}, 1}, MerchantCase{"ATieGoesToTheFirst", {40, -40}, 0},
                                           MerchantCase{"ExactlyAHundredIsNotChosen", {100}, -1},
                                           MerchantCase{"NoMerchant", {}, -1}),
                         [](const ::testing::TestParamInfo<MerchantCase>& info) { return std::string(info.param.name); });

TEST_F(CutSceneWorld, ThePistolSceneCanPlayOnlyWhileThePistolIsNotOwned) {
    auto* cut = Cut<ShouQiangTimeline>({"PlayerAnim"});
    auto row = std::make_shared<Module::PropData>();
    WeaponEntity pistol(row);
    // The map keeps the address of a local object, so it is emptied at the end of the test, before
    // `pistol` leaves scope.
    WeaponManager::weaponAllEntitys()[ShouQiangTimeline::PistolId] = &pistol;
    pistol.collectionStation = CollectionStation::UnGet;
    EXPECT_TRUE(cut->canPlay());
    pistol.collectionStation = CollectionStation::Get;
    EXPECT_FALSE(cut->canPlay());
    WeaponManager::weaponAllEntitys().clear();
}

TEST_F(CutSceneWorld, ThePistolSceneTurnsTheHeadOnItsEndPoint) {
    auto* cut = Cut<ShouQiangTimeline>({"PlayerAnim"});
    engine::Transform* end = world->CreateObject("EndPoint")->transform();
    end->SetPosition({-2, 0.1f, 5});
    cut->endPoint = engine::Ref<engine::Transform>(end);
    cut->Play(player, nullptr, Count(), {});
    Seconds(2.4f);
    EXPECT_NEAR(player->transform()->position().x, -2, 1e-4);
    // Besides the position, this scene also sets the pitch of the camera root, here to 1.5
    // degrees.
    EXPECT_NEAR(player->cameraRoot->localEulerAngles().x, 1.5f, 1e-3);
}

// ---- the rolling-stone scene ----

TEST_F(CutSceneWorld, TheRollingStoneSceneRepeatsUntilThePistolIsHeldAndEndsAtCheckCompleteZero) {
    // 45 s long and without an end signal: the markers added below decide when the scene is over.
    auto* cut = Cut<GunShiTimeline>({"PlayerAnim"}, 45, false);
    // The last argument is the value sent with the signal: 1 here and 0 at 44 s, and 0 is the one
    // that ends the scene.
    director->playableAsset->AddMarker(GunShiTimeline::LoopMark, GunShiTimeline::CheckCompleteSignal, 1);
    director->playableAsset->AddMarker(40, GunShiTimeline::CheckSignal);
    director->playableAsset->AddMarker(44, GunShiTimeline::CheckCompleteSignal, 0);
    // In manual mode Steps and Seconds do not move the timeline, so Advance alone controls which
    // markers are crossed.
    director->timeUpdateMode = engine::DirectorUpdateMode::Manual;
    auto* rig = world->CreateObject("Rig")->AddComponent<GameWeaponManager>();
    auto* gun = world->CreateObject("Pistol")->AddComponent<RecordingWeapon>();
    gun->weaponID = GunShiTimeline::PistolId;
    cut->Play(player, nullptr, Count(), {});
    // The covered wait runs on its own time, so it still needs real frames even though the
    // director is manual.
    Seconds(0.4f);
    ASSERT_EQ(director->state(), PlayState::Playing);
    // Stops just short of the Check marker at 40.
    director->Advance(39.9);
    for (int round = 0; round < 3; ++round) {
        // In the first round 39.9 + 0.2 passes 40; as no pistol is held, the time jumps back to
        // the mark.
        director->Advance(0.2);  // past the Check marker: back to the mark
        EXPECT_NEAR(director->time(), GunShiTimeline::LoopMark, 1e-9) << round;
        // 5.5 s from the mark stops just before 40 again, so the 0.2 s of the next round, or of
        // the check after the loop, crosses the marker.
        director->Advance(5.5);  // CheckComplete(1) on the way never ends it
    }
    EXPECT_FALSE(cut->hasPistol);
    // Owning the weapon changes nothing until the Check marker is crossed once more; hasPistol is
    // set there.
    rig->ownWeapon.push_back(engine::Ref<Weapon>(gun));
    director->Advance(0.2);
    EXPECT_TRUE(cut->hasPistol);
    EXPECT_GT(director->time(), 40.0) << "played on";
    // The time is a little over 40, so 4 more seconds cross the marker at 44 and stay short of the
    // end at 45.
    director->Advance(4);  // CheckComplete(0)
    Seconds(0.4f);
    EXPECT_EQ(*finished, 1);
    EXPECT_EQ(director->state(), PlayState::Paused) << "paused after the cut";
}

// ---- the player's side ----

TEST_F(CutSceneWorld, AStoryKeyWithoutACutSceneRunsTheCallbackAtOnceAndLeavesThePlayerInControl) {
    // No scene is found for this key, so the callback has to run at once; whoever waits for it
    // would otherwise never go on.
    player->PlayStoryTimeline("no_such_story", Count());
    EXPECT_EQ(*finished, 1);
    EXPECT_FALSE(player->inTimeline);
    EXPECT_FALSE(player->ContainStation(Player::Station::Story));
    // The same through the player's command, where extra arguments after the key make no
    // difference.
    player->RunLogical("TimeLine", nullptr, 0, {"no_such_story", "extra"});
    EXPECT_FALSE(player->inTimeline);
    // True means that the command was taken, even though no scene exists for the key.
    EXPECT_TRUE(CommonTools::Commonlogical("TimeLine", {"no_such_story"})) << "the level's command reaches the player";
    EXPECT_FALSE(player->inTimeline);
}

// ---- destroyed mid-play ----

TEST_F(CutSceneWorld, ACutSceneDestroyedMidPlayRunsItsCallbackOnceAndFreesTheBackKey) {
    auto* cut = Cut<StoryTimeline>({"PlayerAnim"});
    cut->Play(player, nullptr, Count(), {});
    // Well under the 0.3 s cut, so the director has not started and a wait is still pending.
    Seconds(0.1f);  // inside the covered cut
    world->Destroy(cut->gameObject());
    // One frame for the destruction to take effect. The callback must still run, or the level
    // would wait for a scene that is gone.
    Steps(1);
    EXPECT_EQ(*finished, 1);
    EXPECT_TRUE(BackKey());
    // Much longer than what was left of the cut, so a wait that went on by itself would show up as
    // a second call.
    Seconds(1);
    EXPECT_EQ(*finished, 1) << "the cancelled wait never resumes";
}

}  // namespace
}  // namespace Game::Testing
