// Headings turn the short way round: a tower's head never swings the long way across ±180.
#include <gtest/gtest.h>

#include "engine/core/Angles.h"

using namespace engine;

namespace {

TEST(Angles, WrapAndDeltaTakeTheShortWayAcross180) {
    struct Case { float from, to, delta; };
    // The result lies in [-180, 180), so a half turn comes out negative: 0 to 180 gives -180. From
    // 170 to -170 the raw difference is -340, and adding 360 makes it 20.
    for (const Case& c : {Case{170, -170, 20}, Case{-170, 170, -20}, Case{0, 90, 90}, Case{10, 370, 0}, Case{-90, 270, 0},
                          Case{179, -179, 2}, Case{0, 180, -180}}) {
        EXPECT_NEAR(DeltaAngle(c.from, c.to), c.delta, 1e-4) << c.from << " -> " << c.to;
    }
    EXPECT_NEAR(WrapAngle(540), -180, 1e-4);
    EXPECT_NEAR(WrapAngle(-190), 170, 1e-4);
    EXPECT_NEAR(WrapAngle(720.5f), 0.5f, 1e-3);
}

TEST(Angles, InterpolationAndStepsCrossPlusMinus180WithoutTheLongSwing) {
    // Halfway from 170 to -170 is 180, not 0.
    EXPECT_NEAR(WrapAngle(LerpAngle(170, -170, 0.5f)), -180, 1e-4);
    EXPECT_NEAR(LerpAngle(170, -170, 1), 190, 1e-4) << "the same heading as -170, reached going up";
    EXPECT_NEAR(LerpAngle(170, -170, 2), 190, 1e-4) << "the share is clamped";
    // Stepping 5 degrees at a time from 170 toward -170 passes 175, 180, 185, 190 and stops there.
    float a = 170;
    // Four steps of 5 cover the 20 degrees; the other six must leave the angle at 190, with no
    // overshoot and no fold back to -170.
    for (int i = 0; i < 10; ++i) {
        float before = a;
        a = MoveTowardsAngle(a, -170, 5);
        EXPECT_GE(a, before) << "never turns back the other way";
    }
    EXPECT_NEAR(WrapAngle(a), -170, 1e-4);
    EXPECT_NEAR(a, 190, 1e-4) << "lands exactly";
}

TEST(Angles, RotatingTowardADirection) {
    EXPECT_NEAR(DirectionAngle({0, 1}), 90, 1e-4);
    EXPECT_NEAR(DirectionAngle({-1, -0.0001f}), -180, 0.01);
    // The direction lies at about 174.29. From -170 the short way there is -15.71, less than the
    // 30 allowed, so the turn ends on it at -185.71, left unwrapped.
    EXPECT_NEAR(RotateTowards(-170, {-1, 0.1f}, 30), -185.7106f, 0.01) << "on through -180 toward 174.3";
    EXPECT_NEAR(RotateTowards(0, {0, 1}, 30), 30, 1e-4);
    EXPECT_NEAR(RotateTowards(12, {0, 0}, 30), 12, 1e-6) << "no direction, no turn";
}

}  // namespace
