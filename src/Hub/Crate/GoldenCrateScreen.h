#pragma once

#include "Hub/Crate/BaseCrateScreen.h"

namespace quorvex {

// The golden crate's popup; a class of its own so that it has a template of its own.
class GoldenCrateScreen final : public BaseCrateScreen {
public:
    GoldenCrateScreen() = default;
    GoldenCrateScreen(const GoldenCrateScreen& other) = default;

    static void DescribeFields(platform::Fields<GoldenCrateScreen>& fields);
};

}  // namespace quorvex
