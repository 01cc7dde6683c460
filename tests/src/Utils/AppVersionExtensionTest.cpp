/*
 * Checks the texts built from a version, a build number and an appendix, using one table for all
 * the getters.
 */
#include "Utils/AppVersionExtension.h"

#include <gtest/gtest.h>

using namespace quorvex;

TEST(AppVersionExtension, VersionTextsFollowTheDottedParts) {
    struct Case {
        AppVersion version;
        const char* full;
        const char* fullWithAppendix;
        const char* global;
        const char* local;
    };
    // A blank appendix counts as none. The global part ends at the first dot and the local part is
    // the one after it, so 2.10.5 gives 2 and 10. Without a second part the local text is 0.
    const Case cases[] = {
        {{"1.4", "92", "-rc"}, "1.4.92", "1.4.92-rc", "1", "4"},
        {{"7", "3", ""}, "7.3", "7.3", "7", "0"},
        {{"1.4", "92", " \t"}, "1.4.92", "1.4.92", "1", "4"},
        {{"2.10.5", "1", "b"}, "2.10.5.1", "2.10.5.1b", "2", "10"},
        {{"", "5", ""}, ".5", ".5", "", "0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.full);
        EXPECT_EQ(AppVersionExtension::GetFullVersion(c.version), c.full);
        EXPECT_EQ(AppVersionExtension::GetFullVersionWithAppendix(c.version), c.fullWithAppendix);
        EXPECT_EQ(AppVersionExtension::GetGlobalVersion(c.version), c.global);
        EXPECT_EQ(AppVersionExtension::GetLocalVersion(c.version), c.local);
        EXPECT_EQ(AppVersionExtension::GetVersionWithoutBuildNumber(c.version), c.version.version);
    }
}
