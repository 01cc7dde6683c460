#pragma once

#include <map>
#include <string>

namespace quorvex {

struct ConversionDataMessage {
    std::map<std::string, std::string> Data;
};

}  // namespace quorvex
