/*
 * Announces which config was applied, by name, and its source.
 */
#pragma once

#include <string>

#include "Data/ConfigSource.h"

namespace quorvex {

struct LocXConfigAppliedMessage {
    std::string configName;
    ConfigSource source{};
};

}  // namespace quorvex
