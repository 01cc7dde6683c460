#pragma once

namespace quorvex {

struct DoesServiceSupportAutoAuthenticationResponse {
    bool isSupported = false;
};

}  // namespace quorvex
