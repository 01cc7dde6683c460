/*
 * Checks the controller's follow and zoom loop by driving it directly, without PlayerCameraSystem.
 * Targets, limits and zooms are set on the controller, the runtime is stepped in frames of a
 * sixtieth of a second, and the rig's position or the camera's size is compared with a value
 * worked out from the fixture's speeds. One frame covers speed times step of the remaining gap, so
 * a speed of 6 closes a tenth of it.
 */
#include "Level/Run/Camera/QuorvexCameraController.h"

#include <gtest/gtest.h>

#include <limits>

#include "platform/runtime/Runtime.h"

#include "CameraFixture.h"

using namespace quorvex;
namespace quorvex::tests::QuorvexCameraControllerTest {

using platform::Vector3;

namespace {

constexpr double kControllerFrame = 1.0 / 60.0;

struct QuorvexCameraControllerTest : ::testing::Test {
    platform::Runtime runtime;
    camerafixture::Rig rig;
};

TEST_F(QuorvexCameraControllerTest, TheAspectSetsTheOrthographicSizeAtOnce) {
    struct Case {
        float aspect;
        float size;
    };
    // The first two resolution numbers stay the same, so the size follows from the aspect alone:
    // 0.5625 * 1.6, 0.5 * 1.8 and 0.45 * 2.0 each make 0.9, while the slightly smaller aspects
    // 0.56 and 0.5525 keep 1.6.
    for (const Case& c : {Case{0.5525f, 1.6f}, Case{0.56f, 1.6f}, Case{0.5625f, 1.6f}, Case{0.5f, 1.8f}, Case{0.45f, 2.0f}}) {
        rig.controller->SetResolution({1000, 2000, c.aspect});
        EXPECT_NEAR(rig.camera->orthographicSize, c.size, 1e-5f) << "aspect " << c.aspect;
    }
}

TEST_F(QuorvexCameraControllerTest, FollowLimitsHoldAnAxisOnceTheTargetLeavesTheirBand) {
    struct Case {
        float limitX, limitY;
        Vector3 target;
        bool movesX, movesY;
    };
    constexpr float kMax = std::numeric_limits<float>::max();
    // Zero limits on both axes mean no band, so the first case moves freely. With 4 and 0 the
    // target lies outside on both axes, since 5 > 4 and 1 > 0, and neither moves. Each axis is
    // judged by itself: with 4 and the largest float, x holds at 5 while y still moves toward 100.
    for (const Case& c : {Case{0, 0, {5, 1, 0}, true, true}, Case{4, 0, {5, 1, 0}, false, false},
                          Case{4, 2, {3, 1, 0}, true, true}, Case{4, kMax, {5, 100, 0}, false, true},
                          Case{4, kMax, {3, -100, 0}, true, true}}) {
        rig.controller->SetCameraPosition({0, 0, 0});
        rig.controller->SetMinimumDistanceForCameraTransition(c.limitX, c.limitY);
        rig.controller->SetTarget(c.target);
        runtime.Step(kControllerFrame);
        const Vector3 at = rig.Position();
        EXPECT_EQ(at.x != 0, c.movesX) << c.limitX << ", " << c.limitY << " x " << at.x;
        EXPECT_EQ(at.y != 0, c.movesY) << c.limitX << ", " << c.limitY << " y " << at.y;
    }
}

TEST_F(QuorvexCameraControllerTest, EasesByRateTimesStepAndSnapsWhenThatPassesOne) {
    rig.controller->SetTarget({6, 0, 0});
    runtime.Step(kControllerFrame);
    EXPECT_NEAR(rig.Position().x, 6 * (6 * kControllerFrame), 1e-4);  // followSpeed 6 over one frame

    // 120 / 60 is 2, and the factor stops at 1, so the rig lands on the target; from x = 0.6 an
    // uncapped 2 would carry it past -3 to -6.6.
    rig.config->followSpeed = 120;
    rig.controller->SetTarget({-3, 2, 0});
    runtime.Step(kControllerFrame);
    EXPECT_NEAR(rig.Position().x, -3, 1e-5);
    EXPECT_NEAR(rig.Position().y, 2, 1e-5);
}

TEST_F(QuorvexCameraControllerTest, APausedGameMovesNeitherTheRigNorTheZoom) {
    rig.controller->SetTarget({5, 5, 0});
    rig.controller->SetTargetZoom(3);
    // With the time scale at zero the frames still run but their step is zero, so nothing eases.
    runtime.SetTimeScale(0);
    for (int i = 0; i < 10; ++i) runtime.Step(kControllerFrame);
    EXPECT_EQ(rig.Position(), Vector3(0, 0, 0));
    EXPECT_FLOAT_EQ(rig.camera->orthographicSize, 2);
}

TEST_F(QuorvexCameraControllerTest, ZoomEasesToTheClampedTargetAndNoneMeansTheDefault) {
    runtime.Step(kControllerFrame);
    EXPECT_FLOAT_EQ(rig.controller->targetZoom(), 2);  // 0 stood for the default

    rig.controller->SetTargetZoom(9);
    // Each frame leaves nine tenths of the gap, so after 120 the 2 between start and maximum has
    // shrunk to less than 0.00001.
    for (int i = 0; i < 120; ++i) runtime.Step(kControllerFrame);
    EXPECT_NEAR(rig.camera->orthographicSize, 4, 1e-3);  // maxZoom
    // The clamp applies to the size and not to the stored target, which still reads 9.
    EXPECT_FLOAT_EQ(rig.controller->targetZoom(), 9);

    rig.controller->SetTargetZoom(3);
    const float before = rig.camera->orthographicSize;
    runtime.Step(kControllerFrame);
    EXPECT_NEAR(rig.camera->orthographicSize, before + (3 - before) * (6 * kControllerFrame), 1e-4);
}

TEST_F(QuorvexCameraControllerTest, TheDepthNeverGoesBelowZero) {
    rig.config->followSpeed = 120;
    rig.controller->SetTarget({1, 1, -5});
    runtime.Step(kControllerFrame);
    EXPECT_FLOAT_EQ(rig.Position().z, 0);
    EXPECT_FLOAT_EQ(rig.Position().x, 1);

    rig.controller->SetCameraPosition({2, 2, 0});  // a depth of 0 keeps the rig's own
    EXPECT_EQ(rig.Position(), Vector3(2, 2, 0));
}

TEST_F(QuorvexCameraControllerTest, ATransitionTargetTakesOverOnlyFromADistanceOfOneAndWhenNotOnThePlayer) {
    // Following the origin keeps the rig still, so movement below is due to the transition: 4 * 3
    // / 60 = 0.2 in the first case.
    rig.controller->SetTarget({0, 0, 0});
    struct Case {
        Vector3 transition;
        bool onPlayer;
        bool transitions;
    };
    for (const Case& c : {Case{{4, 0, 0}, false, true}, Case{{0.9f, 0, 0}, false, false}, Case{{4, 0, 0}, true, false}}) {
        rig.controller->SetCameraPosition({0, 0, 0});
        rig.controller->ShouldTransitionCameraToATarget(c.transition);
        rig.controller->TransitioningCameraToATarget(c.onPlayer);
        runtime.Step(kControllerFrame);
        if (c.transitions) EXPECT_NEAR(rig.Position().x, 4 * (3 * kControllerFrame), 1e-4);  // at transitionSpeed
        else EXPECT_FLOAT_EQ(rig.Position().x, 0);
    }
}

TEST_F(QuorvexCameraControllerTest, DeactivatingEndsTheLoopAndReactivatingRestartsItFromTheOrigin) {
    rig.controller->SetTarget({3, 0, 0});
    runtime.Step(kControllerFrame);
    const float moved = rig.Position().x;
    ASSERT_GT(moved, 0);

    rig.rig->SetActive(false);
    runtime.Step(kControllerFrame);
    rig.rig->transform()->SetPosition({7, 7, 0});
    runtime.Step(kControllerFrame);
    EXPECT_EQ(rig.Position(), Vector3(7, 7, 0));

    rig.rig->SetActive(true);
    EXPECT_EQ(rig.Position(), Vector3(0, 0, 0));
    EXPECT_EQ(rig.controller->target(), Vector3(0, 0, 0));  // aimed at the camera's place
    // A second loop would ease again in the same frame, giving 0.19 instead of 0.1.
    rig.controller->SetTarget({1, 0, 0});
    runtime.Step(kControllerFrame);
    EXPECT_NEAR(rig.Position().x, 6 * kControllerFrame, 1e-4);  // one loop, not two
}

TEST_F(QuorvexCameraControllerTest, StopCameraDoesNotEndTheRunningLoop) {
    rig.controller->StopCamera();
    rig.controller->SetTarget({2, 0, 0});
    runtime.Step(kControllerFrame);
    EXPECT_GT(rig.Position().x, 0);
}

}  // namespace

}  // namespace quorvex::tests::QuorvexCameraControllerTest
