/*
 * Holds the fixed table from a hub screen's class name to the configuration member with its
 * template, and hands it to the shared base through Rows().
 */
#include "Hub/Screens/MetagameScreenSystem.h"

#include <array>
#include <string>
#include <utility>

#include "platform/Exceptions.h"

namespace quorvex {

namespace {

using HubConfig = MetagameScreenConfiguration;

// The locators prefab has no row, and the written size must grow with each added row.
constexpr std::array<MetagameScreenSystem::Row, 7> MetaScreenTemplates{{
    {"MetagameHudScreen", &HubConfig::hudScreen},
    {"BottomHudScreen", &HubConfig::bottomHudScreen},
    {"MetagameResourceHudScreen", &HubConfig::resourceHudScreen},
    {"VanScreen", &HubConfig::vanScreen},
    {"SilverCrateScreen", &HubConfig::silverCrateScreen},
    {"GoldenCrateScreen", &HubConfig::goldenCrateScreen},
    {"PowerupsRewardFtueScreen", &HubConfig::powerupsRewardFtueScreen},
}};

}  // namespace

std::span<const MetagameScreenSystem::Row> MetagameScreenSystem::Rows() { return MetaScreenTemplates; }

}  // namespace quorvex
