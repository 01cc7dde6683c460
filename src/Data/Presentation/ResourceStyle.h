#pragma once

#include <cstdint>

namespace quorvex {

// The layout style of resource views.
enum class ResourceStyle : int32_t {
    Default = 0,
    GenericScreen = 1,
    LuckyChest = 2,
    ChaptersScreen = 3,
    WinDefeatScreen = 4,
    MetaRewardsSequence = 5,
    StoreCrateScreen = 6,
    DailyCaseScreen = 7,
};

}  // namespace quorvex
