#include "App/Haptics/HapticService.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "App/Haptics/CameraShakeService.h"
#include "Utils/Logging/GameLoggerCapture.h"
#include "platform/assets/BuiltinAssets.h"
#include "platform/kits/device/StandInCameraShaker.h"
#include "platform/kits/device/StandInHaptics.h"
#include "platform/runtime/Runtime.h"
#include "support/FakeHandlers.h"
#include "support/RepoContent.h"

using namespace quorvex;
namespace quorvex::tests::HapticServiceTest {

using Action = HapticFeedbackData::ActionsUsingHaptic;
using Vibrations = HapticFeedbackData::Vibrations;
using platform::HapticImpact;

namespace {

using SettingsHandler = fakes::Handler<PlayerStateGetSettingsReqRes, PlayerStateGetSettingsResponse>;

// Answers settings requests from its two flags. The flags are read on each request, so a test can
// flip them after Initialize and the next request sees the change. The answer function captures
// this, so the object must stay where it was built.
struct Settings {
    std::shared_ptr<SettingsHandler> handler = std::make_shared<SettingsHandler>();
    bool haptics = true;
    bool shake = true;
    Settings() {
        handler->answer = [this](const PlayerStateGetSettingsReqRes&) {
            PlayerStateGetSettingsResponse response;
            response.enableHaptics = haptics;
            response.enableShake = shake;
            return response;
        };
    }
};

struct HapticFixture : ::testing::Test {
    platform::Runtime runtime;
    Settings settings;
    std::shared_ptr<platform::StandInHaptics> device = std::make_shared<platform::StandInHaptics>();
    std::unique_ptr<HapticService> service;

    void SetUp() override {
        platform::ContentAssets::Current().SetRoot(support::RepoContentFolder());
        auto config = platform::BuiltinAssets::Load<HapticServiceConfiguration>("App/HapticServiceConfiguration");
        ASSERT_FALSE(config.IsNull());
        service = std::make_unique<HapticService>(config, device);
        service->Initialize(settings.handler);
    }
    void Request(Action action, float delay = 0, platform::CancellationToken token = {}) {
        service->Invoke({action, delay, std::move(token)});
    }
    // The condition is never true, so the full number of frames runs, at 60 to a second. Adding
    // 0.5 rounds instead of cutting off: 0.6 seconds gives 36 frames even if the product falls
    // just below 36.
    void Seconds(double seconds) { runtime.RunUntil([] { return false; }, static_cast<int>(seconds * 60 + 0.5)); }
};

}  // namespace

TEST_F(HapticFixture, EachActionPlaysItsConfiguredVibrationAndActionsWithoutOneNone) {
    struct Case {
        Action action;
        Vibrations expected;
    } cases[] = {
        {Action::ButtonTap, Vibrations::Light},         {Action::ButtonHold, Vibrations::Medium},
        {Action::RewardClaimed, Vibrations::Medium},    {Action::ActionDenied, Vibrations::Heavy},
        {Action::CoinAnimations, Vibrations::Light},    {Action::PlayerShooting, Vibrations::None},
        {Action::PlayerHeartbeat, Vibrations::Light},   {Action::PlayerDead, Vibrations::Heavy},
        {Action::PlayerHit, Vibrations::Medium},        {Action::ResourcesChanged, Vibrations::None},
        {Action::SecretFound, Vibrations::None},        {Action::ActionDenied, Vibrations::Heavy},
        {static_cast<Action>(11), Vibrations::None},
    };
    for (const auto& c : cases) {
        // The device keeps its record across the cases, so each one is judged by what it adds to
        // this count.
        const size_t before = device->played().size();
        Request(c.action);
        EXPECT_EQ(service->hapticFeedbackData().vibration, c.expected) << static_cast<int>(c.action);
        if (c.expected == Vibrations::None) {
            EXPECT_EQ(device->played().size(), before) << static_cast<int>(c.action);
        } else {
            ASSERT_EQ(device->played().size(), before + 1) << static_cast<int>(c.action);
            // Vibrations values lie one above the matching HapticImpact values, hence the + 1.
            EXPECT_EQ(static_cast<int>(device->played().back()) + 1, static_cast<int>(c.expected));
        }
    }
}

TEST_F(HapticFixture, NoSettingsOrHapticsSwitchedOffVibrateNothingAndRememberNothing) {
    Request(Action::ActionDenied);
    settings.haptics = false;
    Request(Action::ButtonTap);
    Request(Action::ButtonHold, 0.5f);
    // Runs past the 0.5 second delay, so a vibration that was wrongly queued would show up in the
    // record.
    Seconds(1);
    EXPECT_EQ(device->played(), std::vector<HapticImpact>{HapticImpact::Heavy});
    // Still Heavy from the first request: refused requests must not overwrite the remembered
    // vibration.
    EXPECT_EQ(service->hapticFeedbackData().vibration, Vibrations::Heavy);

    // Initialize is left out on purpose. The service shares the recording device, so the count
    // staying at 1 shows that it played nothing.
    HapticService uninitialised(platform::BuiltinAssets::Load<HapticServiceConfiguration>("App/HapticServiceConfiguration"),
                                device);
    uninitialised.Invoke({Action::ButtonTap, 0, {}});
    EXPECT_EQ(device->played().size(), 1u);
}

TEST_F(HapticFixture, ADelayedVibrationWaitsGameTimeAndIsDroppedOnCancellation) {
    Request(Action::ButtonTap);
    // Without a delay the vibration plays inside the call, before any frame is stepped.
    EXPECT_EQ(device->played().size(), 1u);

    platform::CancellationTokenSource cancel;
    Request(Action::ActionDenied, 1.0f);
    Request(Action::ButtonHold, 1.0f, cancel.Token());
    Request(Action::ButtonTap, 0.5f);
    // At time scale 0 game time stands still, so two seconds of frames bring none of the three
    // delayed vibrations closer.
    runtime.SetTimeScale(0);
    Seconds(2);
    EXPECT_EQ(device->played().size(), 1u);
    runtime.SetTimeScale(1);
    // 0.6 seconds of game time passes the 0.5 second delay but not the two of 1 second, so one
    // more Light plays.
    Seconds(0.6);
    EXPECT_EQ(device->played(), (std::vector<HapticImpact>{HapticImpact::Light, HapticImpact::Light}));
    // Cancelled at 0.6 seconds, before its delay is up. At 1.2 seconds the Heavy one has played
    // and the cancelled Medium one has not.
    cancel.Cancel();
    Seconds(0.6);
    EXPECT_EQ(device->played(),
              (std::vector<HapticImpact>{HapticImpact::Light, HapticImpact::Light, HapticImpact::Heavy}));
}

TEST_F(HapticFixture, EachPlayLogsItsStrength) {
    // Has to exist before the requests so that their log lines are captured.
    GameLoggerCapture log;
    Request(Action::PlayerShooting);
    Request(Action::PlayerDead);
    EXPECT_EQ(log.Messages(LogLevel::Information),
              (std::vector<std::string>{"[HapticService] : No haptic feedback.", "[HapticService] : Heavy haptic feedback."}));
    EXPECT_EQ(device->played(), std::vector<HapticImpact>{HapticImpact::Heavy});
}

TEST(CameraShakeService, ShakesWithThePresetOfTheActionWhenAllowed) {
    platform::Runtime runtime;
    platform::ContentAssets::Current().SetRoot(support::RepoContentFolder());
    auto config = platform::BuiltinAssets::Load<CameraShakeConfiguration>("App/CameraShakeConfiguration");
    ASSERT_FALSE(config.IsNull());
    auto shaker = std::make_shared<platform::StandInCameraShaker>();
    CameraShakeService service(config, shaker);
    using ShakeAction = CameraShakeData::ActionsUsingCameraShake;

    // Comes before Initialize, so there are no settings yet and no shake may happen.
    service.Invoke({ShakeAction::PlayerHit});
    EXPECT_TRUE(shaker->shakes().empty());

    Settings settings;
    service.Initialize(settings.handler);
    service.Invoke({ShakeAction::PlayerHit});
    service.Invoke({ShakeAction::PlayerDeathAnimation});
    service.Invoke({static_cast<ShakeAction>(6)});
    settings.shake = false;
    service.Invoke({ShakeAction::DefaultOption});
    // Two of the five requests shake, the player hit and the death animation. The one before
    // Initialize, the value 6 and the one with shaking switched off leave no record.
    EXPECT_EQ(shaker->shakes(), (std::vector<platform::CameraShake>{{1.5f, 6.0f, 0.02f, 0.25f}, {2.5f, 5.0f, 0.1f, 1.2f}}));
}

}  // namespace quorvex::tests::HapticServiceTest
