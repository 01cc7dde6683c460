#include "Hub/Screens/MetagameScreenSystem.h"

#include <array>
#include <string>
#include <utility>

#include "platform/Exceptions.h"

namespace quorvex {

namespace {

using C = MetagameScreenConfiguration;

constexpr std::array<MetagameScreenSystem::Row, 7> MetaScreenTemplates{{
    {"MetagameHudScreen", &C::hudScreen},
    {"BottomHudScreen", &C::bottomHudScreen},
    {"MetagameResourceHudScreen", &C::resourceHudScreen},
    {"VanScreen", &C::vanScreen},
    {"SilverCrateScreen", &C::silverCrateScreen},
    {"GoldenCrateScreen", &C::goldenCrateScreen},
    {"PowerupsRewardFtueScreen", &C::powerupsRewardFtueScreen},
}};

}  // namespace

std::span<const MetagameScreenSystem::Row> MetagameScreenSystem::Rows() { return MetaScreenTemplates; }

}  // namespace quorvex
