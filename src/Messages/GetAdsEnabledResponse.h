#pragma once

namespace quorvex {

struct GetAdsEnabledResponse {
    bool AdsEnabled = false;
};

}  // namespace quorvex
