/*
 * Checks with tables of cases how a device is sorted into a quality level and which reason string
 * comes with it. The Android selector takes its input from the current runtime's device, so each
 * case builds a runtime first; the Apple selector is built from a model string and exposes what it
 * parsed. The rows sit on both sides of the thresholds, so moving a bound by one step fails a row.
 */
#include <gtest/gtest.h>

#include "platform/runtime/Runtime.h"

#include "App/Quality/AndroidQualitySelector.h"
#include "App/Quality/AppleQualitySelector.h"

using namespace quorvex;
using Level = GameQualityLevel;

// The first marker counts and reading stops at the first character that is no digit, so "API-5x
// API-7" gives 5. A space before the number is skipped, and the marker is case-sensitive. No
// marker, no digits or a number too large for int32_t gives -1.
TEST(AndroidQualitySelector, ApiLevelIsTheNumberAfterTheMarker) {
    struct Case {
        const char* os;
        int32_t level;
    };
    const Case cases[] = {
        {"Android OS 13 / API-33 (TP1A)", 33}, {"Android OS 9 / API- 28", 28}, {"API-5x API-7", 5},
        {"Android OS 13", -1},                 {"api-30", -1},                 {"API-", -1},
        {"Android OS / API-99999999999", -1},
    };
    for (const auto& c : cases) EXPECT_EQ(AndroidQualitySelector::ParseAndroidAPILevel(c.os), c.level) << c.os;
}

// From API 28 on, memory up to 1650 is Low and from 4000 on High; the rows at 1651 and 3999 are
// Medium. At API 27 the Low bound is 2000, and even 8000 stays Medium. OpenGLES2 outweighs memory:
// 8000 at API 33 is still Low.
TEST(AndroidQualitySelector, ClassifiesByGraphicsMemoryAndApiLevel) {
    struct Case {
        const char* os;
        int32_t memory;
        const char* graphics;
        Level level;
        const char* reason;
    };
    const Case cases[] = {
        {"Android OS 13 / API-33 (TP1A)", 6144, "Vulkan", Level::High, "MODERN_HIGH_MEMORY_DEVICE"},
        {"Android OS 13 / API-33 (TP1A)", 3000, "Vulkan", Level::Medium, "ANDROID_DEFAULT"},
        {"Android OS 13 / API-33 (TP1A)", 1600, "Vulkan", Level::Low, "LOW_MEMORY_DEVICE"},
        {"Android OS 13 / API-33 (TP1A)", 8000, "OpenGLES2", Level::Low, "GLES_2_DEVICE"},
        {"Android OS 8.1 / API-27", 2000, "OpenGLES3", Level::Low, "LOW_MEMORY_DEVICE"},
        {"Android OS 8.1 / API-27", 2001, "OpenGLES3", Level::Medium, "ANDROID_DEFAULT"},
        {"Android OS 8.1 / API-27", 8000, "OpenGLES3", Level::Medium, "ANDROID_DEFAULT"},
        {"Android OS 9 / API-28", 1650, "Vulkan", Level::Low, "LOW_MEMORY_DEVICE"},
        {"Android OS 9 / API-28", 1651, "Vulkan", Level::Medium, "ANDROID_DEFAULT"},
        {"Android OS 9 / API-28", 4000, "Vulkan", Level::High, "MODERN_HIGH_MEMORY_DEVICE"},
        {"Android OS 9 / API-28", 3999, "Vulkan", Level::Medium, "ANDROID_DEFAULT"},
        // Without an API level the older memory bound applies.
        {"Android OS", 2000, "Vulkan", Level::Low, "LOW_MEMORY_DEVICE"},
        {"Android OS", 6000, "Vulkan", Level::Medium, "ANDROID_DEFAULT"},
    };
    for (const auto& c : cases) {
        platform::RuntimeOptions options;
        options.device.operatingSystem = c.os;
        options.device.systemMemorySize = c.memory;
        options.device.graphicsDeviceType = c.graphics;
        // SelectQuality takes no arguments, so the runtime built here is what carries the case's
        // device to it; it lasts for one pass of the loop.
        platform::Runtime runtime(options);
        auto [level, reason] = AndroidQualitySelector::SelectQuality();
        EXPECT_EQ(level, c.level) << c.os << " " << c.memory;
        EXPECT_EQ(reason, c.reason) << c.os << " " << c.memory;
    }
}

// Major and minor are compared as a pair: iPhone10,3 is High and iPhone10,2 Medium, iPhone8,4
// Medium and iPhone8,3 Low. The prefix ignores case, and a missing minor reads as 0, so iPhone11
// is 11,0. A name without a number, or of another family, becomes Other with 0,0 and falls to the
// default.
TEST(AppleQualitySelector, ClassifiesByModelTypeAndVersion) {
    using Type = AppleQualitySelector::DeviceType;
    struct Case {
        const char* model;
        Type type;
        int32_t major, minor;
        Level level;
        const char* reason;
    };
    const Case cases[] = {
        {"iPhone10,3", Type::iPhone, 10, 3, Level::High, "IOS_HARDWARE_VERSION"},
        {"iPhone10,2", Type::iPhone, 10, 2, Level::Medium, "IOS_HARDWARE_VERSION"},
        {"iPhone8,4", Type::iPhone, 8, 4, Level::Medium, "IOS_HARDWARE_VERSION"},
        {"iPhone8,3", Type::iPhone, 8, 3, Level::Low, "IOS_DEFAULT"},
        {"iPhone11", Type::iPhone, 11, 0, Level::High, "IOS_HARDWARE_VERSION"},
        {"IPHONE12,1", Type::iPhone, 12, 1, Level::High, "IOS_HARDWARE_VERSION"},
        {"iPad7,1", Type::iPad, 7, 1, Level::High, "IOS_HARDWARE_VERSION"},
        {"iPad5,3", Type::iPad, 5, 3, Level::Medium, "IOS_HARDWARE_VERSION"},
        {"iPad5,2", Type::iPad, 5, 2, Level::Low, "IOS_DEFAULT"},
        {"AppleTV5,3", Type::Other, 0, 0, Level::Low, "IOS_DEFAULT"},
        {"iPhone", Type::Other, 0, 0, Level::Low, "IOS_DEFAULT"},
    };
    for (const auto& c : cases) {
        // The constructor does the parsing, so the three fields can be checked before
        // SelectQuality; a failure there points at the parse and not at the thresholds.
        AppleQualitySelector selector(c.model);
        EXPECT_EQ(selector.deviceType, c.type) << c.model;
        EXPECT_EQ(selector.majorVersion, c.major) << c.model;
        EXPECT_EQ(selector.minorVersion, c.minor) << c.model;
        auto [level, reason] = selector.SelectQuality();
        EXPECT_EQ(level, c.level) << c.model;
        EXPECT_EQ(reason, c.reason) << c.model;
    }
}
