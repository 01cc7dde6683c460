#pragma once

#include <string>

#include "Data/ConfigSource.h"

namespace quorvex {

struct DataXConfigAppliedMessage {
    std::string configName;
    ConfigSource source{};
};

}  // namespace quorvex
