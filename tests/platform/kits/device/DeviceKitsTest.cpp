#include <gtest/gtest.h>

#include "platform/Exceptions.h"
#include "platform/kits/attribution/StandInAdAttribution.h"
#include "platform/kits/attribution/StandInAttribution.h"
#include "platform/kits/device/StandInNotifications.h"
#include "platform/kits/device/StandInReview.h"
#include "platform/tasks/Tasks.h"

using namespace platform;

TEST(StandInNotifications, DueNotificationsShowOnceThePermissionIsHeld) {
    Runtime runtime;
    int64_t now = 1000000;
    StandInNotifications kit(StandInNotifications::Script(), [&] { return now; });
    EXPECT_THROW(kit.SendNotification("t", "x", now, true, "default_channel"), ArgumentException);
    kit.RegisterChannel({"default_channel", "Default Channel", "Quorvex Notifications", 3});
    kit.RegisterChannel({"default_channel", "Default Channel", "Quorvex Notifications", 3});
    EXPECT_EQ(kit.channels().size(), 1u);

    const int32_t atOnce = kit.SendNotification("Energy", "Full", now, true, "default_channel");
    const int32_t later = kit.SendNotification("Chest", "Ready", now + 60000, true, "default_channel");
    const int32_t dropped = kit.SendNotification("Old", "Gone", now + 1, false, "default_channel");
    EXPECT_NE(atOnce, later);
    kit.CancelScheduled(dropped);
    EXPECT_TRUE(kit.Shown().empty());  // no permission yet

    EXPECT_FALSE(kit.HasPermission("android.permission.POST_NOTIFICATIONS"));
    auto asked = kit.RequestPermission("android.permission.POST_NOTIFICATIONS");
    runtime.Step();
    EXPECT_TRUE(asked.GetResult());
    ASSERT_EQ(kit.Shown().size(), 1u);
    EXPECT_EQ(kit.Shown()[0].id, atOnce);
    EXPECT_EQ(kit.Pending().size(), 1u);

    now += 60000;
    EXPECT_EQ(kit.Shown().size(), 2u);
    kit.CancelAll();
    EXPECT_TRUE(kit.Shown().empty());
    EXPECT_TRUE(kit.Pending().empty());

    StandInNotifications::Script refusing;
    refusing.grantsPermission = false;
    StandInNotifications strict(refusing);
    auto refused = strict.RequestPermission("android.permission.POST_NOTIFICATIONS");
    runtime.Step();
    EXPECT_FALSE(refused.GetResult());
}

TEST(StandInNotifications, TheListStaysAtItsCapLettingCancelledOnesGoFirst) {
    int64_t now = 0;
    StandInNotifications kit(StandInNotifications::Script(), [&] { return now; });
    kit.RegisterChannel({"default_channel", "Default Channel", "Quorvex Notifications", 3});
    const size_t cap = StandInNotifications::MaxNotifications;
    // Half of them cancelled as they go: every live one outlasts them.
    for (size_t i = 0; i < cap + 100; ++i) {
        const int32_t id = kit.SendNotification("t", "x", 1000, false, "default_channel");
        if (i % 2 == 1) kit.CancelScheduled(id);
    }
    EXPECT_EQ(kit.notifications().size(), cap);
    EXPECT_EQ(kit.Pending().size(), (cap + 100) / 2);
    EXPECT_EQ(kit.Pending().front().id, 1);

    // None cancelled: the oldest go, the latest stay.
    kit.CancelAll();
    int32_t last = 0;
    for (size_t i = 0; i < cap + 10; ++i) last = kit.SendNotification("t", "x", 1000, false, "default_channel");
    ASSERT_EQ(kit.Pending().size(), cap);
    EXPECT_EQ(kit.Pending().back().id, last);
    EXPECT_EQ(kit.Pending().front().id, last - static_cast<int32_t>(cap) + 1);
}

TEST(StandInReview, RequestsAndLaunchesEndAsScripted) {
    Runtime runtime;
    struct Case {
        StandInReview::Script script;
        bool hasInfo;
        std::optional<std::string> launchError;
    };
    StandInReview::Script plain, declined, broken;
    declined.noReviewInfo = true;
    broken.launchError = "store missing";
    const Case cases[] = {{plain, true, std::nullopt}, {declined, false, std::nullopt}, {broken, true, "store missing"}};
    for (const auto& c : cases) {
        StandInReview kit(c.script);
        auto request = kit.RequestReviewFlow();
        EXPECT_FALSE(request->isDone);
        runtime.Step();
        ASSERT_TRUE(request->isDone);
        EXPECT_TRUE(request->done.IsCompleted());
        EXPECT_EQ(request->reviewInfo.has_value(), c.hasInfo);
        if (!request->reviewInfo) continue;
        auto launch = kit.LaunchReviewFlow(*request->reviewInfo);
        runtime.Step();
        EXPECT_TRUE(launch->isDone);
        EXPECT_EQ(launch->error, c.launchError);
    }
}

TEST(StandInAttribution, RecordsCallsAndFailsWhereScripted) {
    StandInAttribution::Script script;
    script.revenueFailure = "revenue refused";
    StandInAttribution kit(script);
    kit.Initialize();
    kit.SetCustomUserId("player-1");
    kit.Event("sng_complete_registration", {{"a", 1}});
    EXPECT_THROW(kit.Revenue("USD", 0.99), InvalidOperationException);
    EXPECT_TRUE(kit.IsInitialized());
    EXPECT_EQ(kit.calls(), (std::vector<KitCall>{{"Initialize", {}},
                                                 {"SetCustomUserId", {"player-1"}},
                                                 {"Event", {"sng_complete_registration", "{\"a\":1}"}},
                                                 {"Revenue", {"USD", "0.99"}}}));

    StandInAdAttribution adKit;
    EXPECT_THROW(adKit.Start(), InvalidOperationException);
    adKit.Init("dev-key", "app-id");
    adKit.CollectConsentData(true);
    adKit.Start();
    EXPECT_TRUE(adKit.isStarted());
}
