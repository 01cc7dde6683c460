#include <gtest/gtest.h>

#include <string>

#include "platform/kits/attribution/StandInAttribution.h"

#include "RunReport.h"

namespace quorvex::tests::ServiceTallyTest {

using platform::StandInAttribution;

std::string Printed(const runner::ServiceTally& tally) {
    testing::internal::CaptureStdout();
    tally.Print();
    return testing::internal::GetCapturedStdout();
}

// A day's starts add up by name in the order names first came, each start's kit counting past
// what its call log keeps; names past the limit are counted together.
TEST(ServiceTally, StartsAddUpEveryEventByNameAndCountNamesPastTheLimitTogether) {
    runner::ServiceTally tally;
    StandInAttribution first;
    for (int i = 0; i < 300; ++i) first.Event("a", {});
    first.Event("b", {});
    tally.Add(nullptr, first);
    StandInAttribution second;
    second.Event("c", {});
    second.Event("b", {});
    tally.Add(nullptr, second);
    EXPECT_EQ(Printed(tally), "attribution kit: 303 events (a 300, b 2, c 1)\n");

    StandInAttribution numbered;
    for (size_t i = 0; i < StandInAttribution::MaxEventNames; ++i) numbered.Event("n" + std::to_string(i), {});
    tally.Add(nullptr, numbered);
    const std::string printed = Printed(tally);
    EXPECT_EQ(printed.rfind("attribution kit: 559 events (a 300, b 2, c 1, n0 1,", 0), 0u) << printed;
    EXPECT_NE(printed.find(", n252 1, other names 3)\n"), std::string::npos) << printed;

    // A kit's own names past its limit stay among the others when its counts are added up.
    StandInAttribution crowded;
    for (size_t i = 0; i < StandInAttribution::MaxEventNames + 2; ++i) crowded.Event("m" + std::to_string(i), {});
    tally.Add(nullptr, crowded);
    const std::string crowdedPrinted = Printed(tally);
    EXPECT_EQ(crowdedPrinted.rfind("attribution kit: 817 events (a 300,", 0), 0u) << crowdedPrinted;
    EXPECT_NE(crowdedPrinted.find(", n252 1, other names 261)\n"), std::string::npos) << crowdedPrinted;
}

}  // namespace quorvex::tests::ServiceTallyTest
