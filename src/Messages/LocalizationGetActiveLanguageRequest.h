#pragma once

namespace quorvex {

// Answered by LocalizationService.
struct LocalizationGetActiveLanguageRequest {};

}  // namespace quorvex
