#pragma once

namespace quorvex {

struct CanRequestConsentedAdsResponse {
    bool canRequestConsentedAds = false;
};

}  // namespace quorvex
