// The audio service: late clips with pending setters, the restore at stop, the shared sources,
// bulk pause and continue, the music history, speed and time scale, awaiting, destroyed sources.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/Waits.h"
#include "framework/audio/AudioFixture.h"

namespace Module {
namespace {

using Testing::AudioFixture;

// Requests sounds by name through AudioPlay, runs the fixture's frames until the clip arrives,
// then compares the returned handle with the engine source it borrowed. A handle exists and sits
// in allPlay() from the request on, while source() stays null until the clip attaches;
// UntilAttached bridges that gap. From then on a test can pause, stop or await the handle, and at
// the end the source's earlier values must be back. The volumes, live list, music history and time
// scale are static, so the requests of one test act on each other.
class AudioPlayTest : public AudioFixture {};

TEST_F(AudioPlayTest, ALateClipTakesThePendingSettersAndTheSourceGetsItsValuesBackAtStop) {
    const engine::Vector3 where(3, 0, 7);
    auto play = AudioPlay::Play("shot", where);
    // No source exists yet, so the handle has to keep these values itself and apply them when the
    // clip attaches.
    play->SetLoop(true).Set3D(1);
    EXPECT_EQ(play->source(), nullptr);
    EXPECT_EQ(AudioPlay::allPlay().size(), 1u);
    UntilAttached(play);
    // Both objects are kept in locals because Stop empties play->source(), and the checks after it
    // still need them.
    Audio* pooled = play->source();
    engine::AudioSource* s = pooled->source();
    EXPECT_TRUE(s->isPlaying());
    EXPECT_TRUE(s->loop);
    EXPECT_FLOAT_EQ(s->spatialBlend, 1.0f);
    EXPECT_FLOAT_EQ(pooled->transform()->position().x, 3.0f);
    EXPECT_FLOAT_EQ(pooled->transform()->position().z, 7.0f);
    // oldLoop and old3dBlend hold what the source had before the handle changed it; Stop writes
    // these back.
    EXPECT_FALSE(play->oldLoop);
    EXPECT_FLOAT_EQ(play->old3dBlend, 0.0f);
    // Ten frames of 0.1 s are 1 s, more than three times the clip, so a sound that did not loop
    // would have ended.
    Frames(10);  // loops past its 0.3 s
    EXPECT_TRUE(s->isPlaying());
    play->Stop();
    EXPECT_TRUE(AudioPlay::allPlay().empty());
    EXPECT_EQ(play->source(), nullptr);  // back in its pool
    EXPECT_FALSE(pooled->gameObject()->activeSelf());
    EXPECT_FALSE(s->loop);
    EXPECT_FLOAT_EQ(s->spatialBlend, 0.0f);
    EXPECT_EQ(s->clip, nullptr);
}

TEST_F(AudioPlayTest, AGivenSourceGetsItsOwnValuesBackAtStopAndStaysWhereItIs) {
    // The restore checks show what AgentSource gives by default: no loop, blend 0.3, range 40,
    // pitch 1.2. Each differs from what is set below, so a value that was not restored cannot pass
    // unnoticed.
    Audio* agent = AgentSource("Agent");
    auto play = AudioPlay::Play("door", agent);
    std::vector<bool> stops;
    play->onStop.Add([&stops](bool complete) { stops.push_back(complete); });
    play->SetLoop(true).Set3D(1).Set3DRange(20).SetSpeed(2);
    UntilAttached(play);
    engine::AudioSource* s = agent->source();
    EXPECT_TRUE(s->loop);
    EXPECT_FLOAT_EQ(s->spatialBlend, 1.0f);
    EXPECT_FLOAT_EQ(s->maxDistance, 20.0f);
    EXPECT_FLOAT_EQ(s->pitch, 2.0f);
    play->Stop();
    // The argument tells how the sound ended: false for a Stop from outside, true when the clip
    // ran out by itself.
    EXPECT_EQ(stops, std::vector<bool>{false});
    EXPECT_FALSE(s->loop);
    EXPECT_FLOAT_EQ(s->spatialBlend, 0.3f);
    EXPECT_FLOAT_EQ(s->maxDistance, 40.0f);
    EXPECT_FLOAT_EQ(s->pitch, 1.2f);
    EXPECT_EQ(play->source(), agent);  // not pooled: stays attached, inert
    EXPECT_TRUE(agent->gameObject()->activeSelf());
    play->Stop();  // a second stop does nothing
    EXPECT_EQ(stops.size(), 1u);
}

TEST_F(AudioPlayTest, OnTheSharedSourcesBlendAndSpeedChangeNothingButLoopDoes) {
    auto play = AudioPlay::Play("door");
    play->Set3D(1).SetSpeed(3).SetLoop(true);  // before the clip arrived
    UntilAttached(play);
    // A request with neither a position nor a source lands on globle. Several sounds can use it at
    // once, so a blend or speed set for one handle would change the others too.
    EXPECT_EQ(play->source(), globle);
    engine::AudioSource* s = globle->source();
    EXPECT_FLOAT_EQ(s->spatialBlend, 0.0f);
    EXPECT_FLOAT_EQ(s->pitch, 1.0f);
    EXPECT_TRUE(s->loop);
    // The same setters run again because a value kept for a late clip and a value set on an
    // attached source take effect at different moments; both have to be ignored here.
    play->Set3D(1).SetSpeed(3);  // after
    EXPECT_FLOAT_EQ(s->spatialBlend, 0.0f);
    EXPECT_FLOAT_EQ(s->pitch, 1.0f);
    EXPECT_FALSE(play->CanSet());
    EXPECT_FALSE(globle->autoCollection);
    // Loop is the one value that got through, so it is also the one Stop must undo. The object
    // stays active because globle is not collected into a pool.
    play->Stop();
    EXPECT_FALSE(s->loop);
    EXPECT_TRUE(globle->gameObject()->activeSelf());
}

TEST_F(AudioPlayTest, AFinishedEffectCompletesReturnsItsSourceAndClearsTheClip) {
    auto play = AudioPlay::PlayOneShot("shot", engine::Vector3(1, 2, 3));
    play->SetLoop(true);  // ignored on a one-shot
    std::vector<bool> stops;
    play->onStop.Add([&stops](bool complete) { stops.push_back(complete); });
    UntilAttached(play);
    // Remembered so that the source can still be inspected after the handle lets go of it, and
    // recognised when it is lent out again.
    Audio* pooled = play->source();
    EXPECT_EQ(pooled->source()->oneShotVoices(), 1);
    EXPECT_TRUE(pooled->hasCompletion());
    // Six frames are 0.6 s, twice the clip's length. Had the loop request been taken, no stop
    // would have been recorded by now.
    Frames(6);
    EXPECT_EQ(stops, std::vector<bool>{true});
    EXPECT_TRUE(AudioPlay::allPlay().empty());
    EXPECT_FALSE(pooled->gameObject()->activeSelf());
    // The pooled source is lent again to the next request.
    auto next = AudioPlay::Play("shot", engine::Vector3(0, 0, 0));
    UntilAttached(next);
    EXPECT_EQ(next->source(), pooled);
}

TEST_F(AudioPlayTest, TwoSoundsOnTheSharedSourceBothLeaveTheLiveListWithTheirStop) {
    auto first = AudioPlay::PlayOneShot("shot");
    UntilAttached(first);
    // One frame puts the second start about 0.1 s after the first, so the two 0.3 s sounds overlap
    // on the same source.
    Frames(1);
    auto second = AudioPlay::PlayOneShot("shot");  // within the first one's 0.3 s
    UntilAttached(second);
    std::vector<bool> firstStops;
    std::vector<bool> secondStops;
    first->onStop.Add([&firstStops](bool complete) { firstStops.push_back(complete); });
    second->onStop.Add([&secondStops](bool complete) { secondStops.push_back(complete); });
    // Long enough for both sounds to run out, so each listener must have been called exactly once,
    // with true.
    Frames(8);
    EXPECT_EQ(firstStops, std::vector<bool>{true});
    EXPECT_EQ(secondStops, std::vector<bool>{true});  // the first one's stop ended its sound too
    EXPECT_TRUE(AudioPlay::allPlay().empty());
    // No completion may stay behind on the shared source once both handles are gone.
    EXPECT_FALSE(globle->hasCompletion());
}

TEST_F(AudioPlayTest, ALoadedClipIsReusedAndAttachesInTheRequest) {
    auto first = AudioPlay::Play("door", AgentSource("A1"));
    UntilAttached(first);
    // No frame runs between this request and the check of its source, so the attach must happen
    // inside Play itself.
    auto second = AudioPlay::Play("door", AgentSource("A2"));
    EXPECT_NE(second->source(), nullptr);
    // Both handles point to the same clip record, and the zero pending count shows that the second
    // request started no load.
    EXPECT_EQ(second->info(), first->info());
    EXPECT_EQ(engine::Assets::pendingCount(), 0u);
}

TEST_F(AudioPlayTest, UnknownNamesAndClipsThatNeverLoadCompleteAtOnceAndAreNotKept) {
    engine::LogCapture capture;
    // Play raises the error itself, before any frame runs, so the capture and the log switch have
    // to be in place before the request.
    AudioPlay::SetIsLog(true);
    auto unknown = AudioPlay::Play("nothing");
    EXPECT_TRUE(unknown->isComplete());
    EXPECT_FALSE(unknown->MoveNext());
    EXPECT_TRUE(capture.HasError("无法找到音频文件: nothing"));
    // This name is known but its clip fails to load. Unlike an unknown name, the handle is live at
    // first and leaves the list only when the load has failed, here within two frames.
    auto broken = AudioPlay::Play("broken");
    EXPECT_FALSE(broken->isComplete());
    EXPECT_EQ(AudioPlay::allPlay().size(), 1u);
    Frames(2);
    EXPECT_TRUE(broken->failed());
    EXPECT_TRUE(broken->isComplete());
    EXPECT_TRUE(AudioPlay::allPlay().empty());
    auto music = AudioPlay::PlayBackGroundMusic("nothing");
    // Music normally never completes, so a track that cannot be found must still end the wait, or
    // a routine awaiting it would hang.
    EXPECT_FALSE(music->MoveNext());
}

TEST_F(AudioPlayTest, TheSwitchOffGivesHandlesThatNeverPlay) {
    // Play still returns a handle while the switch is off, so callers can use it without a null
    // check. Three frames leave time for a load that must not lead to an attach.
    AudioPlay::SetPlayAudio(false);
    auto play = AudioPlay::Play("door");
    Frames(3);
    EXPECT_EQ(play->source(), nullptr);
    EXPECT_TRUE(AudioPlay::allPlay().empty());
    EXPECT_TRUE(play->isComplete());
}

TEST_F(AudioPlayTest, StopAudioWithAPredicateStopsEveryAcceptedHandleInARow) {
    std::vector<AudioPlayPtr> plays;
    // Separate sources let all four handles be live together; the first three get the tag and the
    // fourth is the control.
    for (int i = 0; i < 4; ++i) plays.push_back(AudioPlay::Play("door", AgentSource("S" + std::to_string(i))));
    for (int i = 0; i < 3; ++i) plays[i]->SetID(ObjectKey::FromText("group"), "g");
    // The accepted handles are neighbours at the front of the list. This is the case where
    // removing entries during a forward walk would skip every second one, for example stopping 0
    // and 2 but not 1.
    AudioPlay::StopAudio([](const AudioPlay& p) { return p.tag() == "g"; });
    ASSERT_EQ(AudioPlay::allPlay().size(), 1u);
    EXPECT_EQ(AudioPlay::allPlay()[0], plays[3]);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(plays[i]->stopped());
    Frames(3);  // the stopped ones never attach
    for (int i = 0; i < 3; ++i) EXPECT_EQ(plays[i]->source(), nullptr);
    EXPECT_NE(plays[3]->source(), nullptr);
}

TEST_F(AudioPlayTest, AGamePauseHoldsTheSoundsThatObeyItAndOnlyThoseLiveAtThatMoment) {
    auto normal = AudioPlay::Play("door", AgentSource("N"));
    normal->SetLoop(true);
    auto click = AudioPlay::Play("door", AgentSource("Click"));
    // The two handles differ only in this flag, so the game pause must tell them apart by it.
    click->SetLoop(true).SetIgnorePause(true);
    UntilAttached(normal);
    UntilAttached(click);
    TimeHelper::Pause();
    EXPECT_TRUE(normal->source()->source()->isPaused());
    EXPECT_FALSE(click->source()->source()->isPaused());
    // Requested while the game is paused. The pause is applied once to the handles live at that
    // moment, so this one starts and plays on.
    auto later = AudioPlay::Play("door", AgentSource("Later"));
    UntilAttached(later);
    EXPECT_TRUE(later->source()->source()->isPlaying());
    // Back to obeying the pause while the game is paused: it pauses.
    click->SetIgnorePause(false);
    EXPECT_TRUE(click->source()->source()->isPaused());
    // Continue releases both sounds, although one was paused by the game pause and the other by
    // its changed flag.
    TimeHelper::Continue();
    EXPECT_FALSE(normal->source()->source()->isPaused());
    EXPECT_TRUE(normal->source()->source()->isPlaying());
    EXPECT_FALSE(click->source()->source()->isPaused());
    // A paused looping handle is not complete.
    normal->Pause();
    EXPECT_FALSE(normal->isComplete());
}

TEST_F(AudioPlayTest, SpeedIsTimesTheGameTimeScaleUnlessTheHandleIgnoresThePause) {
    struct Case {
        bool ignorePause;
        float expected;
    };
    // With time scale 0.5 and speed 2, a handle that obeys the pause gets pitch 2 * 0.5 = 1, and
    // one that ignores it gets the plain 2.
    for (const Case c : {Case{false, 1.0f}, Case{true, 2.0f}}) {
        TimeHelper::SetTimeScale(0.5f);
        auto play = AudioPlay::Play("door", AgentSource("Speed", false, 0.0f, 15.0f, 1.0f));
        play->SetIgnorePause(c.ignorePause).SetSpeed(2);
        UntilAttached(play);
        EXPECT_FLOAT_EQ(play->source()->source()->pitch, c.expected) << "ignorePause " << c.ignorePause;
        play->Stop();
        // The time scale is global. It goes back to 1 so that the refresh check after the loop
        // sees a real change.
        TimeHelper::SetTimeScale(1.0f);
    }
    // A new time scale refreshes the speed of the handles that obey the pause.
    auto play = AudioPlay::Play("door", AgentSource("Refresh"));
    UntilAttached(play);
    // No speed was set on this handle, so the new pitch is 1 * 0.25, applied to a sound that is
    // already playing.
    TimeHelper::SetTimeScale(0.25f);
    EXPECT_FLOAT_EQ(play->source()->source()->pitch, 0.25f);
}

TEST_F(AudioPlayTest, TheMusicHistoryFollowsRequestsAndGoingBack) {
    AudioPlay::PlayBackGroundMusic("A");
    AudioPlay::PlayBackGroundMusic("B");
    AudioPlay::PlayBackGroundMusic("A");
    // A repeated name is kept as its own entry, since the history records requests and not
    // distinct tracks.
    EXPECT_EQ(AudioPlay::musicQueue(), (std::vector<std::string>{"A", "B", "A"}));
    // Going back drops the last entry and plays the one before it without adding it again: A, B, A
    // becomes A, B.
    auto back = AudioPlay::PlayBackMusic();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->info()->name, "B");
    EXPECT_EQ(AudioPlay::musicQueue(), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(AudioPlay::currentMusic(), back);

    AudioPlay::ClearMusicStack();
    AudioPlay::PlayBackGroundMusic("A");
    AudioPlay::PlayBackGroundMusic("B");
    AudioPlay::PlayBackGroundMusic("C");
    // With the last argument true the history A, B, C shrinks to the single A instead of growing
    // to four entries. One entry leaves nothing to go back to, so the next call gives null.
    AudioPlay::PlayBackGroundMusic("A", AudioFlag::None, true);
    EXPECT_EQ(AudioPlay::musicQueue(), (std::vector<std::string>{"A"}));
    EXPECT_EQ(AudioPlay::PlayBackMusic(), nullptr);
    // Only the latest music handle stays live.
    EXPECT_EQ(AudioPlay::allPlay().size(), 1u);
    // Five requests more than the limit, with alternating names so that neighbours differ; the
    // size must stop at the limit.
    for (size_t i = 0; i < AudioPlay::kMusicHistoryLimit + 5; ++i) AudioPlay::PlayBackGroundMusic(i % 2 ? "A" : "B");
    EXPECT_EQ(AudioPlay::musicQueue().size(), AudioPlay::kMusicHistoryLimit);
}

TEST_F(AudioPlayTest, MusicPlaysOnTheMusicSourceLoopsIgnoresPauseAndUsesTheMusicVolume) {
    // The two volumes differ, so a track that took the effect volume would show 0.7 instead of
    // 0.4.
    AudioPlay::SetMusicVolume(0.4f);
    AudioPlay::SetAudioVolume(0.7f);
    auto music = AudioPlay::PlayBackGroundMusic("A");
    music->Set3D(1);
    UntilAttached(music);
    EXPECT_EQ(music->source(), bgm);
    engine::AudioSource* s = bgm->source();
    EXPECT_TRUE(s->loop);
    EXPECT_FLOAT_EQ(s->volume, 0.4f);
    EXPECT_FLOAT_EQ(s->spatialBlend, 0.0f);
    TimeHelper::Pause();
    // SetIgnorePause was not called on this handle; ignoring the pause comes with being music.
    EXPECT_FALSE(s->isPaused());
    TimeHelper::Continue();
    // Without a predicate StopAudio spares the music, so StopPlayBGM is needed to empty the list.
    AudioPlay::StopAudio();  // everything but the music
    EXPECT_EQ(AudioPlay::allPlay().size(), 1u);
    AudioPlay::StopPlayBGM();
    EXPECT_TRUE(AudioPlay::allPlay().empty());
    EXPECT_FALSE(s->isPlaying());
}

// Waits for the handle and records when it ended.
engine::Routine AwaitHandle(AudioPlayPtr play, int* endedAtFrame) {
    // The handle is taken by value, so the coroutine frame shares its ownership for the whole
    // wait. The int is a plain pointer and must outlive the routine.
    co_await engine::WaitEnumerator(std::static_pointer_cast<engine::IEnumerator>(play));
    *endedAtFrame = engine::Time::frameCount();
}

TEST_F(AudioPlayTest, AwaitingAnEffectEndsWithTheClipOrTheListenerAndMusicNeverEnds) {
    // -1 marks a wait that has not ended, as every recorded value is a frame number.
    int effectEnd = -1, listenedEnd = -1, musicEnd = -1;
    auto effect = AudioPlay::Play("shot", AgentSource("E"));
    auto listened = AudioPlay::Play("door", AgentSource("L"));
    listened->SetLoop(true);
    bool enough = false;
    // The listener reads the local by reference, so setting the flag later is enough to end the
    // wait.
    listened->SetListener([&enough] { return enough; });
    auto music = AudioPlay::PlayBackGroundMusic("A");
    engine::Routine r1 = AwaitHandle(effect, &effectEnd);
    engine::Routine r2 = AwaitHandle(listened, &listenedEnd);
    engine::Routine r3 = AwaitHandle(music, &musicEnd);
    // 0.8 s is past the end of the 0.3 s effect, while the looping sound goes on waiting for its
    // listener.
    Frames(8);
    EXPECT_GT(effectEnd, 0);
    EXPECT_EQ(listenedEnd, -1);
    enough = true;
    Frames(2);
    EXPECT_GT(listenedEnd, effectEnd);
    Frames(100);  // 10 s: the 5 s track loops
    EXPECT_EQ(musicEnd, -1);
    // An awaited handle with an unknown clip does not hold the routine.
    int unknownEnd = -1;
    engine::Routine r4 = AwaitHandle(AudioPlay::Play("nothing"), &unknownEnd);
    // No frame has run since the call, so the routine starts at once and passes the wait without
    // suspending.
    EXPECT_TRUE(r4.Done());
    EXPECT_GT(unknownEnd, 0);
    // This wait would never end by itself, so it is stopped before the local it writes to goes out
    // of scope.
    r3.Stop();
}

TEST_F(AudioPlayTest, ASourceDestroyedUnderAHandleLeavesAHandleWithoutASource) {
    Audio* agent = AgentSource("Doomed");
    auto play = AudioPlay::Play("door", agent);
    play->SetLoop(true);
    UntilAttached(play);
    int stops = 0;
    play->onStop.Add([&stops](bool) { ++stops; });
    // Destroying the object takes the handle off the live list without raising onStop. The count
    // must stay 0 even after the explicit Stop below.
    engine::DestroyImmediate(agent->gameObject());
    EXPECT_TRUE(AudioPlay::allPlay().empty());
    EXPECT_EQ(play->source(), nullptr);
    EXPECT_TRUE(play->isComplete());
    // Every call in the chain must cope with a missing source and still return the handle for the
    // next one.
    play->SetLoop(false).Set3D(1).SetSpeed(2).Pause().Continue().MuteAudioPlay(true);
    play->Stop();
    EXPECT_EQ(stops, 0);
    EXPECT_EQ(play->ToString(), "_");
    // Destroyed while its clip is still loading: it never attaches.
    Audio* early = AgentSource("Early");
    auto pending = AudioPlay::Play("shot", early);
    // Here the source goes before the clip arrives, so the load finishes for a handle that has
    // nothing left to attach to.
    engine::DestroyImmediate(early->gameObject());
    Frames(3);
    EXPECT_EQ(pending->source(), nullptr);
    EXPECT_TRUE(pending->isComplete());
    EXPECT_TRUE(AudioPlay::allPlay().empty());
}

TEST_F(AudioPlayTest, VolumesAndMuteReachEnabledSourcesThroughTheirEvents) {
    Audio* effect = AgentSource("Fx");
    std::vector<float> heard;
    auto key = AudioPlay::onAudioVolumeChanged().Add([&heard](float v) { heard.push_back(v); });
    AudioPlay::SetAudioVolume(0.3f);
    AudioPlay::SetMusicVolume(0.6f);
    AudioPlay::SetMute(true);
    // Only the effect volume reaches this event; the music volume and the mute must not show up in
    // the list.
    EXPECT_EQ(heard, std::vector<float>{0.3f});
    EXPECT_FLOAT_EQ(effect->source()->volume, 0.3f);
    EXPECT_FLOAT_EQ(bgm->source()->volume, 0.6f);
    EXPECT_TRUE(effect->source()->mute);
    // The new volume is stored but not sent out, so the source stays at 0.3 until it is enabled
    // again and picks up 0.9.
    AudioPlay::AudioVolume(0.9f);  // the plain setter raises nothing
    EXPECT_EQ(heard.size(), 1u);
    EXPECT_FLOAT_EQ(effect->source()->volume, 0.3f);
    effect->SetEnabled(false);
    AudioPlay::SetMute(false);
    // A disabled source does not follow the events, so it misses the unmute and keeps its old
    // state.
    EXPECT_TRUE(effect->source()->mute);
    effect->SetEnabled(true);  // takes the current values when enabled again
    EXPECT_FALSE(effect->source()->mute);
    EXPECT_FLOAT_EQ(effect->source()->volume, 0.9f);
    // The event is static and the lambda refers to a local vector, so the listener must not
    // outlive the test.
    AudioPlay::onAudioVolumeChanged().Remove(key);
}

TEST_F(AudioPlayTest, ASourceWithPlayOnAwakePlaysItsOwnClipWhenEnabled) {
    engine::SceneObject* o = world->CreateObject("Ambient");
    // The object stays inactive while its components are set up. Otherwise they would be enabled
    // before their clip and flags were in place.
    o->SetActive(false);
    auto* s = o->AddComponent<engine::AudioSource>();
    // The engine's own start is off, so the sound can only come from Audio, which puts it in the
    // live list.
    s->playOnAwake = false;
    s->clip = std::make_shared<engine::AudioClip>("wind", 0.5f);
    auto* audio = o->AddComponent<Audio>();
    audio->playOnAwake = true;
    o->SetActive(true);
    ASSERT_EQ(AudioPlay::allPlay().size(), 1u);
    EXPECT_TRUE(s->isPlaying());
    // 0.7 s is longer than the 0.5 s clip.
    Frames(7);
    EXPECT_TRUE(AudioPlay::allPlay().empty());
    EXPECT_NE(s->clip, nullptr);  // CompleteNotNull: the clip stays
}

TEST_F(AudioPlayTest, GetAudioClipPreloadsOnceAndCallsBackWithTheClip) {
    std::vector<std::string> got;
    AudioPlay::GetAudioClip("click", [&got](std::shared_ptr<engine::AudioClip> clip) { got.push_back(clip->name); });
    // The second request comes before any frame has run, so both callbacks are waiting for the
    // clip and each must get its own call. The unknown name must not call back at all, or a "?"
    // would appear.
    AudioPlay::GetAudioClip("click", [&got](std::shared_ptr<engine::AudioClip> clip) { got.push_back(clip->name); });
    AudioPlay::GetAudioClip("nothing", [&got](std::shared_ptr<engine::AudioClip>) { got.push_back("?"); });
    Frames(2);
    EXPECT_EQ(got, (std::vector<std::string>{"click", "click"}));
    auto play = AudioPlay::Play("click");
    EXPECT_EQ(play->source(), globle);  // the clip was there already
}

TEST_F(AudioPlayTest, ThePooledPrefabAndTheEngineBindingsLoadFromContent) {
    engine::SceneObject* o = engine::Assets::Instantiate("Assets/Bundles/AudioCompont/AudioPrefab.prefab", nullptr);
    ASSERT_NE(o, nullptr);
    auto* audio = o->GetComponent<Audio>();
    ASSERT_NE(audio, nullptr);
    EXPECT_TRUE(audio->autoCollection);
    ASSERT_NE(audio->source(), nullptr);
    EXPECT_FALSE(audio->source()->playOnAwake);
    EXPECT_FLOAT_EQ(audio->source()->maxDistance, 15.0f);
    // The clip field holds a path, which the binding turns into a loaded clip named "reload",
    // without folder or extension. Loop and pitch are given values that differ from the usual
    // false and 1.
    engine::Assets::RegisterText("Assets/Bundles/Test/Radio.prefab", R"({"name": "Radio", "components": [
        {"type": "AudioSource", "fields": {"clip": "Audio/reload.clip", "loop": true, "playOnAwake": false, "pitch": 0.5}}]})");
    engine::SceneObject* radio = engine::Assets::Instantiate("Assets/Bundles/Test/Radio.prefab", nullptr);
    ASSERT_NE(radio, nullptr);
    auto* s = radio->GetComponent<engine::AudioSource>();
    ASSERT_NE(s->clip, nullptr);
    EXPECT_EQ(s->clip->name, "reload");
    EXPECT_FLOAT_EQ(s->clip->length, 1.4f);
    EXPECT_TRUE(s->loop);
    EXPECT_FLOAT_EQ(s->pitch, 0.5f);
}

}  // namespace
}  // namespace Module
