/*
 * Checks that the duplicates total adds all six counts beyond 32 bits: 1+2+3+4+5 plus
 * 4,000,000,000 gives 4,000,000,015.
 */
#include "Messages/PlayerState/Gear.h"

#include <gtest/gtest.h>

using namespace quorvex;

TEST(PlayerStateGetAllGearDuplicatesResponse, TotalSumsTheSixRarities) {
    PlayerStateGetAllGearDuplicatesResponse response{1, 2, 3, 4, 5, 6};
    EXPECT_EQ(response.GetTotalGearDuplicates(), 21);
    response.mythicalGearDuplicates = 4'000'000'000LL;
    EXPECT_EQ(response.GetTotalGearDuplicates(), 4'000'000'015LL);
}
