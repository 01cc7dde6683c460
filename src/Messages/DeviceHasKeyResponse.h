#pragma once

namespace quorvex {

struct DeviceHasKeyResponse {
    bool hasKey = false;
};

}  // namespace quorvex
