#pragma once

namespace quorvex {

// Answered by AdConsentSystem.
struct CanRequestConsentedAdsRequest {};

}  // namespace quorvex
