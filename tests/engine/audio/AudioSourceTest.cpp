// Headless audio: play heads, one-shot voices, pause, the listener pause, loop and pitch.
#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace engine {
namespace {

// Declare it after the world, as the tests do: the source belongs to the world, and this struct
// only points at it.
struct AudioScene {
    explicit AudioScene(World& w) {
        // The engine's sources and start log are static and outlive a world, so each scene clears
        // them before adding its own.
        AudioEngine::Reset();
        w.CreateObject("Listener")->AddComponent<AudioListener>();
        SceneObject* o = w.CreateObject("Source");
        source = o->AddComponent<AudioSource>();
        // Leaves the tests in charge of every start, which the start counts below rely on.
        source->playOnAwake = false;
        w.Step(0.1f);  // the listener starts
    }
    AudioSource* source;
    std::shared_ptr<AudioClip> clip = std::make_shared<AudioClip>("door", 1.0f);
    std::shared_ptr<AudioClip> click = std::make_shared<AudioClip>("click", 0.25f);
};

TEST(AudioSource, AClipOfKnownLengthFinishes) {
    World world;
    AudioScene scene(world);
    scene.source->clip = scene.clip;
    scene.source->Play();
    EXPECT_TRUE(scene.source->isPlaying());
    EXPECT_FLOAT_EQ(scene.source->time(), 0.0f);
    // Nine steps of 0.1 s bring the head to 0.9 s of a 1 s clip; the tenth reaches the end and
    // stops the source.
    for (int i = 0; i < 9; ++i) world.Step(0.1f);
    EXPECT_TRUE(scene.source->isPlaying());
    EXPECT_NEAR(scene.source->time(), 0.9f, 1e-5f);
    world.Step(0.1f);
    EXPECT_FALSE(scene.source->isPlaying());
    EXPECT_EQ(AudioEngine::playingSourceCount(), 0);
    ASSERT_EQ(AudioEngine::starts().size(), 1u);
    EXPECT_EQ(AudioEngine::starts()[0].clip, "door");
    EXPECT_EQ(AudioEngine::starts()[0].source, "Source");
}

TEST(AudioSource, OneShotVoicesOverlapEachOtherAndTheClip) {
    World world;
    AudioScene scene(world);
    scene.source->clip = scene.clip;
    scene.source->Play();
    scene.source->PlayOneShot(scene.click);
    world.Step(0.1f);
    scene.source->PlayOneShot(scene.click);
    // One voice is 0.1 s in and the other has just started; a second one-shot doesn't cut off the
    // first.
    EXPECT_EQ(scene.source->oneShotVoices(), 2);
    EXPECT_FLOAT_EQ(scene.source->time(), 0.1f);  // the clip is untouched by one-shots
    world.Step(0.1f);
    world.Step(0.1f);  // the first voice is 0.3 s in: gone
    EXPECT_EQ(scene.source->oneShotVoices(), 1);
    scene.source->Stop();  // ends the clip; one-shots go too
    EXPECT_FALSE(scene.source->isPlaying());
    EXPECT_EQ(scene.source->oneShotVoices(), 0);
    // One-shots alone keep the source playing until the last ends.
    scene.source->PlayOneShot(scene.click);
    EXPECT_TRUE(scene.source->isPlaying());
    for (int i = 0; i < 3; ++i) world.Step(0.1f);
    EXPECT_FALSE(scene.source->isPlaying());
    // Counts the Play and the three one-shots. Stop doesn't set the count back.
    EXPECT_EQ(scene.source->startCount(), 4);
}

TEST(AudioSource, TheListenerPauseHoldsEveryPlayHead) {
    World world;
    AudioScene scene(world);
    AudioSource* other = world.CreateObject("Other")->AddComponent<AudioSource>();
    scene.source->clip = scene.clip;
    other->clip = scene.clip;
    scene.source->Play();
    other->PlayOneShot(scene.click);
    // Set on the listener class, not on one source, so it holds the clip of one source and the
    // one-shot of the other.
    AudioListener::SetPause(true);
    // Two seconds is longer than both clips, so either would have ended had its head moved.
    for (int i = 0; i < 20; ++i) world.Step(0.1f);
    EXPECT_FLOAT_EQ(scene.source->time(), 0.0f);
    // Under the listener pause a source still counts as playing, unlike after its own Pause.
    EXPECT_TRUE(scene.source->isPlaying());
    EXPECT_EQ(other->oneShotVoices(), 1);
    AudioListener::SetPause(false);
    world.Step(0.1f);
    EXPECT_NEAR(scene.source->time(), 0.1f, 1e-6f);
    AudioEngine::Reset();
}

TEST(AudioSource, PausePitchLoopAndTheTimeScale) {
    World world;
    AudioScene scene(world);
    AudioSource* s = scene.source;
    s->clip = scene.clip;
    s->Play();
    s->Pause();
    world.Step(0.1f);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_FLOAT_EQ(s->time(), 0.0f);
    s->UnPause();
    s->pitch = 2;
    Time::SetTimeScale(0);  // play heads run on unscaled time
    world.Step(0.1f);
    // One step of 0.1 s at pitch 2 moves the head by 0.2 s, although the time scale is 0.
    EXPECT_NEAR(s->time(), 0.2f, 1e-6f);
    s->loop = true;
    for (int i = 0; i < 5; ++i) world.Step(0.1f);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 0.2f, 1e-5f);  // 1.2 s into a 1 s loop
    // The scale is set through a static call, not on this world, so it is put back for the tests
    // that follow.
    Time::SetTimeScale(1);
}

TEST(AudioSource, DisablingStopsAndEnablingPlaysOnAwake) {
    World world;
    AudioScene scene(world);
    SceneObject* o = world.CreateObject("Ambience");
    // Switched off before the component is added, so that the source can't wake before it has a
    // clip.
    o->SetActive(false);
    AudioSource* s = o->AddComponent<AudioSource>();
    s->clip = scene.clip;
    s->Play();  // inactive: nothing
    EXPECT_FALSE(s->isPlaying());
    o->SetActive(true);  // play on awake
    EXPECT_TRUE(s->isPlaying());
    o->SetActive(false);
    // Deactivating ends playback instead of pausing it, and the engine no longer counts the
    // source.
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(AudioEngine::playingSourceCount(), 0);
    DestroyImmediate(o);
    // A step after the destruction shows that the engine no longer touches the dead source.
    world.Step(0.1f);
}

TEST(AudioSource, WithoutAListenerPlayHeadsStandStill) {
    World world;
    AudioEngine::Reset();
    AudioSource* s = world.CreateObject("Source")->AddComponent<AudioSource>();
    s->clip = std::make_shared<AudioClip>("wind", 2.0f);
    s->Play();
    world.Step(0.1f);
    EXPECT_TRUE(s->isPlaying());
    // The source counts as playing, but the world's step moves no head without a listener.
    EXPECT_FLOAT_EQ(s->time(), 0.0f);
    // Advancing the engine directly moves the head by the full 0.5 s, so only the drive was
    // missing, not the playback.
    AudioEngine::Advance(0.5f);
    EXPECT_FLOAT_EQ(s->time(), 0.5f);
}

}  // namespace
}  // namespace engine
