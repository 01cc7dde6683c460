/*
 * Checks that direct calls on the service and request objects passed to Invoke work on one store,
 * by writing on one path and reading back on the other.
 */
#include "App/PreferencesDeviceStateService.h"

#include <gtest/gtest.h>

#include "platform/runtime/Runtime.h"

#include "support/TempFolder.h"

using namespace quorvex;

TEST(PreferencesDeviceStateService, KeysThroughTheServiceAndTheRequestsAreOneStore) {
    TempFolder folder;
    platform::RuntimeOptions options;
    // The absence checks below need a store without earlier keys, so the runtime gets a folder of
    // its own.
    options.persistentDataFolder = folder.Path();
    platform::Runtime runtime(options);
    PreferencesDeviceStateService service;

    EXPECT_FALSE(service.Has("PlayerId"));
    EXPECT_EQ(service.Get("PlayerId"), "");

    // Get returns "" for a blank key and for an absent one, so Has is what tells them apart.
    service.Set("blank", "");
    EXPECT_TRUE(service.Has("blank"));
    EXPECT_TRUE(service.Invoke(DeviceHasKeyRequest{"blank"}).hasKey);
    EXPECT_EQ(service.Get("blank"), "");

    service.Invoke(DeviceSetKeyRequest{"last_daily_login_timestamp", "1718000000000"});
    EXPECT_EQ(service.Get("last_daily_login_timestamp"), "1718000000000");
    service.Set("last_daily_login_timestamp", "1718086400000");
    EXPECT_EQ(service.Invoke(DeviceGetKeyRequest{"last_daily_login_timestamp"}).val, "1718086400000");
    EXPECT_FALSE(service.Invoke(DeviceHasKeyRequest{"quest_7"}).hasKey);
}
