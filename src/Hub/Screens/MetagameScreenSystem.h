#pragma once

#include <span>
#include <string_view>

#include "Game/Screens/ConfiguredScreenSystem.h"
#include "Hub/Screens/MetagameScreenConfiguration.h"

namespace quorvex {

// The hub scope's screen system: the heads-up displays, the van, the crate screens and the first
// match's power-up reward, each class with its template in MetagameScreenConfiguration. Every
// other hub screen comes from the game scope's system. A class outside the table raises
// KeyNotFoundException "Undefined metagame screen of type <name>" before anything is made.
class MetagameScreenSystem final : public ConfiguredScreenSystem<MetagameScreenSystem, MetagameScreenConfiguration> {
public:
    // Rows name a class by its own name (ScreenClass::name), matched exactly: a subclass is not listed.
    static constexpr bool MATCHES_BY_NAME = true;
    static constexpr std::string_view SCREEN_KIND = "metagame";

    using ConfiguredScreenSystem::ConfiguredScreenSystem;

    static std::span<const Row> Rows();
};

}  // namespace quorvex
