/*
 * Drives the resolution and quality services over a simulated device, with one broker between
 * them. The test sets a screen size, the resolution service notices it on Initialize or Tick and
 * publishes a message, and both the fixture's recorder and the quality service receive it. Nothing
 * is published before Initialize, so the order of these calls matters in both tests.
 */
#include "App/Quality/QualityLevelService.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/messaging/Broker.h"
#include "platform/runtime/Runtime.h"

#include "App/DisplayResolutionService.h"
#include "Utils/Logging/GameLoggerCapture.h"

using namespace quorvex;

namespace quorvex::tests::QualityLevelServiceTest {

namespace {

struct Screens : ::testing::Test {
    GameLoggerCapture log;
    platform::Runtime runtime;
    // Members are built in order of declaration: the broker and the list come before the
    // subscription that uses both, and the service takes the same broker.
    std::shared_ptr<platform::Broker<DisplayResolutionChangedMessage>> broker =
        std::make_shared<platform::Broker<DisplayResolutionChangedMessage>>();
    std::vector<DisplayResolution> published;
    platform::Subscription subscription =
        broker->Subscribe([this](const DisplayResolutionChangedMessage& m) { published.push_back(m.resolution); });
    std::shared_ptr<DisplayResolutionService> resolution = std::make_shared<DisplayResolutionService>(broker);

    // Changes the simulated device only; the service learns of it at its next Initialize or Tick.
    void Screen(int32_t width, int32_t height) {
        runtime.device().screenWidth = width;
        runtime.device().screenHeight = height;
    }
};

}  // namespace

TEST_F(Screens, ResolutionChangesArePublishedOnceEachFromInitialize) {
    auto before = resolution->GetCurrentResolution();
    EXPECT_EQ(before.width, 0);
    EXPECT_EQ(before.height, 0);
    // The aspect of a 0x0 size is NaN, which compares unequal even to itself, so an equality check
    // could not be used here.
    EXPECT_TRUE(std::isnan(before.aspect));
    Screen(720, 1280);
    resolution->Tick();
    EXPECT_TRUE(published.empty());

    Screen(1080, 2340);
    resolution->Initialize();
    ASSERT_EQ(published.size(), 1u);
    EXPECT_EQ(published[0].width, 1080);
    EXPECT_FLOAT_EQ(published[0].aspect, 1080.0f / 2340.0f);
    // 1080 / 2340 is 0.4615, which the log line rounds to 0.46.
    EXPECT_TRUE(log.Contains("[DisplayResolutionService] Resolution Change Detected: 1080x2340 [ratio:0.46]"));

    resolution->Tick();
    EXPECT_EQ(published.size(), 1u);
    // Two ticks follow one change, and the list grows by a single message: the second tick sees
    // the size already published.
    Screen(2340, 1080);
    resolution->Tick();
    resolution->Tick();
    ASSERT_EQ(published.size(), 2u);
    EXPECT_EQ(published[1].width, 2340);
    EXPECT_EQ(published[1].height, 1080);
    EXPECT_EQ(resolution->Invoke(DisplayResolutionRequest{}).resolution.width, 2340);
}

TEST_F(Screens, QualityServiceDetectsButApplyingChangesNothing) {
    runtime.device().operatingSystem = "Android OS 13 / API-33 (TP1A)";
    runtime.device().systemMemorySize = 6144;
    QualityLevelService quality(resolution, broker);
    EXPECT_EQ(quality.referenceResolution().width, 0);

    auto [level, reason] = quality.DetectOptimalQualityLevel();
    EXPECT_EQ(level, GameQualityLevel::High);
    EXPECT_EQ(reason, "MODERN_HIGH_MEMORY_DEVICE");
    EXPECT_TRUE(log.Contains("[QualityLevelService] Optimal Quality = High, Reason = MODERN_HIGH_MEMORY_DEVICE"));

    // Neither road changes the state: after the direct call and the request the level still reads
    // Low and the reason stays unset, although High was asked for.
    quality.ApplyQualityLevel(level, reason);
    quality.Invoke(SetQualityLevelRequest{GameQualityLevel::High, "forced"});
    EXPECT_EQ(quality.GetCurrentQualityLevel(), GameQualityLevel::Low);
    EXPECT_EQ(quality.Invoke(GetQualityLevelRequest{}).level, GameQualityLevel::Low);
    EXPECT_FALSE(quality.GetCurrentQualityLevelReason().has_value());

    resolution->Initialize();
    EXPECT_EQ(quality.referenceResolution().width, 1080);
    EXPECT_FALSE(log.Contains("Working reference resolution"));
    // Dispose ends the updates: the 800x600 change is ticked through, yet the reference width
    // stays 1080.
    quality.Dispose();
    Screen(800, 600);
    resolution->Tick();
    EXPECT_EQ(quality.referenceResolution().width, 1080);
}

}  // namespace quorvex::tests::QualityLevelServiceTest
