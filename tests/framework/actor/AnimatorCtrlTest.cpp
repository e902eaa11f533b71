// Plays, passes, completion, triggers and layer fades of the layered animation controller, on a
// real animator driven frame by frame.
#include "framework/actor/AnimatorCtrl.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AnimTestKit.h"
#include "engine/core/Routine.h"
#include "framework/actor/AnimationBlendTree.h"
#include "framework/time/Async.h"

namespace Module {
namespace {

using Testing::AnimatorCtrlFixture;

// When a play counts as complete: the clip, the duration or speed set, and the completion time
// (frames of 0.125 s; -1 for never within 6 s).
struct CompletionCase {
    // Becomes part of the generated test name, so it must be unique and hold only letters, digits
    // or underscores.
    const char* name;
    const char* clip;
    float duration;  // 0: not set
    float speed;     // 0: not set
    float completesAt;
    float speedParameter;  // the clip's speed parameter afterwards (0: the clip has none)
};

// Times fall on whole frames: 0.625 s is the first one past 60 percent of a second, for Leave as
// authored and for Charge squeezed into 1 s. The speed parameter is clip length over duration, 2 /
// 1 = 2, while half speed stretches 2 s to 2 / 0.5 = 4 s. Slow has no parameter to change, yet its
// play still completes at the 1 s that was set.
const CompletionCase kCompletion[] = {
    {"LeftAtHalfCompletesAtSixtyPercent", "Leave", 0, 0, 0.625f, 0},
    {"StayingCompletesAtItsFullLength", "Attack", 0, 0, 1.0f, 0},
    {"TwoSecondClipAtDurationOneLeavesEarly", "Charge", 1, 0, 0.625f, 2},
    {"TwoSecondClipAtDurationOneStaysToOneSecond", "ChargeStay", 1, 0, 1.0f, 2},
    {"DurationWithoutSpeedParameterOnlyRecorded", "Slow", 1, 0, 1.0f, 0},
    {"HalfSpeedDoublesTheDuration", "ChargeStay", 0, 0.5f, 4.0f, 0.5f},
    {"NearZeroDurationChangesNothing", "Attack", 0.00005f, 0, 1.0f, 0},
    {"ClipLoopingByItselfNeverCompletes", "Loop", 0, 0, -1, 0},
};

class CompletionTable : public AnimatorCtrlFixture, public ::testing::WithParamInterface<CompletionCase> {};

TEST_P(CompletionTable, CompletesAtTheExpectedTime) {
    const CompletionCase& c = GetParam();
    Begin();
    auto play = ctrl->Play(c.clip, 0, AnimationFlag::None);
    ASSERT_TRUE(play);
    // Zero means the table leaves the setter uncalled, so the other rows run at the clip's own
    // length and speed.
    if (c.duration != 0) play->SetDuationTime(c.duration);
    if (c.speed != 0) play->SetDuationSpeed(c.speed);
    if (c.speedParameter != 0) {
        // The controller names each speed parameter after its state, so the clip name serves as
        // the parameter name.
        EXPECT_FLOAT_EQ(animator().GetFloat(c.clip), c.speedParameter);
    }
    float completedAt = -1;
    play->onStationChange.Add([&](AnimationPlay* p) {
        // The handler runs during the update, before frames is raised, hence the + 1: a play
        // completing in the eighth update sees 7 and notes 8 * 0.125 = 1 s.
        if (p->station() == AnimationPlayStation::Complete) completedAt = static_cast<float>(frames + 1) * kFrame;
    });
    // 48 frames are 6 s, longer than the slowest completing row (4 s). A play that is still
    // running then leaves completedAt at -1, the table's value for never.
    for (int32_t i = 0; i < 48 && completedAt < 0; ++i) Frames(1);
    EXPECT_FLOAT_EQ(completedAt, c.completesAt);
    if (c.completesAt < 0) {
        EXPECT_EQ(play->station(), AnimationPlayStation::Playing);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, CompletionTable, ::testing::ValuesIn(kCompletion),
                         [](const ::testing::TestParamInfo<CompletionCase>& info) { return std::string(info.param.name); });

class AnimatorCtrlTest : public AnimatorCtrlFixture {};

TEST_F(AnimatorCtrlTest, ListsTheClipsInOrderAndBlendTreesOnRequest) {
    std::vector<std::string> names;
    for (const auto& info : ctrl->animationInfo()) names.push_back(info->name);
    // Clips come layer by layer in authored order. The blend tree Move is not listed itself, but
    // its children Walk and Run are, in its place after Loop.
    EXPECT_EQ(names, (std::vector<std::string>{"Idle", "Attack", "Leave", "Charge", "ChargeStay", "Slow", "Loop", "Walk",
                                               "Run", "Empty", "Wave", "Point", "Nod", "Blank", "Smile"}));
    EXPECT_EQ(ctrl->layer().size(), 3u);
    EXPECT_TRUE(ctrl->GetInfo("Charge", 0)->haveParamater());
    EXPECT_FALSE(ctrl->GetInfo("Slow", 0)->haveParamater());
    EXPECT_FLOAT_EQ(ctrl->GetAnimationDuation("Slow"), 2.0f);
    // An unknown name gives 0 instead of failing. A blend tree added by name also gives 0, so a
    // zero duration does not tell the two apart.
    EXPECT_FLOAT_EQ(ctrl->GetAnimationDuation("Missing"), 0.0f);
    ctrl->AddBlendTree("Move");
    EXPECT_FLOAT_EQ(ctrl->GetAnimationDuation("Move"), 0.0f);
}

TEST_F(AnimatorCtrlTest, ABlendTreeCompletesOnceTheAnimatorLeftItOutsideATransition) {
    ctrl->AddBlendTree("Move");
    Begin();
    auto play = ctrl->Play("Move", 0, AnimationFlag::None);
    ASSERT_TRUE(play);
    world->Step(kFrame);  // as when asked in the owner's update: the animator takes it first
    // Ten frames are 1.25 s, longer than either child clip. The tree has no length of its own, so
    // its percent stays 0 and time alone does not complete it.
    Frames(10);
    EXPECT_EQ(play->station(), AnimationPlayStation::Playing);
    EXPECT_FLOAT_EQ(play->percent(), 0.0f);
    // Goes straight to the animator, past the controller, which has to notice by itself that the
    // state was left.
    animator().Play("Idle", 0);
    Frames(2);
    EXPECT_EQ(play->station(), AnimationPlayStation::Complete);
}

TEST_F(AnimatorCtrlTest, SetLoopThreeRestartsTwiceAndCompletesOnTheThirdPass) {
    Begin();
    auto play = ctrl->Play("Attack", 0, AnimationFlag::None);
    play->SetLoop(3);
    std::vector<int32_t> passes;
    // The bound of 30 frames ends the loop if the play never completes. A pass number is noted
    // when it changes, so a restart shows as one new entry.
    for (int32_t i = 0; i < 30 && play->station() == AnimationPlayStation::Playing; ++i) {
        Frames(1);
        if (passes.empty() || passes.back() != play->currentLoop()) passes.push_back(play->currentLoop());
    }
    EXPECT_EQ(passes, (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(play->station(), AnimationPlayStation::Complete);
    // Three passes of 1 s at eight frames each.
    EXPECT_EQ(frames, 24);
    EXPECT_EQ(play->currentLoop(), 3);
}

TEST_F(AnimatorCtrlTest, SetLoopMinusOneNeverCompletesAndKeepsItsFirstPass) {
    Begin();
    auto play = ctrl->Play("Attack", 0, AnimationFlag::None);
    play->SetLoop(-1);
    // 40 frames are 5 s, five times the clip's length, and the pass counter still stays at 1.
    Frames(40);
    EXPECT_EQ(play->station(), AnimationPlayStation::Playing);
    EXPECT_EQ(play->currentLoop(), 1);
    EXPECT_TRUE(InState("Attack"));
}

TEST_F(AnimatorCtrlTest, TwoFrameCallbacksAtHalfASecondFireInTheSameUpdateInOrder) {
    Begin();
    auto play = ctrl->Play("Attack", 0, AnimationFlag::None);
    std::vector<std::string> fired;
    play->SetFrameCallback(0.5f, [&] { fired.push_back("a" + std::to_string(frames)); });
    play->SetFrameCallback(0.5f, [&] { fired.push_back("b" + std::to_string(frames)); });
    Frames(8);
    // Both callbacks share one time, so neither replaces the other. Running on to the clip's end
    // shows that they do not fire again.
    EXPECT_EQ(fired, (std::vector<std::string>{"a3", "b3"}));  // in the fourth update (0.5 s)
}

TEST_F(AnimatorCtrlTest, TriggersRunPauseContinueCompleteInThatOrderEachOnce) {
    Begin();
    auto play = ctrl->Play("Slow", 0, AnimationFlag::None);
    std::vector<std::string> stations;
    // Starts as true so that the check below fails if the Complete handler never runs.
    bool heldAtEnd = true;
    play->onStationChange.Add([&](AnimationPlay* p) {
        stations.push_back(std::to_string(static_cast<int>(p->station())));
        // The layer's handler came first: the layer has let go already.
        if (p->station() == AnimationPlayStation::Complete) heldAtEnd = ctrl->layer()[0]->currentPlay() != nullptr;
    });
    bool go = false;
    // One flag opens the three triggers together, so a single update has to carry the play through
    // pause, continue and completion.
    play->SetPause([&] { return go; }).SetContinue([&] { return go; }).SetComplete([&] { return go; });
    Frames(2);
    EXPECT_TRUE(stations.empty());
    go = true;
    Frames(1);
    // The numbers are the station values as integers: 1 for Pause, 0 for Playing, 2 for Complete.
    EXPECT_EQ(stations, (std::vector<std::string>{"1", "0", "2"}));
    EXPECT_FALSE(heldAtEnd);
    EXPECT_FALSE(ctrl->layer()[0]->currentPlay());
    EXPECT_TRUE(play->isComplete());
    EXPECT_FALSE(play->MoveNext());
}

TEST_F(AnimatorCtrlTest, AListenerCompletesThePlayInItsUpdate) {
    Begin();
    auto play = ctrl->Play("Slow", 0, AnimationFlag::None);
    bool done = false;
    play->SetListener([&] { return done; });
    Frames(3);
    // True means there is still something to wait for.
    EXPECT_TRUE(play->MoveNext());
    done = true;
    EXPECT_FALSE(play->isComplete());  // the listener enters through the update
    Frames(1);
    EXPECT_TRUE(play->isComplete());
    EXPECT_EQ(play->station(), AnimationPlayStation::Complete);
}

TEST_F(AnimatorCtrlTest, AHeldLayerStaysUpUntilItsLastPlayIsBroken) {
    Begin();
    int32_t fadeOuts = 0;
    // Layer 1 adds 1 and any other layer adds 100, so a fade reported for the wrong layer cannot
    // pass as the expected count.
    ctrl->onFadeOutLayer.Add([&](int32_t layer) { fadeOuts += layer == 1 ? 1 : 100; });
    AnimationLayer& upper = *ctrl->layer()[1];

    // NotAutoOut keeps this name in the layer's fade list after the play is over, and a name left
    // in that list holds the layer up.
    auto a = ctrl->Play("Wave", 1, AnimationFlag::NotAutoOut);
    Frames(2);
    EXPECT_FLOAT_EQ(Weight(1), 1.0f);
    // Breaks the first play but does not take its name off the list, which now holds both.
    auto b = ctrl->Play("Point", 1, AnimationFlag::None);
    EXPECT_EQ(a->station(), AnimationPlayStation::Break);
    EXPECT_EQ(upper.fadeList(), (std::vector<std::string>{"Wave", "Point"}));
    // Point runs its full 1 s. Its completion removes its own name, while Wave still keeps the
    // layer playing at full weight with no current play.
    Frames(8);
    EXPECT_EQ(b->station(), AnimationPlayStation::Complete);
    EXPECT_EQ(upper.fadeList(), (std::vector<std::string>{"Wave"}));
    EXPECT_TRUE(upper.isPlaying());
    EXPECT_FALSE(upper.currentPlay());
    EXPECT_FLOAT_EQ(Weight(1), 1.0f);
    EXPECT_EQ(ctrl->currentLayer(), &upper);

    agent->events.clear();
    // With no current play the call changes nothing: no break event, no fade, and the held name
    // stays.
    ctrl->BreakAnimation(1, true, AnimationFlag::None);  // nothing to break
    EXPECT_EQ(Count("broken 1 Wave event") + Count("broken 1 Point event"), 0u);
    EXPECT_TRUE(upper.isPlaying());
    EXPECT_EQ(fadeOuts, 0);

    auto c = ctrl->Play("Nod", 1, AnimationFlag::None);
    Frames(2);
    // Now there is a current play to break, and the break empties the whole list, the held Wave
    // included, so the layer fades out and the default layer becomes current again.
    ctrl->BreakAnimation(1, true, AnimationFlag::None);
    EXPECT_EQ(c->station(), AnimationPlayStation::Break);
    EXPECT_EQ(Count("broken 1 Nod event"), 1u);
    EXPECT_FALSE(upper.isPlaying());
    EXPECT_TRUE(upper.fadeList().empty());
    EXPECT_EQ(fadeOuts, 1);
    EXPECT_EQ(ctrl->currentLayer(), ctrl->defalutLayer());
    // The exit time is 0.25 s, which is two frames.
    Frames(2);
    EXPECT_FLOAT_EQ(Weight(1), 0.0f);
}

TEST_F(AnimatorCtrlTest, AFadeOutReenteredByItsOwnBreakFadesAndReportsOnce) {
    Begin();
    int32_t fadeOuts = 0;
    ctrl->onFadeOutLayer.Add([&](int32_t) { ++fadeOuts; });
    auto play = ctrl->Play("Wave", 1, AnimationFlag::None);
    Frames(2);
    // Fading out breaks the current play, whose own station handler leads back into the fade-out.
    // The handler count and the log entry must still be one each.
    EXPECT_TRUE(ctrl->FadeOutLayer(1, true, AnimationFlag::None));
    EXPECT_EQ(play->station(), AnimationPlayStation::Break);
    EXPECT_EQ(fadeOuts, 1);
    EXPECT_EQ(Count("log 关闭1动画层"), 1u);
    EXPECT_FALSE(ctrl->FadeOutLayer(1, true, AnimationFlag::None));  // no current play
}

TEST_F(AnimatorCtrlTest, WeightsFadeInOverTheEnterTimeAndDropAtOnceWithTheFlags) {
    Begin();
    agent->fadeIn = 0.5f;
    ctrl->Play("Wave", 1, AnimationFlag::None);
    // The enter time of 0.5 s is four frames: after one the weight lies between its ends, and
    // after five in total it has arrived.
    Frames(1);
    const float early = Weight(1);
    EXPECT_GT(early, 0.0f);
    EXPECT_LT(early, 1.0f);
    Frames(4);
    EXPECT_FLOAT_EQ(Weight(1), 1.0f);
    ctrl->BreakAnimation(1, true, AnimationFlag::None);
    Frames(1);
    EXPECT_GT(Weight(1), 0.0f);  // fading out over the exit time
    Frames(1);
    EXPECT_FLOAT_EQ(Weight(1), 0.0f);

    // The play's own flags shape the fade-out its station handler runs...
    ctrl->Play("Smile", 2, AnimationFlag::NotFadeIn | AnimationFlag::NotFadeOut);
    // No frame has run since the play began, so the weight was set directly and not by a fade.
    EXPECT_FLOAT_EQ(Weight(2), 1.0f);
    // The caller passes no flags here, so the immediate drop comes from the NotFadeOut given to
    // Play.
    ctrl->BreakAnimation(2, true, AnimationFlag::None);
    EXPECT_FLOAT_EQ(Weight(2), 0.0f);
    // ...and the caller's flags the one it runs itself.
    ctrl->Play("Wave", 1, AnimationFlag::NotFadeIn | AnimationFlag::NotAutoOut);
    // This time the play was started without NotFadeOut, so the immediate drop comes from the flag
    // passed here.
    ctrl->BreakAnimation(1, true, AnimationFlag::NotFadeOut);
    EXPECT_FLOAT_EQ(Weight(1), 0.0f);
}

TEST_F(AnimatorCtrlTest, AnInterruptedFadeStopsWhereItIsAndFadesRunOnScaledTime) {
    Begin();
    agent->fadeIn = 1;
    ctrl->Play("Wave", 1, AnimationFlag::None);
    Frames(2);
    // The enter time is 1 s, so two frames leave the fade unfinished. The value is kept to compare
    // with after the stop and after the break.
    const float reached = Weight(1);
    EXPECT_GT(reached, 0.0f);
    EXPECT_LT(reached, 1.0f);
    // With the time scale at zero the weight must hold still even though frames go on.
    engine::Time::SetTimeScale(0);
    Frames(2);
    EXPECT_FLOAT_EQ(Weight(1), reached);
    // The scale has to be restored before the break, or the fade-out would stand still as well.
    engine::Time::SetTimeScale(1);
    ctrl->BreakAnimation(1, true, AnimationFlag::None);  // the fade-in is killed, not completed
    Frames(1);
    // Below the reached value after one frame: the fade-out starts from where the fade-in stopped
    // and does not first jump to full weight.
    EXPECT_LT(Weight(1), reached);
    Frames(1);
    EXPECT_FLOAT_EQ(Weight(1), 0.0f);
}

TEST_F(AnimatorCtrlTest, BreakingTheBaseLayerReturnsToItsDefaultAndKeepsItsWeight) {
    Begin();
    auto play = ctrl->Play("Slow", 0, AnimationFlag::None);
    Frames(2);
    EXPECT_TRUE(InState("Slow"));
    int32_t fadeOuts = 0;
    ctrl->onFadeOutLayer.Add([&](int32_t) { ++fadeOuts; });
    // On the base layer a break plays the owner's default, Idle, instead of fading: the weight
    // stays 1 and no fade-out is reported.
    ctrl->BreakAnimation(0, true, AnimationFlag::None);
    EXPECT_EQ(play->station(), AnimationPlayStation::Break);
    EXPECT_EQ(Count("broken 0 Slow event"), 1u);
    EXPECT_EQ(Count("log 打断0层动画到,播放Idle"), 1u);
    // Count compares whole strings, so the log text must match to the letter, including the
    // capital in True.
    EXPECT_EQ(Count("log 打断动画层级0 是否发送事件True,当前正在播放Slow"), 1u);
    Frames(1);
    EXPECT_TRUE(InState("Idle"));
    EXPECT_FLOAT_EQ(Weight(0), 1.0f);
    EXPECT_EQ(fadeOuts, 0);
    EXPECT_FALSE(ctrl->layer()[0]->currentPlay());
}

TEST_F(AnimatorCtrlTest, APausedPlayIsNotBrokenByANewPlayAndLeavesTheLayerAloneLater) {
    Begin();
    auto a = ctrl->Play("Wave", 1, AnimationFlag::None);
    ctrl->PauseLayer(1);
    EXPECT_EQ(a->station(), AnimationPlayStation::Pause);
    // The paused play loses the layer without being broken, so it keeps its Pause station while
    // the new play becomes current.
    auto b = ctrl->Play("Point", 1, AnimationFlag::None);
    EXPECT_EQ(a->station(), AnimationPlayStation::Pause);
    EXPECT_EQ(ctrl->layer()[1]->currentPlay(), b);
    EXPECT_FALSE(a->isCurrent());
    // Resuming and completing the displaced play changes its own station but must not release the
    // layer, which belongs to the other play now.
    a->Continue();
    a->Complete();
    EXPECT_EQ(b->station(), AnimationPlayStation::Playing);
    EXPECT_EQ(ctrl->GetPlayingName(1), "Point");
    EXPECT_TRUE(ctrl->layer()[1]->isPlaying());
}

TEST_F(AnimatorCtrlTest, ARecordBoundToOneLayerIsRefusedOnAnother) {
    Begin();
    EXPECT_TRUE(ctrl->Play("Wave", 1, AnimationFlag::None));
    // The record of Wave belongs to layer 1, so asking for it on layer 2 gives an empty play, and
    // GetInfo answers the same way.
    EXPECT_FALSE(ctrl->Play("Wave", 2, AnimationFlag::None));
    EXPECT_EQ(ctrl->GetInfo("Wave", 1)->layer, 1);
    EXPECT_FALSE(ctrl->GetInfo("Wave", 2));
    EXPECT_FALSE(ctrl->Play("Missing", 0, AnimationFlag::None));
    // Idle exists, but the controller has three layers, so layer 7 is refused with an empty result
    // instead of being indexed.
    EXPECT_FALSE(ctrl->Play("Idle", 7, AnimationFlag::None));
}

TEST_F(AnimatorCtrlTest, PlaysOnlyWhileNormalOrPreDeadSoDeathAnimationsPlay) {
    Begin();
    // After Die the controller still counts as alive, so a death animation can start and run its
    // eight frames to completion.
    agent->Die();
    EXPECT_TRUE(ctrl->isAlive());
    auto death = ctrl->Play("Attack", 0, AnimationFlag::None);
    ASSERT_TRUE(death);
    Frames(8);
    EXPECT_EQ(death->station(), AnimationPlayStation::Complete);
    // The station is set directly to reach Dead. From then on Play returns nothing and SetFloat
    // returns a tween that is not active.
    agent->station = InitStation::Dead;
    EXPECT_FALSE(ctrl->Play("Attack", 0, AnimationFlag::None));
    EXPECT_FALSE(ctrl->SetFloat("Blend", 1, 1).IsActive());
}

TEST_F(AnimatorCtrlTest, PauseStopsTheAnimatorAndThePlaysAndContinueResumesThem) {
    Begin();
    auto play = ctrl->Play("Charge", 0, AnimationFlag::None);
    ctrl->Pause();
    EXPECT_EQ(ctrl->initStation(), InitStation::UnActive);
    EXPECT_FLOAT_EQ(animator().speed, 0.0f);
    EXPECT_EQ(play->station(), AnimationPlayStation::Pause);
    // Pausing the play also sets the clip's speed parameter to 0. Continue later brings it back to
    // 1.
    EXPECT_FLOAT_EQ(animator().GetFloat("Charge"), 0.0f);
    agent->speed = 1.5f;
    // switchStation is what makes the controller read the owner's speed again. While paused it
    // must not apply it, or the animator would move.
    agent->switchStation.Invoke();  // the speed refresh keeps a paused animator still
    EXPECT_FLOAT_EQ(animator().speed, 0.0f);
    ctrl->Continue();
    // The speed changed during the pause, so Continue takes the owner's current value and not the
    // one from before the pause.
    EXPECT_FLOAT_EQ(animator().speed, 1.5f);
    EXPECT_EQ(play->station(), AnimationPlayStation::Playing);
    EXPECT_FLOAT_EQ(animator().GetFloat("Charge"), 1.0f);
    agent->speed = 0.5f;
    agent->switchStation.Invoke();
    EXPECT_FLOAT_EQ(animator().speed, 0.5f);
    // After OnDestroy the controller no longer reacts to switchStation, so the speed of 2 set next
    // never reaches the animator.
    ctrl->OnDestroy();
    agent->speed = 2;
    agent->switchStation.Invoke();
    EXPECT_FLOAT_EQ(animator().speed, 0.5f);
}

TEST_F(AnimatorCtrlTest, SetFloatTweensTheParameterOnRealTime) {
    Begin();
    engine::Time::SetTimeScale(0.0f);
    const engine::Tween tween = ctrl->SetFloat("Blend", 1, 0.5f);
    EXPECT_TRUE(tween.IsActive());
    // Five steps are 0.625 s, past the tween's 0.5 s. They would bring no progress if it followed
    // the time scale, which is zero here.
    for (int i = 0; i < 5; ++i) world->Step(kFrame);
    EXPECT_FLOAT_EQ(animator().GetFloat("Blend"), 1.0f);
}

TEST_F(AnimatorCtrlTest, ABirthResetsTheUpperLayers) {
    Begin();
    // NotFadeIn gives the layer full weight at once and NotAutoOut holds its name in the fade
    // list, so the birth below has a weight, a current play and a list entry to clear.
    auto wave = ctrl->Play("Wave", 1, AnimationFlag::NotFadeIn | AnimationFlag::NotAutoOut);
    EXPECT_FLOAT_EQ(Weight(1), 1.0f);
    agent->Born(0);
    EXPECT_FLOAT_EQ(Weight(1), 0.0f);
    EXPECT_FALSE(ctrl->layer()[1]->currentPlay());
    EXPECT_FALSE(ctrl->layer()[1]->isPlaying());
    EXPECT_TRUE(ctrl->layer()[1]->fadeList().empty());
    EXPECT_EQ(wave->station(), AnimationPlayStation::Playing);  // let go, not broken
}

TEST_F(AnimatorCtrlTest, ClipEventsReachTheAgentOnlyWhileItReceivesEvents) {
    Begin();
    EXPECT_EQ(callback->agent(), static_cast<IAnimatorObject*>(agent));
    ctrl->Play("Smile", 2, AnimationFlag::None);
    // Smile lasts 1 s with its event at 0.5, which the fourth frame reaches. The 3 is the event's
    // int, and 0.50 is its float cut to four characters.
    Frames(4);
    EXPECT_EQ(Count("callback smile 3 0.50"), 1u);
    agent->receive = false;
    ctrl->Play("Blank", 2, AnimationFlag::None);
    ctrl->Play("Smile", 2, AnimationFlag::None);
    // Six frames go past the event again, so the unchanged count comes from the owner refusing
    // events and not from stopping too early.
    Frames(6);
    EXPECT_EQ(Count("callback smile 3 0.50"), 1u);
}

TEST_F(AnimatorCtrlTest, EditorInitFindsAnInactiveAnimatorAndSetsUpItsDirector) {
    // A null root gives null back.
    EXPECT_EQ(AnimatorCtrl::EditorInit(nullptr), nullptr);
    engine::SceneObject* root = world->CreateObject("Root");
    engine::SceneObject* hidden = world->CreateObject("Hidden");
    hidden->transform()->SetParent(root->transform());
    // The animator sits on an inactive child, so the search must include inactive objects.
    hidden->SetActive(false);
    auto* anim = hidden->AddComponent<engine::Animator>();
    EXPECT_EQ(AnimatorCtrl::EditorInit(root->transform()), anim);
    EXPECT_FALSE(anim->applyRootMotion);
    EXPECT_EQ(AnimatorCtrl::EditorInitWithTimeLine(root->transform()), anim);
    // The director is looked for on the animator's own object, not on the root that was passed in.
    auto* director = hidden->GetComponent<engine::PlayableDirector>();
    ASSERT_NE(director, nullptr);
    EXPECT_EQ(director->timeUpdateMode, engine::DirectorUpdateMode::Manual);
    EXPECT_FALSE(director->playOnAwake);
    // A second call must reuse the director already there, as the count of one below confirms.
    EXPECT_EQ(AnimatorCtrl::EditorInitWithTimeLine(root->transform()), anim);
    EXPECT_EQ(hidden->GetComponents<engine::PlayableDirector>().size(), 1u);
}

TEST_F(AnimatorCtrlTest, AwaitingAPlayFinishesWhenItCompletes) {
    Begin();
    auto play = ctrl->Play("Attack", 0, AnimationFlag::None);
    // Waits through the plain enumerator interface, asking before each frame. MoveNext is true
    // eight times for the 1 s clip and false on the ninth ask. The limit of 20 ends the loop if
    // the play never completes.
    engine::IEnumerator& step = *play;
    int32_t steps = 0;
    while (step.MoveNext() && steps < 20) {
        Frames(1);
        ++steps;
    }
    EXPECT_EQ(steps, 8);
    EXPECT_EQ(play->Current()->name, "Attack");
}

// The play is taken by value, so the suspended routine holds its own share of it. The notes are a
// plain pointer and must outlive the routine.
engine::Routine AwaitPlay(std::shared_ptr<AnimationPlay> play, std::vector<std::string>* notes) {
    co_await Async::WaitProcess(std::shared_ptr<const IProcess>(play));
    notes->push_back("awaited " + std::to_string(static_cast<int>(play->station())));
}

TEST_F(AnimatorCtrlTest, ARoutineAwaitingAPlayGoesOnOnceItIsBroken) {
    Begin();
    std::vector<std::string> notes;
    auto play = ctrl->Play("Slow", 0, AnimationFlag::None);
    // Runs up to its first wait and returns. From there Async::Update carries it on, so notes
    // stays empty until an update follows the break.
    AwaitPlay(play, &notes);
    for (int i = 0; i < 3; ++i) {
        Frames(1);
        Async::Update();
    }
    EXPECT_TRUE(notes.empty());
    ctrl->BreakAnimation(0, true, AnimationFlag::None);
    Async::Update();
    // 3 is the Break station as an integer: a break ends the wait just as completion does.
    EXPECT_EQ(notes, (std::vector<std::string>{"awaited 3"}));
    // The fixture's TearDown does not reset Async, so the test does it here.
    Async::Reset();
}

TEST_F(AnimatorCtrlTest, StartUpRegistersTheCallbackComponentAndTheBlendTreeBehaviour) {
    // Comes before the controller is loaded, since that JSON names the AnimationBlendTree
    // behaviour by its type and needs it registered.
    AnimatorCtrl::RegisterComponents();
    EXPECT_NE(engine::ComponentRegistry::Find("AnimationCallback"), nullptr);
    engine::Assets::RegisterText("Assets/Bundles/Test/Blend.controller", R"({"layers": [{"name": "Base", "states": [
        {"name": "Move", "blendTree": {"parameter": "Blend", "children": [{"threshold": 0, "clip": {"name": "Walk", "length": 1}}]},
         "behaviours": [{"type": "AnimationBlendTree"}]}]}],
        "parameters": [{"name": "Blend", "type": "float"}]})");
    animator().SetController(engine::Assets::Load<engine::AnimatorController>("Assets/Bundles/Test/Blend.controller"));
    auto* tree = animator().GetBehaviour<AnimationBlendTree>();
    ASSERT_NE(tree, nullptr);
    // The animator has created the behaviour, but no play is attached to it yet.
    EXPECT_FALSE(tree->play);
    // Rebuilds the lists from the animator's present controller: the 15 clips and three layers of
    // the agent's controller give way to Walk alone on a single layer.
    ctrl->ChangeController(*agent);
    EXPECT_EQ(ctrl->animationInfo().size(), 1u);
    EXPECT_EQ(ctrl->layer().size(), 1u);
}

}  // namespace
}  // namespace Module
