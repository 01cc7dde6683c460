#pragma once

namespace quorvex {

// Answered by AdConsentSystem.
struct IsAdConsentRequiredRequest {};

}  // namespace quorvex
