#pragma once

#include <string>

#include "Data/ConfigSource.h"

namespace quorvex {

// A configuration document as it came from its source.
struct ConfigData {
    ConfigSource source{};
    std::string data;
    std::string name;
};

}  // namespace quorvex
