/*
 * Checks a tween from its start to its end: when it reads its start value, how delay, ease, time
 * scale and pause shape its progress, and how completion, a kill, a dead target or an exception
 * ends it. Tweens are set up by chaining calls on the returned handle, and their values are
 * written in the tween phase of a world step, so the expected numbers follow from counting steps.
 * Getters and setters reach their variables by reference or pointer, which must stay valid while
 * the tween runs. The TweenWorlds tests make their own worlds, because they need a moment with
 * none.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "TweenFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/math/AnimationCurve.h"
#include "engine/tween/TweenManager.h"

namespace engine {
namespace {

using TweenTest = testing::TweenWorld;
using Trace = std::vector<std::string>;

TEST_F(TweenTest, FloatFromItsValueWhenStartedToTheEnd) {
    value = 2;
    Tween t = ValueTo(6, 1).SetEase(Ease::Linear);
    EXPECT_TRUE(t.IsActive());
    EXPECT_TRUE(t.IsPlaying());
    EXPECT_EQ(value, 2.0f);  // nothing happens before the tween phase
    // From 2 to 6 in one second is 1 per frame: 3 after one frame, 5 after three, 6 after four.
    Frames(1);
    EXPECT_FLOAT_EQ(value, 3.0f);
    Frames(2);
    EXPECT_FLOAT_EQ(value, 5.0f);
    Frames(1);
    EXPECT_EQ(value, 6.0f);  // the end value exactly
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(t.IsPlaying());
}

TEST_F(TweenTest, DefaultEaseAndCurveEase) {
    Tween eased = ValueTo(1, 1);
    Frames(2);
    // Two frames are half of the one second duration, so the value is the default ease at 0.5 on a
    // way from 0 to 1.
    EXPECT_FLOAT_EQ(value, EvaluateEase(kDefaultEase, 0.5f));
    // Ended here because it writes the same float as the next tween and would disturb its values.
    eased.Kill();
    // A curve over 2 s of its own is stretched onto the tween: keys at t = 0, 0.5, 1.
    value = 0;
    const AnimationCurve curve({Keyframe(0, 0, 0, 0), Keyframe(1, 0.8f, 0, 0), Keyframe(2, 1, 0, 0)});
    ValueTo(10, 1).SetEase(curve);
    Frames(1);  // t = 0.25: curve(0.5), between the first two keys
    EXPECT_FLOAT_EQ(value, 10 * curve.Evaluate(0.5f));
    // Half way between the keys 0 and 0.8 the curve gives 0.4, so the value is 4. This pins the
    // number itself, where the line before only compares with the curve's own result.
    EXPECT_FLOAT_EQ(value, 10 * 0.8f * 0.5f);  // the S segment's middle
    Frames(1);  // t = 0.5: the middle key
    EXPECT_FLOAT_EQ(value, 8.0f);
    Frames(2);
    EXPECT_FLOAT_EQ(value, 10.0f);
}

TEST_F(TweenTest, DelayWaitsThenReadsTheStartValue) {
    Tween t = ValueTo(10, 1).SetDelay(0.5f).SetEase(Ease::Linear);
    Frames(1);
    value = 4;  // changed during the delay: the tween starts from here
    Frames(1);  // the delay is over exactly: start, no time beyond it
    EXPECT_EQ(value, 4.0f);
    EXPECT_TRUE(t.IsPlaying());
    // The way is now from 4 to 10, not from 0: half of the second adds 3 and gives 7.
    Frames(2);
    EXPECT_FLOAT_EQ(value, 7.0f);
    Frames(2);
    EXPECT_EQ(value, 10.0f);
    EXPECT_FALSE(t.IsActive());
    // Time beyond the delay within one frame counts.
    value = 0;
    ValueTo(1, 1).SetDelay(0.1f).SetEase(Ease::Linear);
    Frames(1);
    // The frame has 0.25 s and the delay takes 0.1 of it, so 0.15 s of the one second tween have
    // run. 0.1 is not exact in binary, hence the tolerance.
    EXPECT_NEAR(value, 0.15f, 1e-6);
}

TEST_F(TweenTest, ScaledTimeStopsAtScaleZeroUnscaledGoesOn) {
    float scaled = 0, unscaled = 0;
    Tween a = Tweens::To([&] { return scaled; }, [&](float v) { scaled = v; }, 1, 1).SetEase(Ease::Linear);
    Tween b = Tweens::To([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1, 1).SetEase(Ease::Linear).SetIgnoreTimeScale();
    Time::SetTimeScale(0);
    // At scale 0 the scaled tween gets no time at all but still counts as playing, while the
    // unscaled one gets two full quarters.
    Frames(2);
    EXPECT_EQ(scaled, 0.0f);
    EXPECT_FLOAT_EQ(unscaled, 0.5f);
    EXPECT_TRUE(a.IsPlaying());
    Time::SetTimeScale(2);
    // One frame at scale 2 gives the scaled tween 0.5 s and the unscaled one its usual 0.25 s.
    Frames(1);
    EXPECT_FLOAT_EQ(scaled, 0.5f);
    EXPECT_FLOAT_EQ(unscaled, 0.75f);
    // A scaled delay waits at scale 0 too.
    Time::SetTimeScale(0);
    value = 0;
    // With no duration this would end in the first tween phase once its delay is over, so a value
    // still 0 after three frames shows that the delay itself stands still.
    ValueTo(1, 0).SetDelay(0.1f);
    // The first of these frames also brings the unscaled tween from 0.75 to its end.
    Frames(3);
    EXPECT_EQ(value, 0.0f);
    EXPECT_FALSE(b.IsActive());
}

// The animated time scale as the game clock will do it: on unscaled time, each step writing the
// scale.
TEST_F(TweenTest, TimeScaleTweenOnUnscaledTime) {
    // Starting from scale 0 is the hard case: on scaled time the tween would get no time and could
    // never raise the scale.
    Time::SetTimeScale(0);
    Tween t = Tweens::To([] { return Time::timeScale(); }, [](float v) { Time::SetTimeScale(v); }, 1, 1)
                  .SetEase(Ease::Linear)
                  .SetIgnoreTimeScale();
    Frames(2);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.5f);
    // A paused tween stays active but not playing and keeps its progress. After Play it needs just
    // the two frames that were left.
    t.Pause();
    Frames(2);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.5f);
    EXPECT_TRUE(t.IsActive());
    EXPECT_FALSE(t.IsPlaying());
    t.Play();
    Frames(2);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, ZeroDurationCompletesAtTheNextTweenUpdate) {
    int completed = 0;
    Tween t = ValueTo(5, 0).OnComplete([&] { ++completed; });
    EXPECT_EQ(completed, 0);  // not at once
    EXPECT_TRUE(t.IsActive());
    // Completion depends on a tween phase being run, not on time having passed.
    world.Step(0.0f);  // even a frame of no time
    EXPECT_EQ(value, 5.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(t.IsActive());
    // One started in a completion callback waits for the next frame's update.
    int chained = 0;
    // The inner tween is created while the update is running. Were it advanced in that same
    // update, value would already be 2 and chained 1 after the first frame.
    ValueTo(1, 0).OnComplete([&] { ValueTo(2, 0).OnComplete([&] { ++chained; }); });
    Frames(1);
    EXPECT_EQ(value, 1.0f);
    EXPECT_EQ(chained, 0);
    Frames(1);
    EXPECT_EQ(value, 2.0f);
    EXPECT_EQ(chained, 1);
}

TEST_F(TweenTest, KillWithAndWithoutCompleting) {
    struct Case {
        bool complete;
        // A quarter of the way from 0 to 10 is 2.5, which a plain kill leaves as it is. A
        // completing kill writes 10 and runs the callback once.
        float valueAfter;
        int callbacks;
    } const cases[] = {{false, 2.5f, 0}, {true, 10.0f, 1}};
    for (const Case& c : cases) {
        value = 0;
        int completed = 0;
        Tween t = ValueTo(10, 1).SetEase(Ease::Linear).OnComplete([&] { ++completed; });
        Frames(1);
        t.Kill(c.complete);
        EXPECT_FALSE(t.IsActive());
        EXPECT_EQ(value, c.valueAfter);
        EXPECT_EQ(completed, c.callbacks);
        // Long enough for the tween to have reached its end, had the kill not taken it out.
        Frames(4);
        EXPECT_EQ(value, c.valueAfter);
        t.Kill(true);  // a second kill does nothing
        EXPECT_EQ(completed, c.callbacks);
    }
    // Completing during the delay reads the start value, then jumps to the end.
    value = 3;
    // Stays at -1 unless the getter runs. The tween is killed before any frame, so the 3 seen
    // below was read by the kill itself.
    float seenFrom = -1;
    Tweens::To([&] { seenFrom = value; return value; }, [&](float v) { value = v; }, 7, 1).SetDelay(5).Kill(true);
    EXPECT_EQ(seenFrom, 3.0f);
    EXPECT_EQ(value, 7.0f);
}

TEST_F(TweenTest, KillByIdAndByTarget) {
    SceneObject* view = world.CreateObject("View");
    SceneObject* other = world.CreateObject("Other");
    float a = 0, b = 0, c = 0, d = 0;
    // Each tween captures a pointer to its own float, so the floats tell which tweens were
    // completed and which were only killed.
    auto to = [](float* v) { return Tweens::To([v] { return *v; }, [v](float x) { *v = x; }, 1, 1); };
    Tween ta = to(&a).SetId(view->Id());
    Tween tb = to(&b).SetId("MainUI");
    Tween tc = to(&c).SetTarget(other);
    // The text id does not replace the numeric one given before: this tween is still found by the
    // view's id.
    Tween td = to(&d).SetId(view->Id()).SetId("MainUI");
    Tween move = Tweens::Move(view->transform(), {1, 0, 0}, 1);
    EXPECT_EQ(Tweens::KillById("Nothing"), 0);
    EXPECT_EQ(Tweens::KillById(view->Id()), 2);  // a and d
    EXPECT_FALSE(ta.IsActive());
    EXPECT_FALSE(td.IsActive());
    EXPECT_TRUE(tb.IsActive());
    // Gives 1 and not 2, because d, which was given this id too, already ended with the kill
    // before. Completing puts b at its end value.
    EXPECT_EQ(Tweens::KillById("MainUI", true), 1);
    EXPECT_EQ(b, 1.0f);
    EXPECT_EQ(Tweens::KillByTarget(other->Id()), 1);
    EXPECT_FALSE(tc.IsActive());
    EXPECT_EQ(Tweens::KillByTarget(view->Id()), 0);  // a transform tween's target is the transform
    // Completing moves the transform to its end position at once, without a frame.
    EXPECT_EQ(Tweens::KillByTarget(view->transform()->Id(), true), 1);
    EXPECT_FALSE(move.IsActive());
    EXPECT_EQ(view->transform()->position(), Vector3(1, 0, 0));
    EXPECT_EQ(Tweens::KillById(uint64_t{0}), 0);
    EXPECT_EQ(world.tweens().activeCount(), 0);
}

TEST_F(TweenTest, HandleOfAFinishedOrRecycledTweenIsInert) {
    int completed = 0;
    Tween old = ValueTo(1, 0).OnComplete([&] { ++completed; });
    Frames(1);
    ASSERT_FALSE(old.IsActive());
    // The pool size before the new tween shows that it took the finished one's slot and did not
    // add another.
    const size_t pool = world.tweens().poolSize();
    float other = 0;
    Tween fresh = Tweens::To([&] { return other; }, [&](float v) { other = v; }, 1, 1);  // reuses the slot
    EXPECT_EQ(world.tweens().poolSize(), pool);
    EXPECT_FALSE(old == fresh);
    // Nothing done through the old handle reaches the new tween.
    old.SetDelay(3).SetEase(Ease::InBack).SetId("x").OnComplete([&] { completed += 10; });
    old.Pause();
    old.Kill(true);
    EXPECT_FALSE(old.IsActive());
    EXPECT_FALSE(old.IsPlaying());
    EXPECT_TRUE(fresh.IsPlaying());
    EXPECT_EQ(Tweens::KillById("x"), 0);
    Frames(4);
    EXPECT_EQ(other, 1.0f);
    EXPECT_EQ(completed, 1);
    // The empty handle and a handle from an ended world.
    EXPECT_FALSE(Tween().IsActive());
    Tween().Kill(true);
}

TEST(TweenWorlds, HandleFromAnEndedWorldReadsInactive) {
    // Lives outside both worlds, so the same handle can be tried with no world and then with a
    // different one.
    Tween kept;
    float v = 0;
    {
        World first;
        kept = Tweens::To([&] { return v; }, [&](float x) { v = x; }, 1, 1);
        EXPECT_TRUE(kept.IsActive());
    }
    EXPECT_FALSE(kept.IsActive());  // no world at all
    kept.Kill(true);
    World second;
    float w = 0;
    Tween fresh = Tweens::To([&] { return w; }, [&](float x) { w = x; }, 1, 1);
    EXPECT_TRUE(fresh.IsActive());
    EXPECT_FALSE(kept.IsActive());  // same slot, another serial
    kept.Kill(true);
    // A completing kill that reached the new tween would have set w to 1, and one that reached the
    // old tween would have set v.
    EXPECT_EQ(w, 0.0f);
    EXPECT_EQ(v, 0.0f);
}

TEST(TweenWorlds, WithoutAWorldNothingStarts) {
    LogCapture log;
    // The caller gets an inactive handle and an error in the log, so code that chains or asks the
    // handle needs no check of its own. Killing by id finds nothing here and returns 0.
    Tween t = Tweens::To([] { return 0.0f; }, [](float) {}, 1, 1);
    EXPECT_FALSE(t.IsActive());
    EXPECT_TRUE(log.HasError("Tweens.To: no world"));
    EXPECT_EQ(Tweens::KillById("x"), 0);
}

TEST_F(TweenTest, TransformTweens) {
    SceneObject* parent = world.CreateObject("Parent");
    parent->transform()->SetPosition({10, 0, 0});
    SceneObject* o = world.CreateObject("O", parent->transform());
    Transform* t = o->transform();
    Tweens::Move(t, {12, 0, 4}, 1).SetEase(Ease::Linear);
    // The child starts at the parent's (10, 0, 0), so half way to (12, 0, 4) is (11, 0, 2) in the
    // world and (1, 0, 2) relative to the parent.
    Frames(2);
    EXPECT_EQ(t->position(), Vector3(11, 0, 2));
    EXPECT_EQ(t->localPosition(), Vector3(1, 0, 2));
    Frames(2);
    EXPECT_EQ(t->position(), Vector3(12, 0, 4));
    // The local position is (2, 0, 4) at this point, so half way to (0, 2, 0) is (1, 1, 2). The
    // scale tween runs on the same transform at the same time, from 1 to 3, and is at 2 by then.
    Tweens::LocalMove(t, {0, 2, 0}, 1).SetEase(Ease::Linear);
    Tweens::Scale(t, 3, 1).SetEase(Ease::Linear);
    Frames(2);
    EXPECT_EQ(t->localPosition(), Vector3(1, 1, 2));
    EXPECT_EQ(t->localScale(), Vector3(2, 2, 2));
    Frames(2);
    EXPECT_EQ(t->localPosition(), Vector3(0, 2, 0));
    Tweens::Scale(t, Vector3(1, 2, 3), 0);
    Frames(1);
    EXPECT_EQ(t->localScale(), Vector3(1, 2, 3));
}

// Measures the angle between two rotations, so different Euler angles for the same rotation, such
// as 350 and -10, count as equal.
float AngleTo(const Transform* t, Vector3 euler) { return Quaternion::Angle(t->rotation(), Quaternion::Euler(euler)); }

TEST_F(TweenTest, RotationTakesTheShortestWay) {
    Transform* t = world.CreateObject("O")->transform();
    t->SetEulerAngles({0, 350, 0});
    // From 350 to 10 is 20 degrees one way and 340 the other. Half of the short way is 0, while
    // blending the plain numbers would give 180.
    Tweens::Rotate(t, Quaternion::Euler(0, 10, 0), 1).SetEase(Ease::Linear);
    Frames(2);  // through 0, not through 180
    EXPECT_NEAR(AngleTo(t, {0, 0, 0}), 0.0f, 1e-2);
    Frames(2);
    EXPECT_NEAR(AngleTo(t, {0, 10, 0}), 0.0f, 1e-2);
}

TEST_F(TweenTest, LocalRotationTakesTheShortestWayUnderATurnedParent) {
    Transform* parent = world.CreateObject("P")->transform();
    parent->SetEulerAngles({0, 90, 0});
    Transform* t = world.CreateObject("O")->transform();
    // Passing false keeps the local values, so the child takes on the parent's turn instead of
    // holding its world rotation.
    t->SetParent(parent, false);
    t->SetLocalEulerAngles({340, 0, 0});
    Tweens::LocalRotate(t, Quaternion::identity(), 1).SetEase(Ease::Linear);
    Frames(2);  // half way, through 350, not through 170
    EXPECT_NEAR(Quaternion::Angle(t->localRotation(), Quaternion::Euler(350, 0, 0)), 0.0f, 1e-2);
    Frames(2);
    EXPECT_NEAR(Quaternion::Angle(t->localRotation(), Quaternion::identity()), 0.0f, 1e-2);
    // With no local rotation left, the world rotation is the parent's 90 degrees. This shows that
    // the tween worked in local space.
    EXPECT_NEAR(AngleTo(t, {0, 90, 0}), 0.0f, 1e-2);
}

TEST_F(TweenTest, LookAtTurnsTowardsThePointFromWhereItStarts) {
    Transform* t = world.CreateObject("O")->transform();
    t->SetEulerAngles({0, -90, 0});
    Tween look = Tweens::LookAt(t, {5, 0, 0}, 1).SetDelay(0.5f).SetEase(Ease::Linear);
    Frames(1);
    t->SetPosition({5, 0, -5});  // moved during the delay: it looks from here, along +z
    Frames(1);
    // The second frame only uses up the delay, so the object still has its old rotation, although
    // it has moved.
    EXPECT_NEAR(AngleTo(t, {0, -90, 0}), 0.0f, 1e-2);
    Frames(2);
    // From the new position the point lies along +z, a yaw of 0, so half way from -90 is -45. From
    // the old position the point was along +x and the numbers would differ.
    EXPECT_NEAR(AngleTo(t, {0, -45, 0}), 0.0f, 1e-2);
    Frames(2);
    EXPECT_FALSE(look.IsActive());
    EXPECT_EQ(t->forward(), Vector3::forward());
    // Seen from (5, 0, -5) this point lies along +x, a yaw of 90, with 45 at the half.
    Tweens::LookAt(t, {10, 0, -5}, 1).SetEase(Ease::Linear);
    Frames(2);
    EXPECT_NEAR(AngleTo(t, {0, 45, 0}), 0.0f, 1e-2);
    Frames(2);
    EXPECT_EQ(t->forward(), Vector3::right());
}

TEST_F(TweenTest, TargetDestroyedMidTweenStopsSilently) {
    LogCapture log;
    SceneObject* o = world.CreateObject("O");
    int completed = 0;
    Tween move = Tweens::Move(o->transform(), {4, 0, 0}, 1).OnComplete([&] { ++completed; });
    bool setterRan = false;
    // The setter writes the fixture's float, which outlives the object. Only the check of the
    // target can stop this tween, so an unchanged value proves that check.
    Tween fade = ValueTo(1, 1).SetTarget(o).OnComplete([&] { ++completed; });
    Frames(1);
    float atDeath = value;
    // Both tweens have run for one frame by now, so they are caught in the middle of their way and
    // not before their start.
    world.DestroyImmediate(o);
    Tweens::To([] { return 0.0f; }, [&](float) { setterRan = true; }, 1, 1).SetTarget(o);  // already dead
    EXPECT_TRUE(move.IsActive());  // until the next update
    Frames(1);
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(fade.IsActive());
    EXPECT_EQ(value, atDeath);
    EXPECT_FALSE(setterRan);
    EXPECT_EQ(completed, 0);
    EXPECT_TRUE(log.Errors().empty());
    // Completing a tween whose target died (before the update noticed) does not touch it either.
    SceneObject* p = world.CreateObject("P");
    Tween scale = Tweens::Scale(p->transform(), 2, 1).OnComplete([&] { ++completed; });
    world.DestroyImmediate(p);
    // No frame lies between the destruction and this kill, so the kill must find the dead target
    // itself. It ends the tween without running the callback.
    scale.Kill(true);
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(scale.IsActive());
    EXPECT_EQ(world.tweens().activeCount(), 0);
}

TEST_F(TweenTest, CallbacksMayKillAndStartTweens) {
    Trace trace;
    Tween second;
    // The callback captures the handles by reference. They are assigned before the frame that runs
    // it, so it sees the real tweens and not empty handles.
    Tween first = ValueTo(1, 0).OnComplete([&] {
        trace.push_back(first.IsActive() ? "active" : "inactive");
        first.Kill(true);  // already ended: nothing
        // Both tweens are due in this same update. The first one's callback ends the second before
        // its turn, so the setter never runs and other stays 0.
        second.Kill();
        trace.push_back("first");
    });
    float other = 0;
    second = Tweens::To([&] { return other; }, [&](float v) { other = v; }, 1, 0).OnComplete([&] { trace.push_back("second"); });
    Frames(1);
    EXPECT_EQ(trace, (Trace{"inactive", "first"}));
    EXPECT_EQ(other, 0.0f);
    // A setter that kills its own tween, with and without completing.
    Tween self;
    int completed = 0;
    // The kill comes from inside the step that is writing the value. The tween must still end
    // cleanly and run its callback exactly once.
    self = Tweens::To([] { return 0.0f; }, [&](float) { self.Kill(true); }, 1, 1).OnComplete([&] { ++completed; });
    Frames(1);
    EXPECT_FALSE(self.IsActive());
    EXPECT_EQ(completed, 1);
    // The plain kill from the setter ends the tween without the callback, so the count stays at 1.
    self = Tweens::To([] { return 0.0f; }, [&](float) { self.Kill(); }, 1, 1).OnComplete([&] { ++completed; });
    Frames(1);
    EXPECT_FALSE(self.IsActive());
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, FailuresAreLoggedAndEndOnlyTheirTween) {
    LogCapture log;
    Tween bad = Tweens::To([] { return 0.0f; }, [](float) { throw std::runtime_error("setter broke"); }, 1, 1);
    // The end value is written before the callback runs, so value is 1 although the callback
    // throws.
    Tween good = ValueTo(1, 0).OnComplete([] { throw std::runtime_error("callback broke"); });
    // The exceptions do not leave the step: each ends its own tween and is logged once, and the
    // other tween still gets its turn.
    Frames(1);
    EXPECT_FALSE(bad.IsActive());
    EXPECT_FALSE(good.IsActive());
    EXPECT_EQ(value, 1.0f);
    EXPECT_TRUE(log.HasError("setter broke"));
    EXPECT_TRUE(log.HasError("callback broke"));
    EXPECT_EQ(log.Errors().size(), 2u);
}

TEST_F(TweenTest, VectorTweens) {
    Vector2 anchored(0, 0);
    // The value type is named here, while the Vector4 call below leaves it to be deduced.
    Tweens::To<Vector2>([&] { return anchored; }, [&](Vector2 v) { anchored = v; }, Vector2(4, -4), 1).SetEase(Ease::Linear);
    Vector4 colour(1, 1, 1, 1);
    Tweens::To([&] { return colour; }, [&](Vector4 v) { colour = v; }, Vector4(1, 0, 0, 0), 1).SetEase(Ease::Linear);  // deduced
    // Half way, each component has moved by itself: (4, -4) is at (2, -2), and the colour's first
    // component stays at 1 because its start and end agree.
    Frames(2);
    EXPECT_FLOAT_EQ(anchored.x, 2.0f);
    EXPECT_FLOAT_EQ(anchored.y, -2.0f);
    EXPECT_EQ(colour, Vector4(1, 0.5f, 0.5f, 0.5f));
}

TEST_F(TweenTest, PoolIsReusedInSteadyState) {
    for (int round = 0; round < 5; ++round) {
        for (int i = 0; i < 10; ++i) ValueTo(1, 0.25f);
        // One frame is the whole duration, so all ten have ended before the next round. Fifty
        // tweens then fit into ten slots, where a pool that kept finished ones would grow to
        // fifty.
        Frames(1);
    }
    EXPECT_EQ(world.tweens().poolSize(), 10u);
    EXPECT_EQ(world.tweens().activeCount(), 0);
}

}  // namespace
}  // namespace engine
