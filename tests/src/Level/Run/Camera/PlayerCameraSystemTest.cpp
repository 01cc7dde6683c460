/*
 * Checks how PlayerCameraSystem steers the rig from the player's place, the chapter's settings and
 * the elapsed seconds. Fake handlers answer which camera and chapter are current, a fake timer
 * supplies the seconds, and results are read back from the rig's controller. Two loops run as the
 * runtime steps: the system's settings loop, begun with a player, and the controller's own follow
 * loop. The timer's read counter shows whether the first still runs.
 */
#include "Level/Run/Camera/PlayerCameraSystem.h"

#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"

#include "CameraFixture.h"
#include "support/FakeHandlers.h"
#include "support/FakeTimerSystem.h"

using namespace quorvex;
namespace quorvex::tests::PlayerCameraSystemTest {

using platform::Vector3;

namespace {

constexpr double kCameraFrame = 1.0 / 60.0;

struct PlayerCameraSystemTest : ::testing::Test {
    using CameraHandler = fakes::Handler<GetQuorvexCameraRequest, GetQuorvexCameraResponse>;
    using ChapterHandler = fakes::Handler<GetCurrentChapterIndexRequest, GetCurrentChapterIndexResponse>;

    // Members are destroyed in reverse order, so the runtime, declared first, outlives the rig,
    // whose destructor still calls into the platform.
    platform::Runtime runtime;
    camerafixture::Rig rig;
    std::shared_ptr<CameraHandler> cameraHandler = std::make_shared<CameraHandler>();
    std::shared_ptr<ChapterHandler> chapterHandler = std::make_shared<ChapterHandler>();
    std::shared_ptr<ChapterConfiguration> chapters = std::make_shared<ChapterConfiguration>();
    std::shared_ptr<CameraConfiguration> cameraConfig = std::make_shared<CameraConfiguration>();
    std::shared_ptr<fakes::TimerSystem> timer = std::make_shared<fakes::TimerSystem>();
    std::unique_ptr<PlayerCameraSystem> system;

    PlayerCameraSystemTest() {
        cameraHandler->answer = [this](const GetQuorvexCameraRequest&) { return GetQuorvexCameraResponse{rig.camera}; };
        // Index 0 is "1-1", index 1 is "1-2", index 2 is "1-3".
        chapters->chapters.Set("1-1", Chapter(LevelType::Infinite, 3, 0.5f, 0.8f));
        chapters->chapters.Set("1-2", Chapter(LevelType::VerticalInfinite, 2.5f, 0.7f, 0.9f));
        chapters->chapters.Set("1-3", Chapter(LevelType::Contained, 2.2f, 1.5f, 1.6f));
        cameraConfig->infinteMapZoomCurve = platform::AnimationCurve::Linear(0, 10, 600, 70);
        system = std::make_unique<PlayerCameraSystem>(cameraHandler, chapterHandler, chapters, cameraConfig, timer);
    }
    ~PlayerCameraSystemTest() override { system.reset(); }

    static level::ChapterData Chapter(LevelType type, float zoom, float limitX, float limitY) {
        level::ChapterData data;
        data.levelType = type;
        data.cameraDefaultZoom = zoom;
        data.minimumDistanceToFollowPlayerX = limitX;
        data.minimumDistanceToFollowPlayerY = limitY;
        return data;
    }
    void SelectChapter(int32_t index) {
        chapterHandler->answer = [index](const GetCurrentChapterIndexRequest&) { return GetCurrentChapterIndexResponse{index}; };
    }
    // A running settings loop reads the timer once a frame, so the difference is the number of
    // loops alive: 0 for none, 1 for one, 2 if an old loop ran beside a new one.
    int ReadsInOneFrame() {
        const int before = timer->reads;
        runtime.Step(kCameraFrame);
        return timer->reads - before;
    }
};

TEST_F(PlayerCameraSystemTest, FindsTheRigThroughTheGameplayCamera) {
    EXPECT_EQ(system->GetCamera().Get(), rig.camera);
    // A null camera handler yields a null camera reference instead of a failure.
    PlayerCameraSystem alone(nullptr, chapterHandler, chapters, cameraConfig, timer);
    EXPECT_TRUE(alone.GetCamera().IsNull());
}

TEST_F(PlayerCameraSystemTest, ZoomFollowsTheCurveFromSixSecondsAndStopsAtThreeHundred) {
    struct Case {
        int32_t seconds;
        float zoom;
    };
    // The curve rises by 0.1 a second from 10, so 6 s gives 10.6 and 299 s gives 39.9. From 300 s
    // the result stays at 40, though the curve itself goes on to 70. At 5 s the curve would give
    // 10.5, yet 3 is expected, so it has no say before six seconds.
    for (const Case& c : {Case{0, 3}, Case{5, 3}, Case{6, 10.6f}, Case{299, 39.9f}, Case{300, 40}, Case{1000, 40}}) {
        timer->seconds = c.seconds;
        EXPECT_NEAR(system->CalculateZoomForCurrentTime(), c.zoom, 1e-3f) << c.seconds << " s";
    }
}

TEST_F(PlayerCameraSystemTest, ChapterSettingsSetTheFollowLimitsAndTargetZoomByLevelType) {
    struct Case {
        int32_t chapterIndex;
        float limitX, limitY, zoom;
    };
    timer->seconds = 60;  // the curve gives 16
    // Only the Infinite chapter takes its zoom from the curve, 10 + 60 * 0.1 = 16, instead of its
    // own 3. The VerticalInfinite one swaps its configured vertical limit of 0.9 for the largest
    // float, which leaves that axis unbounded, and the Contained one uses its three values
    // unchanged.
    for (const Case& c : {Case{0, 0.5f, 0.8f, 16}, Case{1, 0.7f, std::numeric_limits<float>::max(), 2.5f},
                          Case{2, 1.5f, 1.6f, 2.2f}}) {
        SelectChapter(c.chapterIndex);
        system->SettingCamera();
        EXPECT_FLOAT_EQ(rig.controller->minimumDistanceForCameraTransitionX(), c.limitX) << c.chapterIndex;
        EXPECT_FLOAT_EQ(rig.controller->minimumDistanceForCameraTransitionY(), c.limitY) << c.chapterIndex;
        EXPECT_NEAR(rig.controller->targetZoom(), c.zoom, 1e-3f) << c.chapterIndex;
    }
}

TEST_F(PlayerCameraSystemTest, TheRigTargetTrailsThePlayerByOneFrame) {
    auto* player = platform::GameObject::Create("Player");
    player->transform()->SetPosition({0.1f, 0.2f, 0});
    system->InjectPlayerTransform(player->transform());
    EXPECT_TRUE(system->isTargetingThePlayer());
    EXPECT_TRUE(rig.controller->isTargetingThePlayer());
    EXPECT_EQ(rig.controller->target(), Vector3(0.1f, 0.2f, 0));

    player->transform()->SetPosition({0.3f, 0.4f, 0});
    // This step still puts out the position the target already had; the move made before it shows
    // up only after the second step.
    runtime.Step(kCameraFrame);
    EXPECT_EQ(rig.controller->target(), Vector3(0.1f, 0.2f, 0));
    runtime.Step(kCameraFrame);
    EXPECT_EQ(rig.controller->target(), Vector3(0.3f, 0.4f, 0));

    system->SetCameraTarget({1, 1, 0});
    EXPECT_FALSE(system->isTargetingThePlayer());
    EXPECT_FALSE(rig.controller->isTargetingThePlayer());
    // Two steps are enough for a player position to come through, so a target still at 1, 1 shows
    // that the player no longer drives it.
    runtime.Step(kCameraFrame);
    runtime.Step(kCameraFrame);
    EXPECT_EQ(rig.controller->target(), Vector3(1, 1, 0));
    platform::Object::DestroyNow(player);
}

TEST_F(PlayerCameraSystemTest, EachPlayerHasOneSettingsLoopThatEndsWhenThePlayerGoes) {
    auto* first = platform::GameObject::Create("Player");
    system->InjectPlayerTransform(first->transform());
    EXPECT_EQ(ReadsInOneFrame(), 1);

    // The next level's player: the earlier loop ends instead of running beside the new one.
    platform::Object::DestroyNow(first);
    auto* second = platform::GameObject::Create("Player");
    second->transform()->SetPosition({2, 0, 0});
    system->InjectPlayerTransform(second->transform());
    EXPECT_EQ(ReadsInOneFrame(), 1);
    // The second player is still alive here, so it is the new injection that ends the earlier
    // loop.
    auto* third = platform::GameObject::Create("Player");
    system->InjectPlayerTransform(third->transform());
    EXPECT_EQ(ReadsInOneFrame(), 1);

    platform::Object::DestroyNow(third);
    // Destroying the third player leaves no loop, although the second still exists: the system
    // does not fall back to it.
    EXPECT_EQ(ReadsInOneFrame(), 0);
    rig.controller->SetTarget({5, 5, 0});
    runtime.Step(kCameraFrame);
    EXPECT_EQ(rig.controller->target(), Vector3(5, 5, 0));  // nothing writes the target any more
    platform::Object::DestroyNow(second);
}

TEST_F(PlayerCameraSystemTest, DisposeEndsTheSettingsLoopButNotTheFollowLoop) {
    auto* player = platform::GameObject::Create("Player");
    player->transform()->SetPosition({0.3f, 0, 0});  // inside the chapter's follow band
    system->InjectPlayerTransform(player->transform());
    runtime.Step(kCameraFrame);
    system->Dispose();
    EXPECT_EQ(ReadsInOneFrame(), 0);
    // The last target stays set on the controller, and easing covers a tenth of the gap in a
    // frame, so the rig still has some way to go toward 0.3.
    const float x = rig.Position().x;
    runtime.Step(kCameraFrame);
    EXPECT_GT(rig.Position().x, x);
    platform::Object::DestroyNow(player);
}

TEST_F(PlayerCameraSystemTest, TheSettingsLoopEndsWithTheCamera) {
    auto* player = platform::GameObject::Create("Player");
    system->InjectPlayerTransform(player->transform());
    rig.rig->SetActive(false);
    EXPECT_EQ(ReadsInOneFrame(), 0);
    rig.rig->SetActive(true);
    EXPECT_EQ(ReadsInOneFrame(), 0);  // a new loop comes only with the next player
    platform::Object::DestroyNow(player);
}

}  // namespace

}  // namespace quorvex::tests::PlayerCameraSystemTest
