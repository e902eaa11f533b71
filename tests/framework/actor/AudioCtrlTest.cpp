// The agent audio controller on the real audio service: sounds filed under animation layers and
// broken together, sounds leaving their layer as they stop, the owner's volume factor and
// audibility, pause and continue, and the animator-state sound.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "TestAgent.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/animation/StateMachineBehaviourRegistry.h"
#include "engine/core/Log.h"
#include "framework/actor/AgentAudio.h"
#include "framework/actor/AnimationAudio.h"
#include "framework/actor/AudioCtrl.h"
#include "framework/audio/AudioFixture.h"

namespace Module {
namespace {

// An agent on a scene object with named sources; their factors and audibility set by the test.
class AudioOwner : public engine::Behaviour, public Testing::TestAgent, public virtual IAgentAudioObject {
public:
    std::span<const engine::Ref<AgentAudio>> allAudio() const override { return sources; }
    // Scans the sources in the order they were added and returns the first live one with that key.
    // Get() can yield null, so it is tested before the key is read. An unknown key such as "tail"
    // or "nobody" gives nullptr.
    AgentAudio* GetAudio(std::string_view name) const override {
        for (const auto& ref : sources)
            if (AgentAudio* a = ref.Get(); a && a->key == name) return a;
        return nullptr;
    }
    // A key with no entry in the map counts as factor 1.0, so tests that set no factor work with
    // unscaled volumes.
    float GetAudioVolume(const AgentAudio& tar) const override {
        auto it = factor.find(tar.key);
        return it == factor.end() ? 1.0f : it->second;
    }
    // The audible flag silences everything, while muted silences the one source with that key. A
    // null tar asks about the owner as a whole, so only the flag decides.
    bool GetAudioActive(const AgentAudio* tar) const override { return audible && (tar == nullptr || tar->key != muted); }
    Delegate<>& onSwitchStation() override { return switched; }

    std::vector<engine::Ref<AgentAudio>> sources;
    std::map<std::string, float> factor;
    bool audible = true;
    std::string muted;
    Delegate<> switched;
};

class AudioCtrlTest : public Testing::AudioFixture {
public:
    // Both sources are in the owner's list before the controller is adopted and the owner is
    // created and born, so the controller finds them through allAudio() at every step of its life.
    void SetUp() override {
        AudioFixture::SetUp();
        AgentAudio::RegisterComponents();
        body = world->CreateObject("Monster");
        owner = body->AddComponent<AudioOwner>();
        mouth = Source("mouth", AudioPlayType::Audio);
        roar = Source("roar", AudioPlayType::Music);
        ctrl = &owner->Adopt(std::make_unique<AudioCtrl>(*owner));
        owner->Create();
        owner->Born();
    }

    // Builds a child object holding an engine source and its AgentAudio, then files it with the
    // owner. playOnAwake is switched off so that a start counted on the source comes from a play
    // request; the startCount() check of zero depends on that.
    AgentAudio* Source(const std::string& key, AudioPlayType type) {
        engine::SceneObject* o = world->CreateObject(key, body->transform());
        o->AddComponent<engine::AudioSource>()->playOnAwake = false;
        auto* a = o->AddComponent<AgentAudio>();
        a->key = key;
        a->playType(type);
        owner->sources.emplace_back(a);
        return a;
    }

    engine::SceneObject* body = nullptr;
    AudioOwner* owner = nullptr;
    AgentAudio* mouth = nullptr;
    AgentAudio* roar = nullptr;
    AudioCtrl* ctrl = nullptr;
};

TEST_F(AudioCtrlTest, TheControllerMakesEverySourceAnswerToItsOwnerAndFreesThemWhenItGoes) {
    EXPECT_EQ(mouth->owner, owner);
    EXPECT_EQ(roar->owner, owner);
    // Clearing the controllers destroys the AudioCtrl, while the scene objects stay in the world,
    // so mouth and roar can still be read afterwards.
    owner->ctrls.Clear();
    EXPECT_EQ(mouth->owner, nullptr);
    EXPECT_EQ(roar->owner, nullptr);
}

TEST_F(AudioCtrlTest, ThreeSoundsFiledUnderALayerAllStopWhenItBreaksAndTheLayerHasNoEntry) {
    // The three requests cover a looped sound, a one-shot and a source key the owner does not
    // have. All of them must land in layer 1.
    std::vector<AudioPlayPtr> plays = {ctrl->PlayAnimation("door", "mouth", 1, true),
                                       ctrl->PlayAnimationOneShot("shot", "mouth", 1),
                                       ctrl->PlayAnimation("door", "nobody", 1, false)};
    auto other = ctrl->PlayAnimation("door", "mouth", 2, true);
    // A handle is returned before its clip has arrived, so the test waits until each one has a
    // source before breaking the layer.
    for (const auto& p : plays) UntilAttached(p);
    EXPECT_EQ(ctrl->LayerPlays(1).size(), 3u);
    std::vector<bool> stops;
    // The handlers write into a local vector. The recorded false tells a sound that was cut off
    // from one that played to its end.
    for (const auto& p : plays) p->onStop.Add([&stops](bool complete) { stops.push_back(complete); });
    ctrl->BreakAnimationAudio(1);
    EXPECT_EQ(stops, (std::vector<bool>{false, false, false}));
    for (const auto& p : plays) EXPECT_TRUE(p->stopped());
    // Breaking a layer drops the layer's entry as well as its sounds. A layer whose sounds merely
    // ended keeps an empty entry, as the next test shows with layer 0.
    EXPECT_FALSE(ctrl->HasLayer(1));
    EXPECT_FALSE(other->stopped());
    EXPECT_EQ(ctrl->LayerPlays(2).size(), 1u);
    // One line per request in request order, the missing "nobody" source and the layer 2 sound
    // included. Only the one-shot gets the second wording, and breaking the layer adds no line.
    EXPECT_EQ(owner->log, (std::vector<std::string>{"播放声音door", "播放音效shot", "播放声音door", "播放声音door"}));
}

TEST_F(AudioCtrlTest, AFiledSoundThatEndsOnItsOwnOrIsStoppedElsewhereLeavesItsLayer) {
    auto shot = ctrl->PlayAnimation("shot", "mouth", 0, false);
    auto door = ctrl->PlayAnimation("door", "tail", 0, true);  // on a pooled source
    UntilAttached(shot);
    UntilAttached(door);
    Frames(5);  // the 0.3 s shot is over
    EXPECT_TRUE(shot->stopped());
    // Only the looped door is left: the finished shot took itself out of the layer without any
    // call to the controller.
    EXPECT_EQ(ctrl->LayerPlays(0), std::vector<AudioPlayPtr>{door});
    door->Stop();
    EXPECT_TRUE(ctrl->LayerPlays(0).empty());
    EXPECT_TRUE(ctrl->HasLayer(0));
}

TEST_F(AudioCtrlTest, ASourceKeyTheOwnerLacksPlaysOnAPooledSourceAndIsStillFiled) {
    auto play = ctrl->PlayAnimation("door", "tail", 3, false);
    UntilAttached(play);
    // The sound runs on neither of the owner's sources. autoCollection marks the substitute as one
    // that goes back to the pool.
    EXPECT_NE(play->source(), mouth);
    EXPECT_NE(play->source(), roar);
    EXPECT_TRUE(play->source()->autoCollection);
    EXPECT_EQ(ctrl->LayerPlays(3), std::vector<AudioPlayPtr>{play});
}

TEST_F(AudioCtrlTest, RequestsWhileTheOwnerIsNotAliveGiveNothing) {
    owner->Die();
    EXPECT_EQ(ctrl->PlayAnimation("door", "mouth", 1, false), nullptr);
    EXPECT_EQ(ctrl->PlayAnimationOneShot("shot", "mouth", 1), nullptr);
    EXPECT_EQ(ctrl->PlayMusic("A"), nullptr);
    EXPECT_FALSE(ctrl->HasLayer(1));
    // The empty log shows that a refused request returns before it writes its play line, just as
    // it returns before it makes a layer.
    EXPECT_TRUE(owner->log.empty());
    // Plain plays ask only the owner's audibility.
    EXPECT_NE(ctrl->PlayAudio("mouth", "door"), nullptr);
}

TEST_F(AudioCtrlTest, AnInaudibleSourceGivesNoHandleAndAClipArrivingWhileInaudibleNeverSounds) {
    owner->muted = "mouth";
    // Audibility is asked when the request is made, so a muted source gives nullptr instead of a
    // handle that stays silent.
    EXPECT_EQ(ctrl->PlayAudio("mouth", "door"), nullptr);
    EXPECT_EQ(ctrl->PlayAudioOneShot("mouth", "shot"), nullptr);
    owner->muted.clear();
    auto play = ctrl->PlayAudio("mouth", "door");
    ASSERT_NE(play, nullptr);
    // PlayAudio files nothing under a layer; only the animation calls do.
    EXPECT_FALSE(ctrl->HasLayer(0));
    // The handle was granted while the source was audible. Audibility is asked again when the clip
    // arrives, so muting in between keeps the source from ever starting.
    owner->muted = "mouth";  // before the clip arrives
    Frames(2);
    EXPECT_EQ(mouth->source()->startCount(), 0);
    EXPECT_FALSE(mouth->source()->isPlaying());
}

TEST_F(AudioCtrlTest, RefreshAppliesTheOwnerFactorToEachSourceOfItsOwnKind) {
    owner->factor = {{"mouth", 0.5f}, {"roar", 0.25f}};
    AudioPlay::AudioVolume(0.8f);
    AudioPlay::MusicVolume(0.4f);
    // 0.9 is a value that none of the expected products gives, so a source the handler leaves
    // alone can be told from one it writes.
    mouth->source()->volume = 0.9f;
    roar->source()->volume = 0.9f;
    mouth->OnAudioVolumeChanged(0.8f);
    // Effect volume times owner factor: 0.8 * 0.5 = 0.4.
    EXPECT_FLOAT_EQ(mouth->source()->volume, 0.4f);
    roar->OnAudioVolumeChanged(0.8f);
    EXPECT_FLOAT_EQ(roar->source()->volume, 0.9f);  // a music source ignores the effect volume
    roar->OnMusicVolumeChanged(0.4f);
    // The music source uses the music volume instead: 0.4 * 0.25 = 0.1. The mouth then ignores the
    // same music change and keeps its 0.4.
    EXPECT_FLOAT_EQ(roar->source()->volume, 0.1f);
    mouth->OnMusicVolumeChanged(0.4f);
    EXPECT_FLOAT_EQ(mouth->source()->volume, 0.4f);
    // A station change of the owner refreshes both.
    owner->factor = {{"mouth", 1.0f}, {"roar", 2.0f}};
    // Both products come to 0.8 here: the mouth has 0.8 * 1.0 and the roar 0.4 * 2.0, so a factor
    // above 1 does raise a source over the player's setting.
    owner->switched();
    EXPECT_FLOAT_EQ(mouth->source()->volume, 0.8f);
    EXPECT_FLOAT_EQ(roar->source()->volume, 0.8f);
    // And so does a birth; the player's volume setting reaches the sources through the factor.
    owner->factor = {{"mouth", 0.5f}};
    owner->Born();
    // Birth reads the factor anew: 0.8 * 0.5 = 0.4. The setter then reaches the source without a
    // direct handler call, giving 0.6 * 0.5 = 0.3.
    EXPECT_FLOAT_EQ(mouth->source()->volume, 0.4f);
    AudioPlay::SetAudioVolume(0.6f);
    EXPECT_FLOAT_EQ(mouth->source()->volume, 0.3f);
}

TEST_F(AudioCtrlTest, PauseHoldsTheSourcesAndTheControllerReadsUnActiveOnlyUntilContinue) {
    auto play = ctrl->PlayAudio("mouth", "door");
    // Looping keeps the door from running out, so the source has a sound to hold through each
    // pause.
    play->SetLoop(true);
    UntilAttached(play);
    ctrl->Pause();
    EXPECT_TRUE(mouth->source()->isPaused());
    EXPECT_EQ(ctrl->initStation(), InitStation::UnActive);
    ctrl->Continue();
    EXPECT_FALSE(mouth->source()->isPaused());
    EXPECT_EQ(ctrl->initStation(), InitStation::Normal);
    ctrl->Pause();
    EXPECT_TRUE(mouth->source()->isPaused());
    EXPECT_EQ(ctrl->initStation(), InitStation::UnActive);
    // The owner dies while the controller is paused, so the last Continue meets a dead owner and
    // must change nothing.
    owner->Die();
    ctrl->Continue();  // not alive: stays paused
    EXPECT_TRUE(ctrl->isPause());
    EXPECT_TRUE(mouth->source()->isPaused());
}

class AnimationAudioTest : public AudioCtrlTest {
public:
    // An animator below the owner whose "Roar" state carries an AnimationAudio.
    engine::Animator* Animator(const std::string& fields) {
        // The fields text is pasted into the controller's JSON as it stands, so it must be a
        // complete JSON object. The text is registered before Load asks for the address, and one
        // frame runs before a test calls Play.
        const std::string address = "Assets/Bundles/Test/Monster.controller";
        engine::Assets::RegisterText(address, R"({"layers": [{"name": "Base", "states": [
            {"name": "Idle", "clip": {"name": "Idle", "length": 1.0, "loop": true}},
            {"name": "Roar", "clip": {"name": "Roar", "length": 1.0, "loop": true},
             "behaviours": [{"type": "AnimationAudio", "fields": )" + fields + R"(}]}]}]})");
        engine::SceneObject* model = world->CreateObject("Model", body->transform());
        auto* animator = model->AddComponent<engine::Animator>();
        animator->SetController(engine::Assets::Load<engine::AnimatorController>(address));
        Frames(1);
        return animator;
    }
};

TEST_F(AnimationAudioTest, AStateSoundPlaysOnTheOwnersSourceWhileTheStateRuns) {
    engine::Animator* animator = Animator(R"({"audioPart": "mouth", "audioKey": "door", "isLoop": true, "is3D": true})");
    animator->Play("Roar");
    Frames(1);
    auto* behaviour = animator->GetBehaviour<AnimationAudio>();
    ASSERT_NE(behaviour, nullptr);
    // A copy of the handle is kept because the behaviour clears its own on leaving the state, and
    // the test still has to ask whether the sound stopped.
    AudioPlayPtr play = behaviour->play;
    ASSERT_NE(play, nullptr);
    // The sound is identified by the owner's object, not by the Model child that carries the
    // animator.
    EXPECT_EQ(play->ID(), ObjectKey(body));
    UntilAttached(play);
    EXPECT_EQ(play->source(), mouth);
    EXPECT_TRUE(mouth->source()->loop);
    // is3D in the state's fields becomes a spatialBlend of 1 on the source, and isLoop becomes its
    // loop flag.
    EXPECT_FLOAT_EQ(mouth->source()->spatialBlend, 1.0f);
    animator->Play("Idle");
    Frames(1);
    EXPECT_TRUE(play->stopped());
    EXPECT_EQ(behaviour->play, nullptr);
}

TEST_F(AnimationAudioTest, AnOwnerWithoutAnAudioControllerIsLoggedAndNothingPlays) {
    // The controller is removed before the animator is built, so the state is entered with an
    // owner that has nothing to play through.
    owner->ctrls.Clear();
    engine::Animator* animator = Animator(R"({"audioPart": "mouth", "audioKey": "door", "isOneShot": true})");
    engine::LogCapture log;
    animator->Play("Roar");
    Frames(1);
    EXPECT_TRUE(log.HasError("no audio controller"));
    EXPECT_EQ(animator->GetBehaviour<AnimationAudio>()->play, nullptr);
    // allPlay() is the list shared by all plays, so its being empty shows that no sound was
    // started by another route either.
    EXPECT_TRUE(AudioPlay::allPlay().empty());
}

}  // namespace
}  // namespace Module
