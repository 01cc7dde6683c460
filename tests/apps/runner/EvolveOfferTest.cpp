#include <gtest/gtest.h>

#include "EvolveOffer.h"

namespace quorvex::tests::EvolveOfferTest {

namespace {

// A hub line names the currency the skill is paid in: coins for the small track, remnants for
// the big one.
TEST(EvolveOffer, EachTrackIsPricedInTheCurrencyItsPurchaseTakes) {
    struct Case {
        int32_t index;
        bool small;
        int32_t price;
        const char* line;
    };
    const Case cases[] = {
        {1, true, 475, "SmallSkill_1 (475 coins)"},
        {0, false, 10, "BigSkill_0 (10 remnants)"},
    };
    for (const Case& c : cases) EXPECT_EQ(EvolveOffer(c.index, c.small, c.price), c.line);
}

}  // namespace

}  // namespace quorvex::tests::EvolveOfferTest
