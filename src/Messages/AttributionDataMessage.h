#pragma once

#include <map>
#include <string>

namespace quorvex {

struct AttributionDataMessage {
    std::map<std::string, std::string> Data;
};

}  // namespace quorvex
