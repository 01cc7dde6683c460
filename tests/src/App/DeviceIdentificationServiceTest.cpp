/*
 * Checks the IDs and device facts that the identification service hands out. User IDs are tested
 * by fixing the random bytes behind the GUIDs, which makes the base-36 text predictable. Device
 * facts are set in the runtime options, and the Runtime built from them must exist before the
 * service is asked. Build number and appendix come from the service's constructor instead.
 */
#include "App/DeviceIdentificationService.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <regex>
#include <span>

#include "platform/compat/Guid.h"
#include "platform/runtime/Runtime.h"

using namespace quorvex;

namespace quorvex::tests::DeviceIdentificationServiceTest {

namespace {

// Every random GUID byte 0 but the last, which is the top byte of the number in base 36.
struct FixedGuids {
    // The source is set for the Guid class as a whole, so an instance must stay in scope for as
    // long as fixed IDs are wanted. Byte 15 has weight 2^120, so a top of 0x01 adds exactly 2^120
    // to the number.
    explicit FixedGuids(uint8_t top) {
        platform::Guid::SetRandomSource([top](std::span<uint8_t> bytes) {
            std::fill(bytes.begin(), bytes.end(), uint8_t{0});
            bytes[15] = top;
        });
    }
    // Drops the fixed source, which lets the GUIDs made after the loop differ from each other
    // again.
    ~FixedGuids() { platform::Guid::SetRandomSource(nullptr); }
};

}  // namespace

TEST(DeviceIdentificationService, UserIdsAreBase36InGroupsOfFive) {
    platform::Runtime runtime;
    DeviceIdentificationService service({"42", "rc"});
    // The length follows the size of the number: 0x00 gives 14 digits, split 5-5-4, 0x01 gives 24,
    // and 0x7F gives 25, which fills five groups.
    struct Case {
        uint8_t top;
        const char* id;
    };
    // The version and variant bits always leave 2^71 + 2^62 in the number.
    const Case cases[] = {
        {0x00, "DVA78-60ZCK-ETC0"},
        {0x01, "24Q5B-YLDDR-20GDS-DOOVE-QGHS"},
        {0x7F, "7IO8T-71E7H-3K43C-J6O0T-JHIPS"},
    };
    for (const auto& c : cases) {
        FixedGuids guids(c.top);
        EXPECT_EQ(service.GenerateUserId(), c.id);
        // Both calls make a new ID, yet the fixed source makes them equal, so the request path can
        // be compared with the direct one.
        EXPECT_EQ(service.Invoke(GenerateIdStringRequest{}).id, c.id);
    }

    // With real random bytes the digit count varies, so the last group may hold 1 to 4 digits or
    // be a full five.
    const std::regex shape("[0-9A-Z]{5}(-[0-9A-Z]{5})*(-[0-9A-Z]{1,4})?");
    auto first = service.GenerateUserId();
    auto second = service.GenerateUserId();
    EXPECT_NE(first, second);
    EXPECT_TRUE(std::regex_match(first, shape)) << first;
    EXPECT_TRUE(std::regex_match(second, shape)) << second;
}

TEST(DeviceIdentificationService, SessionIdIsOneGuidPerServiceAndDeviceFactsPassThrough) {
    platform::RuntimeOptions options;
    options.device.deviceName = "Pixel of Tester";
    options.device.deviceModel = "Pixel 7";
    options.device.operatingSystem = "Android OS 14 / API-34";
    options.device.version = "2.3";
    options.device.engineVersion = "2022.3.7";
    options.device.systemLanguage = 14;
    options.device.installerName = "com.android.vending";
    options.device.installMode = "Store";
    platform::Runtime runtime(options);

    DeviceIdentificationService service({"117", "beta"});
    // The 4 marks a random (version 4) GUID, and the 8, 9, a or b holds its variant bits.
    const std::regex guidText("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    EXPECT_TRUE(std::regex_match(service.GetSessionId(), guidText)) << service.GetSessionId();
    EXPECT_EQ(service.Invoke(SessionIdRequest{}).id, service.GetSessionId());
    // A second service with the same arguments must get its own session ID, while repeated calls
    // on one service return the same one.
    EXPECT_NE(DeviceIdentificationService({"117", "beta"}).GetSessionId(), service.GetSessionId());

    auto info = service.Invoke(DeviceInfoRequest{});
    EXPECT_EQ(info.appVersion.version, "2.3");
    EXPECT_EQ(info.appVersion.build, "117");
    EXPECT_EQ(info.appVersion.appendix, "beta");
    EXPECT_EQ(info.engineVersion, "2022.3.7");
    EXPECT_FALSE(info.isDebugBuild);
    EXPECT_FALSE(service.GetIsDebug());
    EXPECT_EQ(info.deviceName, "Pixel of Tester");
    EXPECT_EQ(info.deviceModel, "Pixel 7");
    EXPECT_EQ(info.operatingSystem, "Android OS 14 / API-34");
    EXPECT_EQ(info.deviceLanguage, 14);
    EXPECT_EQ(info.installerName, "com.android.vending");
    EXPECT_EQ(info.installMode, "Store");
    EXPECT_EQ(service.GetDeviceId(), runtime.device().deviceUniqueIdentifier);
}

TEST(DeviceIdentificationService, DeviceLanguageComesWithItsCodeAndNeverStopsTheApp) {
    using platform::SystemLanguage;
    struct Case {
        SystemLanguage language;
        const char* code;
    };
    const Case cases[] = {
        {SystemLanguage::English, "en"},
        {SystemLanguage::ChineseTraditional, "zh"},
        {SystemLanguage::Dutch, "nl"},
        // No code of its own: the app still starts, with the unknown language's code.
        {SystemLanguage::Hindi, "??"},
    };
    for (const auto& c : cases) {
        platform::RuntimeOptions options;
        options.device.systemLanguage = static_cast<int32_t>(c.language);
        // The device facts are handed over when a runtime is built, so each language needs a fresh
        // one.
        platform::Runtime runtime(options);
        DeviceIdentificationService service({"1", ""});
        auto [language, code] = service.GetDeviceLanguage();
        EXPECT_EQ(language, c.language);
        EXPECT_EQ(code, c.code);
    }
}

}  // namespace quorvex::tests::DeviceIdentificationServiceTest
