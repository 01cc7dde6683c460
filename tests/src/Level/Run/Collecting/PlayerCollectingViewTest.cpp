/*
 * Flies a drop toward a player through PlayerCollectingView in fixed 0.125 s steps, then reads the
 * drop's transform and the returned task. The fixture injects one shared configuration into the
 * view; the flight tests start an animation, step the runtime and compare positions with values
 * worked out from the linear curves. A flight moves on only when the runtime is stepped, so
 * whether the player moves, a token is cancelled or the view is destroyed before or after a step
 * decides the expected result. The last test asks the configuration for durations directly,
 * without a flight.
 */
#include "Level/Run/Collecting/PlayerCollectingView.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "platform/tasks/Task.h"

using namespace quorvex;

namespace quorvex::tests::PlayerCollectingViewTest {

namespace {

// Linear curves over 0..1, a view, a drop at the origin and a player at (4, 2), stepped at 0.125 s.
struct PlayerCollectingViewTest : ::testing::Test {
    // Members are built in declaration order, so the runtime exists before the initialisers below
    // create their objects.
    platform::Runtime runtime;
    std::shared_ptr<CollectingAnimationConfiguration> config = std::make_shared<CollectingAnimationConfiguration>();
    PlayerCollectingView* view = platform::GameObject::Create("Hud")->AddComponent<PlayerCollectingView>();
    platform::GameObject* drop = platform::GameObject::Create("Drop");
    platform::GameObject* player = platform::GameObject::Create("Player");

    PlayerCollectingViewTest() {
        // Half a second is four steps of 0.125 s, so progress reads 0.25, 0.5, 0.75 and then 1 at
        // the end.
        config->glomiteAnimationDuration = 0.5f;
        config->glomiteTranslationCurveX = platform::AnimationCurve::Linear(0, 0, 1, 1);
        config->glomiteTranslationCurveY = platform::AnimationCurve::Linear(0, 0, 1, 1);
        config->genericScaleCurve = platform::AnimationCurve::Linear(0, 1, 1, 0);
        config->distanceToDurationCurve = platform::AnimationCurve::Linear(0, 0, 1, 1);
        config->minAnimationDuration = 0.3f;
        config->maxAnimationDuration = 1.2f;
        config->maxConsideredDistance = 10.0f;
        view->Inject(config);
        // The depth of 7 differs from the player's 0, so a flight that also interpolated z would
        // show up.
        drop->transform()->SetPosition({0, 0, 7});
        player->transform()->SetPosition({4, 2, 0});
    }

    // The drop's (x, y) after each step until the flight ends.
    std::vector<platform::Vector2> Track(const platform::Task<>& flight, int maxSteps = 20) {
        std::vector<platform::Vector2> positions;
        auto record = [&] {
            const auto at = drop->transform()->position();
            positions.push_back({at.x, at.y});
        };
        record();
        for (int i = 0; i < maxSteps && !flight.IsCompleted(); ++i) {
            runtime.Step(0.125);
            // The step that completes the flight adds no entry: a four-step flight gives the start
            // and three positions on the way.
            if (!flight.IsCompleted()) record();
        }
        return positions;
    }
};

}  // namespace

TEST_F(PlayerCollectingViewTest, AGlomiteFollowsTheCurvesAndStopsShortOfThePlayer) {
    auto flight = view->PlayGlomiteAnimation(drop->transform(), {0, 0, 0}, player->transform(), {});
    const auto positions = Track(flight);
    ASSERT_TRUE(flight.IsCompleted());
    // Each entry is progress times (4, 2): 0.25 gives (1, 0.5) and 0.75 gives (3, 1.5). The
    // player's own spot is never listed.
    const std::vector<platform::Vector2> expected{{0, 0}, {1, 0.5f}, {2, 1}, {3, 1.5f}};
    ASSERT_EQ(positions.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(positions[i].x, expected[i].x, 1e-4) << i;
        EXPECT_NEAR(positions[i].y, expected[i].y, 1e-4) << i;
    }
    EXPECT_FLOAT_EQ(drop->transform()->position().z, 7.0f);
}

TEST_F(PlayerCollectingViewTest, EveryFrameAimsAtWhereThePlayerIsThen) {
    auto flight = view->PlayGlomiteAnimation(drop->transform(), {0, 0, 0}, player->transform(), {});
    runtime.Step(0.125);
    player->transform()->SetPosition({8, 0, 0});
    runtime.Step(0.125);
    // Progress is now 0.5, and half of the way from the start to (8, 0) is (4, 0). The y of 0.5
    // reached in the first step leaves no trace, because the position is computed from the fixed
    // start rather than from the last frame.
    EXPECT_NEAR(drop->transform()->position().x, 4.0f, 1e-4);
    EXPECT_NEAR(drop->transform()->position().y, 0.0f, 1e-4);
}

TEST_F(PlayerCollectingViewTest, NoDurationEndsAtOnceAndAPauseHoldsTheFlight) {
    // Durations of zero or less complete within the call, before the runtime is stepped.
    auto none = view->PlayGlomiteAnimationWithDuration(drop->transform(), {0, 0, 0}, player->transform(), {}, 0.0f);
    EXPECT_TRUE(none.IsCompleted());
    auto negative = view->PlayGlomiteAnimationWithDuration(drop->transform(), {0, 0, 0}, player->transform(), {}, -1.0f);
    EXPECT_TRUE(negative.IsCompleted());

    auto flight = view->PlayGlomiteAnimationWithDuration(drop->transform(), {0, 0, 0}, player->transform(), {}, 0.5f);
    runtime.SetTimeScale(0.0f);
    // Ten steps would be 1.25 s, well past the 0.5 s flight, if they counted while the time scale
    // is 0.
    for (int i = 0; i < 10; ++i) runtime.Step(0.125);
    EXPECT_FALSE(flight.IsCompleted());
    EXPECT_NEAR(drop->transform()->position().x, 0.0f, 1e-4);
    runtime.SetTimeScale(1.0f);
    // The first step after the pause gives progress 0.25, hence x = 1, so the paused steps were
    // not saved up.
    runtime.Step(0.125);
    EXPECT_NEAR(drop->transform()->position().x, 1.0f, 1e-4);
}

TEST_F(PlayerCollectingViewTest, AnItemAlsoScalesAndACancellationEndsItQuietly) {
    platform::CancellationTokenSource cancel;
    auto flight = view->PlayGenericAnimation(drop->transform(), {0, 0, 0}, [this] { return player->transform(); },
                                             cancel.Token());
    runtime.Step(0.125);
    // At progress 0.25 the scale curve, which falls from 1 to 0, gives 0.75, on z as well as x.
    EXPECT_NEAR(drop->transform()->localScale().x, 0.75f, 1e-4);
    EXPECT_NEAR(drop->transform()->localScale().z, 0.75f, 1e-4);
    cancel.Cancel();
    runtime.Step(0.125);
    EXPECT_TRUE(flight.IsCompleted());
    // A cancelled flight reports success, not cancellation, and leaves the drop at x = 1, where
    // the last step before the cancel put it.
    EXPECT_EQ(flight.Status(), platform::TaskStatus::Succeeded);
    EXPECT_NEAR(drop->transform()->position().x, 1.0f, 1e-4);
}

TEST_F(PlayerCollectingViewTest, DestroyingTheViewEndsItsFlights) {
    auto flight = view->PlayGlomiteAnimation(drop->transform(), {0, 0, 0}, player->transform(), {});
    platform::Object::Destroy(view->gameObject());
    runtime.Step(0.125);
    runtime.Step(0.125);
    EXPECT_TRUE(flight.IsCompleted());
    EXPECT_EQ(flight.Status(), platform::TaskStatus::Succeeded);
}

TEST_F(PlayerCollectingViewTest, CollectAllFlightsLastLongerFromFarther) {
    // The distance is divided by the considered maximum and mapped onto 0.3 to 1.2: 5 / 10 = 0.5
    // gives 0.3 + 0.5 * 0.9 = 0.75. A distance of 20 is held at the maximum duration.
    EXPECT_FLOAT_EQ(config->CalculateDistanceBasedDuration(5.0f), 0.75f);
    EXPECT_FLOAT_EQ(config->CalculateDistanceBasedDuration(20.0f), 1.2f);
    EXPECT_FLOAT_EQ(config->CalculateDistanceBasedDuration(0.0f), 0.3f);
}

}  // namespace quorvex::tests::PlayerCollectingViewTest
