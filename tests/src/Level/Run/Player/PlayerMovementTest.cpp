/*
 * Checks how a PlayerController turns input vectors into steps, facing and depth, and how a
 * Joystick turns drags into a direction. The fixture builds both on one runtime but does not
 * connect them: movement tests pass vectors straight to UpdatePlayerMovement, while joystick tests
 * call Drag and read Direction. A subscription collects the reported moves, so a test can look at
 * the latest one. Wiring is done in the fixture's constructor, which also runs one frame before a
 * test body starts.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "Level/Scene/Joystick.h"
#include "Level/Scene/PlayerController.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"

#include "PlayerFakes.h"
#include "support/FakePlayerStatsSystem.h"

using namespace quorvex;

namespace quorvex::tests::PlayerMovementTest {

namespace {

// A player whose movement speed stat is 1 (what base speed 10 within limits 0.5-2 gives), and an
// overlay joystick whose base is 200 wide (radius 100); drags are given from the base's centre.
struct PlayerMovementTest : ::testing::Test {
    // Members initialise in declaration order: the runtime exists before the objects are created,
    // and player before the controller that is added to it.
    platform::Runtime runtime;
    std::shared_ptr<fakes::PlayerStatsSystem> stats = std::make_shared<fakes::PlayerStatsSystem>();
    platform::GameObject* player = platform::GameObject::Create("Player");
    platform::GameObject* base = platform::GameObject::Create("Base");
    PlayerController* controller = player->AddComponent<PlayerController>();
    Joystick* joystick = nullptr;
    struct Move {
        PlayerDirection direction;
        platform::Vector2 position;
        bool turnedLeft;
    };
    std::vector<Move> moves;
    platform::Subscription subscription;

    PlayerMovementTest() {
        stats->stats[PlayerStats::PlayerSpeedMovement] = 1.0f;
        // The base is a child of the player, so turning it to face left or right leaves the
        // player's own transform unrotated.
        base->transform()->SetParent(player->transform(), false);
        controller->Inject(base->transform(), stats);
        subscription = controller->OnPlayerUpdateMovement.Subscribe(
            [this](PlayerDirection direction, platform::Vector2 position, bool left) { moves.push_back({direction, position, left}); });

        auto* canvas = platform::GameObject::Create("Canvas", platform::TransformKind::Rect);
        canvas->AddComponent<platform::Canvas>();
        auto* control = platform::GameObject::Create("Joystick", platform::TransformKind::Rect);
        control->transform()->SetParent(canvas->transform(), false);
        auto* background = platform::GameObject::Create("Background", platform::TransformKind::Rect);
        background->transform()->SetParent(control->transform(), false);
        background->rectTransform()->sizeDelta = {200, 200};
        auto* handle = platform::GameObject::Create("Handle", platform::TransformKind::Rect);
        handle->transform()->SetParent(background->transform(), false);
        joystick = control->AddComponent<Joystick>();
        joystick->background = background->rectTransform();
        joystick->handle = handle->rectTransform();
        joystick->deadZone = 0.2f;
        // The joystick's fields are assigned before this first frame, so a frame never runs on a
        // half-wired joystick.
        runtime.Step(1.0 / 60.0);
    }

    // The offset is added to the background's current screen position. With the radius of 100, a
    // drag of 50 therefore means half deflection wherever the canvas places the joystick.
    void Drag(platform::Vector2 screen) {
        platform::PointerEventData event;
        auto centre = joystick->background->position();
        event.position = {centre.x + screen.x, centre.y + screen.y};
        joystick->OnDrag(event);
    }
    platform::Vector3 Position() const { return player->transform()->localPosition(); }
};

}  // namespace

TEST_F(PlayerMovementTest, PartialAndDiagonalInputMoveSpeedOverAHundredPerFrame) {
    struct Case {
        platform::Vector2 input;
        platform::Vector2 step;
    };
    // A diagonal step has the same length as a straight one: 0.01 / sqrt(2) is about 0.00707 on
    // each axis. Input 0.3 also gives the full 0.01, so the length of the input does not scale the
    // walk.
    const float d = 0.01f / std::sqrt(2.0f);
    for (const Case& c : {Case{{0.3f, 0}, {0.01f, 0}}, Case{{1, 0}, {0.01f, 0}}, Case{{1, 1}, {d, d}}}) {
        player->transform()->SetLocalPosition({});
        controller->UpdatePlayerMovement(PlayerDirection::None, c.input);
        // The frame between the two updates shows that steps add up across frames: two updates
        // give twice the step.
        runtime.Step(1.0 / 60.0);
        controller->UpdatePlayerMovement(PlayerDirection::None, c.input);
        EXPECT_NEAR(Position().x, 2 * c.step.x, 1e-6) << c.input.x << "," << c.input.y;
        EXPECT_NEAR(Position().y, 2 * c.step.y, 1e-6) << c.input.x << "," << c.input.y;
    }
}

TEST_F(PlayerMovementTest, FacingFollowsXAndAVerticalInputCountsAsLeft) {
    controller->UpdatePlayerMovement(PlayerDirection::None, {1, 0});
    EXPECT_TRUE(base->transform()->localRotation() == PlayerController::R_ROTATION);
    EXPECT_FALSE(moves.back().turnedLeft);
    // Rotation and flag part ways here. With x at 0 the base keeps the rotation it had, while the
    // reported flag already says left; the base turns only when x becomes negative.
    controller->UpdatePlayerMovement(PlayerDirection::None, {0, 1});
    EXPECT_TRUE(base->transform()->localRotation() == PlayerController::R_ROTATION);
    EXPECT_TRUE(moves.back().turnedLeft);
    controller->UpdatePlayerMovement(PlayerDirection::None, {-1, 0});
    EXPECT_TRUE(base->transform()->localRotation() == PlayerController::L_ROTATION);
    EXPECT_EQ(moves.back().direction, PlayerDirection::None);
    EXPECT_NEAR(moves.back().position.y, 0.01f, 1e-6);
}

TEST_F(PlayerMovementTest, ANonPositiveMultiplierIsResetBeforeTheStep) {
    controller->SetSpeedMultiplier(0);
    controller->UpdatePlayerMovement(PlayerDirection::None, {1, 0});
    EXPECT_NEAR(Position().x, 0.01f, 1e-6);
    EXPECT_EQ(controller->GetSpeedMultiplier(), 1.0f);
    // The first step ran at the reset multiplier 1 and reached 0.01. Multiplier 2 adds 0.02, hence
    // 0.03.
    controller->SetSpeedMultiplier(2);
    controller->UpdatePlayerMovement(PlayerDirection::None, {1, 0});
    EXPECT_NEAR(Position().x, 0.03f, 1e-6);
}

TEST_F(PlayerMovementTest, DepthFollowsHeightEveryFrame) {
    player->transform()->SetLocalPosition({0, 3, 0});
    runtime.Step(1.0 / 60.0);
    EXPECT_EQ(Position().z, 3.0f);
}

TEST_F(PlayerMovementTest, DragsBelowTheDeadZoneReadZeroAndBeyondTheEdgeAUnitVector) {
    // 15 of 100 is 0.15, under the dead zone of 0.2. Past it the value is not rescaled: 50 reads
    // 0.5.
    Drag({15, 0});
    EXPECT_EQ(joystick->Direction().x, 0.0f);
    Drag({50, 0});
    EXPECT_FLOAT_EQ(joystick->Direction().x, 0.5f);
    // The drag is 500 long, so it is cut to (0.6, 0.8), and the handle stops at 0.6 of the radius,
    // 60.
    Drag({300, 400});
    EXPECT_FLOAT_EQ(joystick->Direction().x, 0.6f);
    EXPECT_FLOAT_EQ(joystick->Direction().y, 0.8f);
    EXPECT_FLOAT_EQ(joystick->handle->anchoredPosition.x, 60.0f);
    platform::PointerEventData up;
    joystick->OnPointerUp(up);
    EXPECT_EQ(joystick->Direction().x, 0.0f);
    EXPECT_EQ(joystick->handle->anchoredPosition.x, 0.0f);
}

TEST_F(PlayerMovementTest, SnappingOnBothAxesFollowsTheAngleFromUp) {
    joystick->snapX = true;
    joystick->snapY = true;
    Drag({50, 50});
    EXPECT_EQ(joystick->Direction().x, 1.0f);
    EXPECT_EQ(joystick->Direction().y, 1.0f);
    float angle = 10.0f * 3.14159265f / 180.0f;
    // The length of 80 clears the dead zone, so the zero on x comes from snapping: 10 degrees from
    // up counts as straight up, while the 45 degrees above set both axes.
    Drag({80 * std::sin(angle), 80 * std::cos(angle)});
    EXPECT_EQ(joystick->Direction().x, 0.0f);
    EXPECT_EQ(joystick->Direction().y, 1.0f);
}

TEST_F(PlayerMovementTest, ASuspendedJoystickIgnoresTouchesUntilReactivated) {
    Drag({50, 0});
    joystick->StopJoystick();
    EXPECT_EQ(joystick->Direction().x, 0.0f);
    Drag({50, 0});
    EXPECT_EQ(joystick->Direction().x, 0.0f);
    // Reactivating has two things to undo here, the suspension and the inactive object.
    joystick->gameObject()->SetActive(false);
    joystick->ReactivateJoystick();
    EXPECT_TRUE(joystick->gameObject()->activeSelf());
    Drag({50, 0});
    EXPECT_FLOAT_EQ(joystick->Direction().x, 0.5f);
}

TEST_F(PlayerMovementTest, KeyboardDirectionIsNoneWithoutKeys) {
    EXPECT_EQ(PlayerController::GetKeyboardDirection(), PlayerDirection::None);
}

}  // namespace quorvex::tests::PlayerMovementTest
