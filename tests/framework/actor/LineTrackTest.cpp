// Motion tracks and their offsets: the straight track's steps, completion, moving target, frame
// and zero cases; the circular track's standing answer; the circle, curve and sum offsets.
#include "framework/actor/LineTrack.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "framework/actor/CircleOffset.h"
#include "framework/actor/CircleTrack.h"
#include "framework/actor/MultipleOffset.h"
#include "framework/actor/XYZOffset.h"
#include "framework/core/UnivariateEquation.h"

namespace Module {
namespace {

using engine::Vector3;

// Compares by component with a tolerance, since positions built from rotations and products of
// floats seldom match exactly.
void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// A fixed offset, for checking the track's frame.
struct FixedOffset : ITrackOffset {
    Vector3 value;
    explicit FixedOffset(Vector3 v) : value(v) {}
    Vector3 GetTrackOffset(float) const override { return value; }
};

// An offset that gives the share it was asked for as its x.
struct ShareOffset : ITrackOffset {
    // Returning the share as x makes the value the track passes in readable from the resulting
    // position.
    Vector3 GetTrackOffset(float percent) const override { return {percent, 0, 0}; }
};

TEST(LineTrackTest, AdvancesAtItsSpeedThenCompletesOnceAtTheEndPoint) {
    LineTrack track(Vector3(0, 0, 0), Vector3(0, 0, 10), 2.0f);
    int completes = 0;
    track.onComplete().Add([&] { ++completes; });
    EXPECT_FLOAT_EQ(track.speed(), 5.0f);
    // Ten units in 2 seconds give speed 5, so half a second covers 2.5 units and a quarter of the
    // duration. The next 1.5 seconds bring the elapsed time to exactly 2, which already counts as
    // the end.
    ExpectNear(track.UpdatePosition(0.5f), Vector3(0, 0, 2.5f));
    EXPECT_FLOAT_EQ(track.percent(), 0.25f);
    ExpectNear(track.UpdatePosition(1.5f), Vector3(0, 0, 10));
    EXPECT_FALSE(track.isActive());
    EXPECT_EQ(completes, 1);
    // An update after completion still answers with the end point but must not raise onComplete
    // again.
    ExpectNear(track.UpdatePosition(1.0f), Vector3(0, 0, 10));
    EXPECT_EQ(completes, 1);
}

TEST(LineTrackTest, NoEndKeepsGoingPastTheEndPoint) {
    LineTrack track(Vector3(0, 0, 0), Vector3(0, 0, 10), 2.0f);
    track.noEnd(true);
    int completes = 0;
    track.onComplete().Add([&] { ++completes; });
    track.UpdatePosition(1.0f);
    // Elapsed time adds up over both updates: 3 seconds at speed 5 give 15, beyond the end at 10.
    // In this mode the track stays active, raises no completion and reports a share of 0.
    ExpectNear(track.UpdatePosition(2.0f), Vector3(0, 0, 15));
    EXPECT_TRUE(track.isActive());
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(track.percent(), 0.0f);
}

TEST(LineTrackTest, ANegativeDurationCountsAsItsAbsoluteValue) {
    LineTrack track(Vector3(0, 0, 0), Vector3(0, 0, 10), -2.0f);
    EXPECT_FLOAT_EQ(track.duation(), 2.0f);
    // The sign is dropped before the speed is derived: 10 / 2 = 5, so the track runs forwards and
    // stands at 5 after one second.
    ExpectNear(track.UpdatePosition(1.0f), Vector3(0, 0, 5));
}

TEST(LineTrackTest, ADurationOfZeroCompletesAtTheFirstUpdate) {
    LineTrack track(Vector3(1, 0, 0), Vector3(1, 0, 4), 0.0f);
    int completes = 0;
    track.onComplete().Add([&] { ++completes; });
    // With no duration there is no speed to divide out, so it reads 0 and the share reads 1 before
    // any update. Even an update of zero seconds then lands on the end and completes.
    EXPECT_EQ(track.speed(), 0.0f);
    EXPECT_EQ(track.percent(), 1.0f);
    ExpectNear(track.UpdatePosition(0.0f), Vector3(1, 0, 4));
    EXPECT_EQ(completes, 1);
}

TEST(LineTrackTest, TheFrameLooksFromTheStartAtTheEndWithWorldUp) {
    // Towards +x: the frame's z is world x, its x (right) world -z, its y world y.
    LineTrack track(Vector3(1, 2, 3), Vector3(11, 2, 3), 10.0f);
    // One second at speed 1 moves the start (1, 2, 3) to (2, 2, 3). The offset's x of 1 goes to
    // world -z and its y of 2 to world y, which gives (2, 4, 2).
    track.offset(std::make_shared<FixedOffset>(Vector3(1, 2, 0)));
    ExpectNear(track.UpdatePosition(1.0f), Vector3(2, 4, 2));
}

TEST(LineTrackTest, AnEquationGivesTheDistanceByElapsedTime) {
    LineTrack track(Vector3(0, 0, 0), Vector3(0, 0, 10), 4.0f);
    // At one second the equation yields 4, whereas the constant speed of 10 / 4 would yield 2.5,
    // so the result shows that the equation replaces the speed.
    track.equation(std::make_shared<UnivariateEquation>(3.0f, 1.0f));
    ExpectNear(track.UpdatePosition(1.0f), Vector3(0, 0, 4));
}

// The share of one repetition handed to the offset, by loop and elapsed time.
struct LoopCase {
    // Becomes the suffix of the generated test's name, so it must be unique and made of letters,
    // digits or underscores.
    const char* name;
    float loop;
    float elapsed;
    float share;
};

class LineTrackLoopTest : public ::testing::TestWithParam<LoopCase> {};

TEST_P(LineTrackLoopTest, TheOffsetRepeatsLoopTimesOverTheDuration) {
    const LoopCase& c = GetParam();
    LineTrack track(Vector3(0, 0, 0), Vector3(0, 0, 4), 4.0f);
    track.loop(c.loop);
    track.offset(std::make_shared<ShareOffset>());
    // The share is the fractional part of elapsed * loop / duration. Two loops over 4 seconds at
    // second 3 give 1.5, hence 0.5; four loops at second 1 give exactly 1, which wraps to 0. The
    // track runs along +z at speed 1, so the offset's x stays world x and z equals the elapsed
    // time.
    ExpectNear(track.UpdatePosition(c.elapsed), Vector3(c.share, 0, c.elapsed));
}

INSTANTIATE_TEST_SUITE_P(Loops, LineTrackLoopTest,
                         ::testing::Values(LoopCase{"OnceHalfWay", 1.0f, 2.0f, 0.5f},
                                           LoopCase{"TwiceThreeQuarters", 2.0f, 3.0f, 0.5f},
                                           LoopCase{"FourTimesOneSecond", 4.0f, 1.0f, 0.0f},
                                           LoopCase{"ZeroCountsAsOnce", 0.0f, 1.0f, 0.25f},
                                           LoopCase{"NegativeCountsAsOnce", -3.0f, 3.0f, 0.75f}),
                         [](const ::testing::TestParamInfo<LoopCase>& info) { return std::string(info.param.name); });

TEST(LineTrackTest, AMovingTargetTurnsTheFrameAndChangesTheSpeed) {
    LineTrack track(Vector3(0, 0, 0), 2.0f);
    // The track is built without an end, and the target arrives with the update. Its distance of 8
    // over 2 seconds sets the speed to 4, and the same call already moves 4 units towards it.
    ExpectNear(track.UpdatePosition(1.0f, Vector3(8, 0, 0)), Vector3(4, 0, 0));
    EXPECT_FLOAT_EQ(track.speed(), 4.0f);
    ExpectNear(track.endPoint(), Vector3(8, 0, 0));
}

TEST(LineTrackTest, AnEndAtTheStartChangesNothing) {
    LineTrack track(Vector3(0, 0, 0), Vector3(0, 0, 10), 2.0f);
    // An end equal to the start has no direction to look along, so the request is ignored and the
    // earlier end and speed stay in force.
    track.ChangeEndValue(Vector3(0, 0, 0));
    ExpectNear(track.endPoint(), Vector3(0, 0, 10));
    EXPECT_FLOAT_EQ(track.speed(), 5.0f);
}

TEST(LineTrackTest, ATrackWithoutAnEndStandsAtItsStart) {
    LineTrack track(Vector3(1, 1, 1), 2.0f);
    ExpectNear(track.UpdatePosition(1.0f), Vector3(1, 1, 1));
    // The second update uses up the 2 seconds. The track becomes inactive although it has had no
    // end point to reach.
    ExpectNear(track.UpdatePosition(1.0f), Vector3(1, 1, 1));
    EXPECT_FALSE(track.isActive());
}

TEST(CircleTrackTest, HasNoMotion) {
    CircleTrack track(Vector3(1, 2, 3), 2.0f, 3.0f);
    // A new end value has no effect here, and both forms of UpdatePosition answer zero, not the
    // centre (1, 2, 3). The duration is still kept and readable.
    track.ChangeEndValue(Vector3(5, 5, 5));
    EXPECT_FALSE(track.isActive());
    EXPECT_EQ(track.UpdatePosition(1.0f), Vector3::zero());
    EXPECT_EQ(track.UpdatePosition(1.0f, Vector3(4, 4, 4)), Vector3::zero());
    EXPECT_EQ(track.GetPointInWorld(), Vector3::zero());
    EXPECT_FLOAT_EQ(track.duation(), 3.0f);
}

TEST(TrackOffsetTest, ACircleWithoutAnAxisTurnsInTheFramesFlatPlane) {
    const CircleOffset circle(1.0f, Vector3(0, 0, 0));
    // A share of 1 is one full turn: it starts on the frame's x, passes z at a quarter and is back
    // at the start at 1, so a repeated offset joins without a jump.
    ExpectNear(circle.GetTrackOffset(0.0f), Vector3(1, 0, 0));
    ExpectNear(circle.GetTrackOffset(0.25f), Vector3(0, 0, 1));
    ExpectNear(circle.GetTrackOffset(0.5f), Vector3(-1, 0, 0));
    ExpectNear(circle.GetTrackOffset(1.0f), Vector3(1, 0, 0));
}

TEST(TrackOffsetTest, ACircleAboutTheZAxisTurnsItsPlaneAQuarter) {
    // Euler (0, 0, 90): x goes to y.
    const CircleOffset circle(2.0f, Vector3(0, 0, 5));
    // The start (2, 0, 0) is turned onto y. The axis counts by its direction: its length of 5
    // doesn't scale the radius of 2.
    ExpectNear(circle.GetTrackOffset(0.0f), Vector3(0, 2, 0));
}

TEST(TrackOffsetTest, ThreeCurvesAreEvaluatedAtTheShare) {
    // Each curve is given as start time, start value, end time, end value. Halfway, x runs 0 to 2
    // and gives 1, y stays 1, and z runs 0 to -4 and gives -2.
    const XYZOffset xyz(engine::AnimationCurve::Linear(0, 0, 1, 2), engine::AnimationCurve::Linear(0, 1, 1, 1),
                        engine::AnimationCurve::Linear(0, 0, 1, -4));
    ExpectNear(xyz.GetTrackOffset(0.5f), Vector3(1, 1, -2));
    // The default offset adds nothing, and an argument of 0 must work as well as 3.
    ExpectNear(XYZOffset::GetDefaultOffset(3.0f).GetTrackOffset(0.5f), Vector3(0, 0, 0));
    ExpectNear(XYZOffset::GetDefaultOffset(0.0f).GetTrackOffset(0.5f), Vector3(0, 0, 0));
}

TEST(TrackOffsetTest, MultipleOffsetsAddUpInOrder) {
    // The null entry is skipped. At half a turn the circle gives (-1, 0, 0), and the fixed part
    // adds 3 to y. A sum without parts is zero.
    const MultipleOffset sum({std::make_shared<CircleOffset>(1.0f, Vector3(0, 0, 0)),
                              std::make_shared<FixedOffset>(Vector3(0, 3, 0)), nullptr});
    ExpectNear(sum.GetTrackOffset(0.5f), Vector3(-1, 3, 0));
    EXPECT_EQ(MultipleOffset().GetTrackOffset(0.5f), Vector3::zero());
}

}  // namespace
}  // namespace Module
