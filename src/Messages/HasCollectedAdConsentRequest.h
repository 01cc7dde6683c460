#pragma once

namespace quorvex {

// Answered by AdConsentSystem.
struct HasCollectedAdConsentRequest {};

}  // namespace quorvex
