#pragma once

#include <span>

#include "Game/Screens/ConfiguredScreenSystem.h"
#include "Level/Screens/QuorvexScreenConfiguration.h"

namespace quorvex {

// The level scope's screen system: the heads-up display and every in-level overlay, each class
// with its template in QuorvexScreenConfiguration.
class QuorvexScreenSystem final : public ConfiguredScreenSystem<QuorvexScreenSystem, QuorvexScreenConfiguration> {
public:
    using ConfiguredScreenSystem::ConfiguredScreenSystem;

    static std::span<const Row> Rows();
};

}  // namespace quorvex
