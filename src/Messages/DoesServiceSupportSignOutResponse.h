#pragma once

namespace quorvex {

struct DoesServiceSupportSignOutResponse {
    bool isSupported = false;
};

}  // namespace quorvex
