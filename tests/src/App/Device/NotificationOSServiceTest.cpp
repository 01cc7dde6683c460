#include "App/Device/NotificationOSService.h"

#include <memory>

#include <gtest/gtest.h>

#include "Utils/DateTimeExtension.h"
#include "platform/compat/Clock.h"
#include "platform/compat/FakeClock.h"
#include "platform/kits/device/StandInNotifications.h"
#include "platform/runtime/Runtime.h"

using namespace quorvex;

namespace quorvex::tests::NotificationOSServiceTest {

namespace {

struct NotificationFixture : ::testing::Test {
    platform::Runtime runtime;
    std::shared_ptr<platform::FakeClock> clock = std::make_shared<platform::FakeClock>(
        platform::DateTime(2026, 3, 1, 12, 0, 0, 0, platform::DateTimeKind::Utc), platform::TimeSpan::FromHours(2));
    // Declared after clock because members are built in order: the override needs a clock that
    // already exists, and it is undone before the fixture lets go of that clock.
    platform::Clock::Override clockOverride{clock};
    std::shared_ptr<platform::StandInNotifications> kit;
    std::unique_ptr<NotificationOSService> service;

    // Must run before Send or any look at kit, since both pointers start out null.
    void Make(bool hasPermission) {
        platform::StandInNotifications::Script script;
        script.hasPermission = hasPermission;
        kit = std::make_shared<platform::StandInNotifications>(
            script, [this] { return DateTimeExtension::AsMillisecondsFromEpoch(clock->UtcNow()); });
        service = std::make_unique<NotificationOSService>(kit);
    }
    LocalNotificationOSResponse Send(NotificationAction action, std::string id = {}, int32_t delaySeconds = 0) {
        return service->Invoke({action, std::move(id), "Energy", "Your energy is full!", delaySeconds});
    }
    int64_t NowMs() const { return DateTimeExtension::AsMillisecondsFromEpoch(clock->UtcNow()); }
};

}  // namespace

TEST_F(NotificationFixture, ScheduleSendsOnTheDefaultChannelAfterTheDelay) {
    Make(false);
    auto answer = Send(NotificationAction::Schedule, "energy_full", 3600);
    EXPECT_TRUE(answer.success);
    EXPECT_EQ(answer.notificationId, "energy_full");
    EXPECT_TRUE(answer.errorMessage.empty());
    EXPECT_EQ(kit->permissionRequests(), 1);
    const platform::NotificationChannel channel{"default_channel", "Default Channel", "Quorvex Notifications", 3};
    EXPECT_EQ(kit->channels(), std::vector<platform::NotificationChannel>{channel});
    ASSERT_EQ(kit->notifications().size(), 1u);
    const auto& sent = kit->notifications()[0];
    EXPECT_EQ(sent.title, "Energy");
    EXPECT_EQ(sent.text, "Your energy is full!");
    EXPECT_TRUE(sent.showTimestamp);
    // The delay is given in seconds and the fire time in milliseconds, so 3600 becomes 3,600,000
    // on top of the current time.
    EXPECT_EQ(sent.fireTimeMs, NowMs() + 3600 * 1000);

    runtime.Step();
    runtime.Step();
    // A zero delay makes this notification due at once, so it is the one entry in Shown while
    // energy_full is still an hour away. The second send must not ask for permission again.
    Send(NotificationAction::Schedule, "gold_chest_ready", 0);
    EXPECT_EQ(kit->permissionRequests(), 1);
    ASSERT_EQ(kit->Shown().size(), 1u);
    EXPECT_EQ(kit->Shown()[0].id, service->scheduledNotifications().at("gold_chest_ready"));
}

TEST_F(NotificationFixture, ScheduleWithoutIdTakesANewGuid) {
    Make(true);
    auto first = Send(NotificationAction::Schedule);
    auto second = Send(NotificationAction::Schedule);
    // GUID text has 32 hex digits and 4 hyphens, 36 characters, with the first hyphen after 8
    // digits.
    EXPECT_EQ(first.notificationId.size(), 36u);
    EXPECT_EQ(first.notificationId[8], '-');
    EXPECT_NE(first.notificationId, second.notificationId);
    EXPECT_EQ(service->scheduledNotifications().size(), 2u);
    EXPECT_EQ(kit->permissionRequests(), 0);
}

TEST_F(NotificationFixture, CancelRemovesOnlyNotificationsScheduledByIdInThisRun) {
    Make(true);
    Send(NotificationAction::Schedule, "energy_full", 60);
    // The repeated ID adds another kit entry, while the map holds one per ID. Cancelling it later
    // therefore takes the kit from 3 pending entries to 2, not to 1.
    Send(NotificationAction::Schedule, "energy_full", 120);
    Send(NotificationAction::Schedule, "gold_chest_ready", 60);

    auto unknown = Send(NotificationAction::Cancel, "never_scheduled");
    EXPECT_TRUE(unknown.success);
    EXPECT_EQ(unknown.notificationId, "never_scheduled");
    EXPECT_EQ(kit->Pending().size(), 3u);

    EXPECT_TRUE(Send(NotificationAction::Cancel, "energy_full").success);
    auto pending = kit->Pending();
    ASSERT_EQ(pending.size(), 2u);
    EXPECT_EQ(pending[0].fireTimeMs, NowMs() + 60 * 1000);
    EXPECT_FALSE(service->scheduledNotifications().contains("energy_full"));

    // An empty ID is an error here, although Schedule accepts it and makes a GUID instead.
    auto missingId = Send(NotificationAction::Cancel, "");
    EXPECT_FALSE(missingId.success);
    EXPECT_EQ(missingId.errorMessage, "Notification ID is required for cancellation");

    // Clears the kit as a whole, so the energy_full entry that the single cancel left behind goes
    // too.
    auto all = Send(NotificationAction::CancelAll);
    EXPECT_TRUE(all.success);
    EXPECT_TRUE(all.notificationId.empty());
    EXPECT_TRUE(kit->Pending().empty());
    EXPECT_TRUE(service->scheduledNotifications().empty());

    auto invalid = Send(static_cast<NotificationAction>(7));
    EXPECT_FALSE(invalid.success);
    EXPECT_EQ(invalid.errorMessage, "Invalid notification action");
}

}  // namespace quorvex::tests::NotificationOSServiceTest
