/*
 * Drives the background controller frame by frame and compares the tiles it keeps with exact
 * positions. Start launches the controller's tiling task and then hands it the camera; stepping
 * the runtime lets the task run its passes, which add tiles near the camera and drop distant ones.
 * Ending has two parts that the tests keep apart: the task stops on a cancelled token or after
 * StopMapUpdate, while only StopMapUpdate empties the tile list. Most tests therefore stop the map
 * and step once more, so that the task ends before its scene is destroyed.
 */
#include "Level/Run/Background/QuorvexBackgroundController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/runtime/Runtime.h"
#include "platform/scene/LayerMask.h"
#include "platform/tasks/SuppressCancellationThrow.h"

#include "BackgroundFixture.h"

using namespace quorvex;
namespace quorvex::tests::QuorvexBackgroundControllerTest {

using platform::Vector3;

namespace {

constexpr double kFrame = 1.0 / 60.0;

bool Near(Vector3 a, Vector3 b) { return std::hypot(a.x - b.x, a.y - b.y) < 1e-3f; }

::testing::AssertionResult HoldsExactly(const std::vector<Vector3>& tiles, const std::vector<Vector3>& expected) {
    // Equal sizes together with exactly one match per expected position rule out both duplicates
    // and stray tiles.
    if (tiles.size() != expected.size()) return ::testing::AssertionFailure() << tiles.size() << " tiles, not " << expected.size();
    for (const Vector3& want : expected)
        if (std::count_if(tiles.begin(), tiles.end(), [&](Vector3 t) { return Near(t, want); }) != 1)
            return ::testing::AssertionFailure() << "no single tile at " << want.x << ", " << want.y;
    return ::testing::AssertionSuccess();
}

struct QuorvexBackgroundControllerTest : ::testing::Test {
    platform::Runtime runtime;
    platform::CancellationTokenSource level;

    // The camera is set after the task has started, so on a new scene the loop first has to wait
    // for it. Cancellation is turned into normal completion, which lets tests simply ask whether
    // the task is completed.
    platform::Task<> Start(backgroundfixture::Scene& scene) {
        auto task = platform::SuppressCancellationThrow(scene.controller->InitializeBackgroundController(scene.node, level.Token()));
        scene.controller->SetCameraTransform(scene.camera->transform());
        return task;
    }
    void StepSeconds(double seconds) {
        // The frame count is rounded, not cut off: 0.35 s is 21 frames, even if the division comes
        // out slightly below 21.
        for (int i = 0, n = static_cast<int>(std::lround(seconds / kFrame)); i < n; ++i) runtime.Step(kFrame);
    }
};

TEST_F(QuorvexBackgroundControllerTest, AnInfiniteMapGrowsAroundTheCameraAndDropsWhatFallsBehind) {
    backgroundfixture::Scene scene({{0, 0, 0}, {2, 0, 0}});
    auto task = Start(scene);
    EXPECT_FALSE(task.IsCompleted());
    EXPECT_EQ(scene.controller->backgroundTiles().size(), 2u);  // the variants' copies; the loop waits for the camera
    // The variants serve as templates; their copies are what the player sees, so the originals are
    // switched off.
    for (auto* variant : scene.variants) EXPECT_FALSE(variant->activeSelf());
    EXPECT_FLOAT_EQ(scene.controller->backgroundHeight(), 2);
    EXPECT_FLOAT_EQ(scene.controller->distanceBetweenChunks(), 2);

    runtime.Step(kFrame);
    // The two copies plus seven new tiles make a full three by three block around the camera at
    // the origin.
    EXPECT_TRUE(HoldsExactly(scene.TilePositions(), {{0, 0, 0}, {2, 0, 0}, {-2, 0, 0}, {0, 2, 0}, {0, -2, 0}, {2, 2, 0},
                                                     {-2, 2, 0}, {2, -2, 0}, {-2, -2, 0}}));

    scene.camera->transform()->SetPosition({6, 0, 0});
    runtime.Step(kFrame);  // the frame after the ninth tile
    // Of the nine, only (2, 0) is kept, at distance 4 from the camera; (2, 2), about 4.47 away, is
    // dropped. The other three are new.
    EXPECT_TRUE(HoldsExactly(scene.TilePositions(), {{2, 0, 0}, {4, 0, 0}, {4, 2, 0}, {4, -2, 0}}));

    // From here a pass comes every 0.3 s of scaled time, none while paused.
    scene.camera->transform()->SetPosition({10, 0, 0});
    // A whole second of frames passes at time scale 0, more than three times the pass interval,
    // and the four tiles must not change.
    runtime.SetTimeScale(0);
    StepSeconds(1);
    EXPECT_EQ(scene.TilePositions().size(), 4u);
    runtime.SetTimeScale(1);
    // Slightly longer than the 0.3 s interval, so at least one pass falls within it.
    StepSeconds(0.35);
    EXPECT_FALSE(HoldsExactly(scene.TilePositions(), {{2, 0, 0}, {4, 0, 0}, {4, 2, 0}, {4, -2, 0}}));
    for (const auto& tile : scene.controller->backgroundTiles()) EXPECT_TRUE(tile->activeSelf());

    scene.controller->StopMapUpdate();
    EXPECT_TRUE(scene.controller->backgroundTiles().empty());
    // The list is empty at once, but the task needs a frame to notice the stop and end.
    runtime.Step(kFrame);
    EXPECT_TRUE(task.IsCompleted());
}

TEST_F(QuorvexBackgroundControllerTest, ACandidateCloserThanATenthToATileCountsAsPresent) {
    struct Case {
        float offset;
        bool created;
    };
    // One offset on each side of the 0.1 limit: a stray at 4.09 stands in for the tile at (4, 0),
    // one at 4.11 does not. The check looks for a tile at 4 itself, so the stray is never counted.
    for (const Case& c : {Case{0.09f, false}, Case{0.11f, true}}) {
        // A stray tile beside where (2, 0)'s right neighbour (4, 0) would go.
        backgroundfixture::Scene scene({{0, 0, 0}, {2, 0, 0}, {4 + c.offset, 0, 0}});
        // Placing the camera on (2, 0) makes that the tile whose neighbours are filled in.
        scene.camera->transform()->SetPosition({2, 0, 0});
        auto task = Start(scene);
        runtime.Step(kFrame);
        const auto tiles = scene.TilePositions();
        EXPECT_EQ(std::count_if(tiles.begin(), tiles.end(), [](Vector3 t) { return Near(t, {4, 0, 0}); }), c.created ? 1 : 0)
            << c.offset;
        scene.controller->StopMapUpdate();
        // Lets this scene's task end before the scene is destroyed and the next one is built.
        runtime.Step(kFrame);
    }
}

TEST_F(QuorvexBackgroundControllerTest, AVerticallyEndlessMapGrowsOnlyUpAndDownWithItsSidesOnTheWallLayer) {
    backgroundfixture::Scene scene({{0, 0, 0}, {0, 2, 0}});
    // The level type has to be set before Start, because initialisation chooses the kind of map
    // from it.
    scene.chapters->levelType = LevelType::VerticalInfinite;
    auto task = Start(scene);
    for (int i = 0; i < 3; ++i) {
        // The camera climbs through 0, 2 and 4, and each stop lasts longer than one pass interval,
        // so the map is extended on the way up.
        scene.camera->transform()->SetPosition({0, 2.0f * static_cast<float>(i), 0});
        StepSeconds(0.35);
    }
    const int wall = platform::LayerMask::NameToLayer("Wall");
    ASSERT_EQ(scene.controller->backgroundTiles().size(), 4u);
    for (const auto& tile : scene.controller->backgroundTiles()) {
        EXPECT_FLOAT_EQ(tile->transform()->localPosition().x, 0);
        // The children of a tile are copies of the variant's Left and Right objects.
        for (int side = 0; side < tile->transform()->childCount(); ++side)
            EXPECT_EQ(tile->transform()->GetChild(side)->gameObject()->layer(), wall);
    }
    scene.controller->StopMapUpdate();
    runtime.Step(kFrame);
}

TEST_F(QuorvexBackgroundControllerTest, AContainedArenaSetsItsWallsAndTilesNothing) {
    backgroundfixture::Scene scene({{0, 0, 0}, {2, 0, 0}});
    scene.chapters->levelType = LevelType::Contained;
    auto task = Start(scene);
    // A contained arena needs no loop, so the task is finished without a single frame. The
    // variants themselves are the arena: they stay active and go on the wall layer instead of
    // being copied.
    EXPECT_TRUE(task.IsCompleted());
    const int wall = platform::LayerMask::NameToLayer("Wall");
    for (auto* variant : scene.variants) {
        EXPECT_EQ(variant->layer(), wall);
        EXPECT_TRUE(variant->activeSelf());
    }
    EXPECT_TRUE(scene.controller->backgroundTiles().empty());
    scene.controller->StopMapUpdate();
}

TEST_F(QuorvexBackgroundControllerTest, MissingPiecesEndTheInitialisationQuietly) {
    backgroundfixture::Scene single({{0, 0, 0}});
    // With just one variant there is no tiling; the task completes at once instead of failing or
    // waiting for the camera.
    EXPECT_TRUE(Start(single).IsCompleted());
    EXPECT_TRUE(single.controller->backgroundTiles().empty());
    single.controller->StopMapUpdate();  // nothing was ever tiled
}

TEST_F(QuorvexBackgroundControllerTest, TheFirstPassAfterAStopRemovesNothingAndTheNextLevelTilesAgain) {
    backgroundfixture::Scene scene({{0, 0, 0}, {2, 0, 0}});
    auto first = Start(scene);
    runtime.Step(kFrame);
    scene.controller->StopMapUpdate();
    runtime.Step(kFrame);
    ASSERT_TRUE(first.IsCompleted());

    // The next level starts with the camera far away; the camera node is still known, so the
    // first pass runs at once, and it keeps the far copies.
    scene.camera->transform()->SetPosition({40, 0, 0});
    // No frame is stepped before the check. The tiles form a block around (2, 0), the starting
    // copy nearest to the camera, though all of them are some 36 or more away and a later pass
    // would drop them.
    auto second = Start(scene);
    EXPECT_TRUE(HoldsExactly(scene.TilePositions(), {{0, 0, 0}, {2, 0, 0}, {4, 0, 0}, {0, 2, 0}, {0, -2, 0}, {2, 2, 0},
                                                     {4, 2, 0}, {2, -2, 0}, {4, -2, 0}}));
    scene.controller->StopMapUpdate();
    runtime.Step(kFrame);
}

TEST_F(QuorvexBackgroundControllerTest, TheCallersTokenEndsTheLoop) {
    backgroundfixture::Scene scene({{0, 0, 0}, {2, 0, 0}});
    auto task = Start(scene);
    runtime.Step(kFrame);
    // The token belongs to the caller, and cancelling it ends only the loop: all nine tiles stay
    // until StopMapUpdate is called.
    level.Cancel();
    runtime.Step(kFrame);
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(scene.controller->backgroundTiles().size(), 9u);  // the level state's stop removes them
    scene.controller->StopMapUpdate();
}

}  // namespace

}  // namespace quorvex::tests::QuorvexBackgroundControllerTest
