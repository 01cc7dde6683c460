#pragma once

#include "Hub/Crate/BaseCrateScreen.h"

namespace quorvex {

// The silver crate's popup; a class of its own so that it has a template of its own.
class SilverCrateScreen final : public BaseCrateScreen {
public:
    SilverCrateScreen() = default;
    SilverCrateScreen(const SilverCrateScreen& other) = default;

    static void DescribeFields(platform::Fields<SilverCrateScreen>& fields);
};

}  // namespace quorvex
