#pragma once

#include <string>

#include "src/Data/ConfigSource.h"

namespace quorvex {

struct LocXConfigAppliedMessage {
    std::string configName;
    ConfigSource source{};
};

}  // namespace quorvex
