/*
 * Checks that SafeName throws for empty or path-like names and returns plain ones unchanged.
 */
#include "platform/files/Path.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Exceptions.h"

using namespace platform;

TEST(Path, SafeNameRefusesNamesThatCouldLeaveTheirFolder) {
    // The length of 3 keeps the null byte and the b after it; without it the string would end at
    // a.
    for (std::string name : std::vector<std::string>{"", "/", "../x", "a/b", "a\\b", "/etc/passwd", "..", ".", std::string("a\0b", 3)}) {
        EXPECT_THROW(Path::SafeName(name), ArgumentException) << name;
    }
    for (std::string name : {"antrax", "V1_ChapterAssets_antrax", "sellx_common", "player.psv"}) {
        EXPECT_EQ(Path::SafeName(name), name);
    }
}
