// Effects played by name on the real pool, asset loader, routines and particle systems: the
// playback's timing under the game's time scale and pause, stopping, completion from onStart,
// the effect's object going away, scale, inactive parents, marks, and the packaged effects.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/RenderComponents.h"
#include "engine/tween/TweenManager.h"
#include "framework/actor/EffectPlay.h"
#include "framework/actor/ParticleEffect.h"
#include "framework/assets/AssetLoad.h"
#include "framework/assets/ObjectPool.h"
#include "framework/time/TimeHelper.h"

namespace Module {
namespace {

constexpr float kFrame = 0.125f;  // exact in binary: run times add up without rounding

// Each test gets a world of its own and two prefabs given as text: Timed, which runs 1.5 s, and
// Endless, whose negative duration means it has no end of its own. Pools, loader, assets and
// clocks are static and shared by all tests, so they are cleared on both sides of a test.
class EffectPlayTest : public ::testing::Test {
public:
    void SetUp() override {
        // Has to come first: it also empties the component registry and the registered assets, so
        // anything registered before it would be lost.
        ResetAll();
        engine::Paths::SetContent(std::filesystem::path(TOMB_SOURCE_DIR) / "content");
        engine::Time::SetFixedDeltaTime(0);
        engine::RegisterRenderComponents();
        // The prefabs below name their component by the type string TimeEffect, which must be
        // registered by the time one of them is loaded.
        EffectBase::RegisterComponents();
        // The field key must match the member's spelling in the code, duation.
        engine::Assets::RegisterText("Assets/Bundles/Effect/Prefabs/Timed.prefab",
                                     R"({"name": "Timed", "components": [{"type": "TimeEffect", "fields": {"duation": 1.5}}]})");
        engine::Assets::RegisterText("Assets/Bundles/Effect/Prefabs/Endless.prefab",
                                     R"({"name": "Endless", "components": [{"type": "TimeEffect", "fields": {"duation": -1}}]})");
        world = std::make_unique<engine::World>();
        engine::SceneObject* gamePlay = world->CreateObject("GamePlay");
        // Effects that go back to their pool end up under this object; the tests tell a freed
        // effect by this parent.
        poolRoot = world->CreateObject("PoolRoot", gamePlay->transform());
        Frames(1);
    }
    void TearDown() override {
        // The world goes before the static state. Destroying an effect that is still playing
        // completes its handle, so the pools and lists should still stand while the objects die.
        world.reset();
        ResetAll();
    }
    // Goes from the users down to what they use: handles, then pools, then the loader, then the
    // assets. Left in place, a pool would hand the next test objects of a world that is gone.
    static void ResetAll() {
        EffectPlay::ResetAll();
        TimeHelper::Reset();
        ObjectPool::Reset();
        AssetLoad::Reset();
        engine::Assets::Reset();
        engine::ComponentRegistry::Reset();
        engine::Time::Reset();
    }

    void Frames(int n) {
        for (int i = 0; i < n; ++i) world->Step(kFrame);
    }
    // Frames until the handle completes (at most `limit`); the count, or -1.
    int FramesToComplete(const EffectPlayPtr& play, int limit = 40) {
        // Steps first and looks afterwards, so a result of 12 means the twelfth step completed the
        // handle. The limit of 40 frames is 5 s, well past the longest finite case of 24 frames.
        for (int i = 1; i <= limit; ++i) {
            Frames(1);
            if (play->isComplete()) return i;
        }
        return -1;
    }
    // The handle's events as they came: "start", "load", "complete", "update <t>".
    void Record(EffectPlay& play) {
        // These handlers are added next to those already set: the timing test sets its own
        // OnLoadFinish before calling Record and relies on both running. They capture the fixture,
        // so a handle must not raise events after the test has ended.
        play.OnStart([this] { events.push_back("start"); })
            .OnComplete([this] { events.push_back("complete"); })
            .OnLoadFinish([this](EffectBase*) { events.push_back("load"); });
    }
    int Count(const std::string& what) const { return static_cast<int>(std::count(events.begin(), events.end(), what)); }

    std::unique_ptr<engine::World> world;
    engine::SceneObject* poolRoot = nullptr;
    std::vector<std::string> events;
};

// ---- timing: the frames a 1.5 s effect takes under the game's clock ----

struct TimingCase {
    const char* name;
    float gameScale;      // the game's time scale
    bool paused;          // the game paused
    bool ignoreTimeScale; // SetUpdate
    bool ignorePause;     // SetIgnorePause
    float effectScale;    // the effect's own time scale
    int frames;           // frames to complete; -1: not within 40
};

class EffectTimingTest : public EffectPlayTest, public ::testing::WithParamInterface<TimingCase> {};

// Play returns before the effect is loaded, so the options are set on the handle first and reach
// the playback in time for its first step.
TEST_P(EffectTimingTest, CompletesOnTheFrameItsRunTimeReachesItsDuration) {
    const TimingCase& c = GetParam();
    TimeHelper::SetTimeScale(c.gameScale);
    if (c.paused) TimeHelper::Pause();
    auto play = EffectPlay::Play("Timed", engine::Vector3(1, 2, 3), engine::Vector3(0, 90, 0));
    // The effect's own time scale can only be set once there is an effect, hence from the load
    // callback. It takes hold before any run time is counted, or the half-scale case would need
    // fewer than 24 frames.
    play->SetUpdate(c.ignoreTimeScale).SetIgnorePause(c.ignorePause).OnLoadFinish([&c](EffectBase* e) {
        e->SetTimescale(c.effectScale);
    });
    Record(*play);
    EXPECT_EQ(FramesToComplete(play), c.frames);
    if (c.frames < 0) {
        EXPECT_EQ(Count("complete"), 0);
        return;
    }
    EXPECT_EQ(Count("complete"), 1);
    EXPECT_FLOAT_EQ(play->runTime(), 0.0f);  // the last step clears it before stopping
    // Three frames more, to catch a routine that would go on and complete the handle a second
    // time.
    Frames(3);
    EXPECT_EQ(Count("complete"), 1);
}

// A frame is 0.125 s, so 1.5 s take 12 frames, the loading frame included. A scale of 0.5, the
// game's or the effect's own, leaves 0.0625 s a frame and doubles that to 24, while the unscaled
// update passes over the game's scale. Under a pause only the case with both flags completes:
// ignoring the pause is not enough while the playback still counts scaled time.
INSTANTIATE_TEST_SUITE_P(
    Table, EffectTimingTest,
    ::testing::Values(TimingCase{"Plain", 1, false, false, false, 1, 12},
                      TimingCase{"HalfGameScale", 0.5f, false, false, false, 1, 24},
                      TimingCase{"HalfGameScaleUnscaledUpdate", 0.5f, false, true, false, 1, 12},
                      TimingCase{"HalfEffectScale", 1, false, false, false, 0.5f, 24},
                      TimingCase{"Paused", 1, true, false, false, 1, -1},
                      TimingCase{"PausedUnscaled", 1, true, true, false, 1, -1},
                      TimingCase{"PausedIgnorePauseUnscaled", 1, true, true, true, 1, 12},
                      TimingCase{"PausedIgnorePauseScaled", 1, true, false, true, 1, -1}),
    [](const ::testing::TestParamInfo<TimingCase>& info) { return std::string(info.param.name); });

TEST_F(EffectPlayTest, ACompletedEffectGoesBackToItsPoolWithScaleOneAndIsHandedOutAgain) {
    EffectBase* effect = nullptr;
    auto play = EffectPlay::Play("Timed", engine::Vector3(1, 2, 3), engine::Vector3(0, 90, 0), 2.0f,
                                 [&effect](EffectBase* e) { effect = e; });
    Record(*play);
    EXPECT_EQ(play->Current(), nullptr);  // loads on a later frame
    Frames(1);
    ASSERT_NE(effect, nullptr);
    // The load callback runs ahead of the start event, so a load handler can still set up the
    // effect before anyone hears that it started.
    EXPECT_EQ(events, (std::vector<std::string>{"load", "start"}));
    EXPECT_EQ(play->Current(), effect);
    EXPECT_TRUE(play->isActive());
    EXPECT_EQ(effect->play, play);
    // An effect played at a position is taken out from under the pool root and stands in the world
    // without a parent.
    EXPECT_EQ(effect->transform()->parent(), nullptr);
    EXPECT_FLOAT_EQ(effect->transform()->position().z, 3.0f);
    EXPECT_NEAR(effect->transform()->eulerAngles().y, 90.0f, 1e-3f);
    EXPECT_FLOAT_EQ(effect->transform()->localScale().x, 2.0f);
    EXPECT_FLOAT_EQ(effect->transform()->localScale().z, 2.0f);
    // With the loading frame these make twelve steps, 12 × 0.125 = 1.5 s, and the last one
    // completes the effect.
    Frames(11);
    EXPECT_TRUE(play->isComplete());
    EXPECT_EQ(Count("complete"), 1);
    EXPECT_FALSE(effect->gameObject()->activeSelf());
    EXPECT_EQ(effect->transform()->parent(), poolRoot->transform());
    // The scale of 2 must not stay on the pooled object, or the next user who asks for no scale
    // would get it doubled.
    EXPECT_FLOAT_EQ(effect->transform()->localScale().x, 1.0f);
    EffectBase* again = nullptr;
    EffectPlay::Play("Timed", engine::Vector3(), engine::Vector3(), [&again](EffectBase* e) { again = e; });
    EXPECT_EQ(again, effect);  // a free pooled instance comes at once
    EXPECT_TRUE(effect->gameObject()->activeSelf());
}

// Stop(false) ends the playback and its routine but leaves the object active, in the hands of the
// caller.
TEST_F(EffectPlayTest, StoppingTwiceRaisesOnCompleteOnceAndStopFalseKeepsTheEffectOutOfItsPool) {
    auto play = EffectPlay::Play("Endless", engine::Vector3(), engine::Vector3());
    Record(*play);
    Frames(20);
    EXPECT_FALSE(play->isComplete());  // no end of its own
    EffectBase* effect = play->Current();
    play->Stop(false);
    play->Stop(false);
    // The handle is already complete, so even a stop that asks for the pool changes nothing: the
    // object stays active and no second event comes.
    play->Stop(true);
    EXPECT_EQ(Count("complete"), 1);
    EXPECT_TRUE(effect->gameObject()->activeSelf());
    EXPECT_EQ(effect->RoutineCount(), 0u);
    Frames(2);
    EXPECT_EQ(Count("complete"), 1);
}

// SetComplete only marks the handle. The playback sees the mark before its first update and ends
// there, so no update and no completion event is raised and the object stays active outside the
// pool. Whoever completes a handle this way has to deal with the effect.
TEST_F(EffectPlayTest, CompletingFromOnStartEndsThePlaybackWithoutOnCompleteOrTheWayBackToThePool) {
    std::vector<float> updates;
    auto play = EffectPlay::Play("Timed", engine::Vector3(), engine::Vector3());
    Record(*play);
    // Capturing the handle by reference works because the start event comes during Frames, after
    // the variable has been assigned.
    play->OnStart([&play] { play->SetComplete(true); });
    play->onUpdate.Add([&updates](float t) { updates.push_back(t); });
    Frames(3);
    EffectBase* effect = play->Current();
    ASSERT_NE(effect, nullptr);
    EXPECT_TRUE(play->isComplete());
    EXPECT_EQ(Count("complete"), 0);
    EXPECT_TRUE(updates.empty());
    EXPECT_TRUE(effect->gameObject()->activeSelf());
    EXPECT_EQ(effect->RoutineCount(), 0u);
}

// The counterpart to SetComplete: Stop frees the effect even in the middle of its start. The
// callback passed to Play comes after the start event and is skipped once the handle is complete.
TEST_F(EffectPlayTest, AHandleStoppedFromOnStartIsBackInItsPoolAndNeitherPlacedNorHandedOver) {
    bool handed = false;
    auto play = EffectPlay::Play("Timed", engine::Vector3(5, 0, 0), engine::Vector3(), [&handed](EffectBase*) { handed = true; });
    play->OnStart([&play] { play->Stop(); });
    Frames(1);
    // The handle still points to its effect after the stop, although the object is already back in
    // the pool and may be given to another play.
    EffectBase* effect = play->Current();
    ASSERT_NE(effect, nullptr);
    EXPECT_TRUE(play->isComplete());
    EXPECT_FALSE(effect->gameObject()->activeSelf());
    EXPECT_EQ(effect->transform()->parent(), poolRoot->transform());
    EXPECT_FALSE(handed);
}

TEST_F(EffectPlayTest, DestroyingOrDisablingTheEffectWhilePlayingRaisesOnCompleteWithoutThePool) {
    auto destroyed = EffectPlay::Play("Endless", engine::Vector3(), engine::Vector3());
    auto disabled = EffectPlay::Play("Endless", engine::Vector3(), engine::Vector3());
    int destroyedEnds = 0, disabledEnds = 0;
    destroyed->OnComplete([&destroyedEnds] { ++destroyedEnds; });
    disabled->OnComplete([&disabledEnds] { ++disabledEnds; });
    Frames(2);
    ASSERT_NE(destroyed->Current(), nullptr);
    ASSERT_NE(disabled->Current(), nullptr);
    EffectBase* off = disabled->Current();
    // The effect's own Stop marks the handle complete; its object dies before the next step.
    destroyed->Current()->Stop();
    // Immediate destruction, so the count can be checked without another frame. The mark set by
    // Stop must not swallow the event, nor may the two together raise it twice.
    world->DestroyImmediate(destroyed->Current()->gameObject());
    EXPECT_EQ(destroyedEnds, 1);
    EXPECT_TRUE(destroyed->isComplete());
    EXPECT_FALSE(destroyed->isActive());
    // Switching the object off ends the playback at once too, with no step in between.
    off->gameObject()->SetActive(false);
    EXPECT_EQ(disabledEnds, 1);
    // Neither handle may complete again on later frames, and the disabled effect must not be moved
    // to the pool by a routine left over.
    Frames(2);
    EXPECT_EQ(destroyedEnds, 1);
    EXPECT_EQ(disabledEnds, 1);
    EXPECT_FALSE(off->gameObject()->activeSelf());
    EXPECT_EQ(off->transform()->parent(), nullptr);  // not freed back under the pool root
}

// Below is active itself and only its parent is off, so it is the state in the whole hierarchy
// that counts. The play is refused before a pool is made for the name. The handle reads complete
// without an event, so code that waits for OnComplete alone would not hear of it.
TEST_F(EffectPlayTest, UnderAnInactiveParentNothingLoadsNoEventComesAndTheHandleReadsComplete) {
    engine::SceneObject* hidden = world->CreateObject("Hidden");
    engine::SceneObject* below = world->CreateObject("Below", hidden->transform());
    hidden->SetActive(false);
    auto play = EffectPlay::Play("Timed", below->transform());
    Record(*play);
    Frames(3);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(play->isComplete());
    EXPECT_EQ(play->pool(), nullptr);
    EXPECT_TRUE(ObjectPool::poolDic().empty());
}

// A pool holds its queue of requests; if a queued request held the pool in turn, the two would
// keep each other alive after every outside owner had let go.
TEST_F(EffectPlayTest, PlaysQueuedInAPoolStillLoadingDoNotKeepThePoolAlive) {
    std::vector<EffectPlayPtr> plays;
    for (int i = 0; i < 3; ++i) plays.push_back(EffectPlay::Play("Timed", poolRoot->transform()));
    // Held weakly, so that the test itself does not keep the pool alive; the lock below lasts for
    // one expression.
    std::weak_ptr<ObjectPool> pool = plays.back()->pool();
    ASSERT_FALSE(pool.expired());
    EXPECT_GT(pool.lock()->queuedCount(), 0u) << "the later plays wait for the first load";
    // Drops the outside owners one after another, in the same order as ResetAll, with the first
    // load still unfinished.
    plays.clear();
    EffectPlay::ResetAll();
    ObjectPool::Reset();
    AssetLoad::Reset();
    engine::Assets::Reset();
    EXPECT_TRUE(pool.expired()) << "forgotten pools are freed with the requests they queued";
}

// Here the parent is active when Play is called, so the request is accepted and the handle reads
// incomplete. The parent is looked at again when the effect arrives, and then the load and start
// events are left out as well.
TEST_F(EffectPlayTest, AnEffectArrivingUnderAParentGoneInactiveShowsNothingAndReadsComplete) {
    engine::SceneObject* hand = world->CreateObject("Hand");
    auto play = EffectPlay::Play("Timed", hand->transform());
    Record(*play);
    play->SetListener([] { return false; });
    EXPECT_FALSE(play->isComplete());
    hand->SetActive(false);  // before the effect arrives
    Frames(2);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(play->isComplete());
}

TEST_F(EffectPlayTest, UnderAParentTheEffectSitsAtTheParentAndAMissingEffectIsLogged) {
    engine::SceneObject* hand = world->CreateObject("Hand");
    hand->transform()->SetPosition(engine::Vector3(4, 0, 0));
    auto play = EffectPlay::Play("Timed", hand->transform());
    Frames(1);
    ASSERT_NE(play->Current(), nullptr);
    EXPECT_EQ(play->Current()->transform()->parent(), hand->transform());
    // The effect has no offset of its own, so its world position is the parent's, x = 4.
    EXPECT_FLOAT_EQ(play->Current()->transform()->position().x, 4.0f);
    // Capturing starts after the good effect has loaded, so the error can only come from the
    // missing one.
    engine::LogCapture log;
    auto missing = EffectPlay::Play("Nothing", engine::Vector3(), engine::Vector3());
    Frames(1);
    EXPECT_TRUE(log.HasError("effect==null : Nothing"));
    // Unlike a play under an inactive parent, a failed load leaves the handle incomplete after
    // this frame.
    EXPECT_FALSE(missing->isComplete());
}

// Handles are listed in the order they were marked. Stopping one removes the whole entry for the
// id, so b, which is still playing, can no longer be found through it.
TEST_F(EffectPlayTest, MarkedHandlesAreListedUnderTheirIdUntilOneOfThemStops) {
    const ObjectKey owner = ObjectKey::NewToken();
    auto a = EffectPlay::Play("Endless", engine::Vector3(), engine::Vector3());
    auto b = EffectPlay::Play("Endless", engine::Vector3(), engine::Vector3());
    a->SetID(owner, "unused");
    b->SetID(owner);
    EXPECT_EQ(a->ID(), owner);
    EXPECT_EQ(EffectPlay::effPlayList().at(owner), (std::vector<EffectPlayPtr>{a, b}));
    Frames(1);
    a->Stop();
    EXPECT_EQ(EffectPlay::effPlayList().count(owner), 0u);
}

// The change takes 0.5 s, four frames of 0.125 s. On game time at a scale of 0.25 it would need
// sixteen, so reaching 3 within five frames shows that the game's scale is left out.
TEST_F(EffectPlayTest, TheEffectsTimeScaleAnimatesOnRealTime) {
    auto play = EffectPlay::Play("Endless", engine::Vector3(), engine::Vector3());
    Frames(1);
    EffectBase* effect = play->Current();
    TimeHelper::SetTimeScale(0.25f);
    auto tween = effect->SetTimescale(3.0f, 0.5f);
    ASSERT_NE(tween, nullptr);
    Frames(2);
    EXPECT_GT(effect->timeScale(), 1.0f);
    EXPECT_LT(effect->timeScale(), 3.0f);
    Frames(3);
    EXPECT_FLOAT_EQ(effect->timeScale(), 3.0f);
    EXPECT_FALSE(tween->IsActive());
}

// ---- particle effects ----

TEST_F(EffectPlayTest, AParticleEffectLivesItsSystemsTimeAndDrivesItsSystemsByHand) {
    // Set before the effect is played, because its lifetime is divided by the game speed when it
    // is set up.
    TimeHelper::SetGameSpeed(2.0f);  // game seconds run at half the engine's
    auto play = EffectPlay::Play("Faqiu_huangExp01", engine::Vector3(), engine::Vector3());
    Frames(1);
    auto* effect = dynamic_cast<ParticleEffect*>(play->Current());
    ASSERT_NE(effect, nullptr);
    EXPECT_FLOAT_EQ(effect->duation, 0.6f);  // (1 s + 0.2 s start delay) / game speed 2
    engine::ParticleSystem* system = effect->particle.Get();
    ASSERT_NE(system, nullptr);
    engine::ParticleSystem* child = effect->transform()->GetChild(0)->gameObject()->GetComponent<engine::ParticleSystem>();
    // The systems stay paused during playback because the effect advances them itself; left
    // running, they would be moved by the engine as well.
    EXPECT_TRUE(system->isPaused());
    // Each frame's delta is 0.25 game seconds: 0.6 s are reached in the third frame.
    Frames(1);
    EXPECT_TRUE(child->isPaused());
    EXPECT_FALSE(play->isComplete());
    Frames(1);
    EXPECT_TRUE(play->isComplete());
    EXPECT_FALSE(effect->gameObject()->activeSelf());
    // The pooled instance keeps its lifetime.
    auto again = EffectPlay::Play("Faqiu_huangExp01", engine::Vector3(), engine::Vector3());
    EXPECT_EQ(again->Current(), effect);
    // The lifetime is not divided again on reuse: a second division by 2 would give 0.3.
    EXPECT_FLOAT_EQ(effect->duation, 0.6f);
}

// Plays prefabs from the content folder set in SetUp, not texts registered by the test, so it also
// fails when a packaged file is missing or has lost its particle system.
class PackagedEffectTest : public EffectPlayTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(PackagedEffectTest, PlaysForAboutASecondAndReturnsToItsPool) {
    auto play = EffectPlay::Play(GetParam(), engine::Vector3(), engine::Vector3());
    Frames(1);
    auto* effect = dynamic_cast<ParticleEffect*>(play->Current());
    ASSERT_NE(effect, nullptr);
    ASSERT_TRUE(effect->particle);
    EXPECT_GE(effect->duation, 0.8f);
    EXPECT_LE(effect->duation, 1.2f);
    EXPECT_EQ(effect->transform()->childCount(), 1);
    // A lifetime of 0.8 to 1.2 s ends on step 7 to 10. The loading step has already been taken,
    // which leaves 6 to 9 to count, and the bounds below allow one more on either side.
    const int frames = FramesToComplete(play);
    EXPECT_GE(frames, 5);
    EXPECT_LE(frames, 10);
    EXPECT_FALSE(effect->gameObject()->activeSelf());
}

// The prefab names double as test names, for which googletest accepts letters, digits and
// underscores; a prefab with any other character in its name would need a mapping here.
INSTANTIATE_TEST_SUITE_P(Content, PackagedEffectTest,
                         ::testing::Values("Hit_metal", "shimenposui", "duanzhi_cixue", "Faqiu_huangExp", "Faqiu_huangExp01",
                                           "Faqiu_ziExp"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
}  // namespace Module
