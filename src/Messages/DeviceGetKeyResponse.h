#pragma once

#include <string>

namespace quorvex {

struct DeviceGetKeyResponse {
    std::string val;
};

}  // namespace quorvex
