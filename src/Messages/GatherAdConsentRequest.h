#pragma once

#include <functional>
#include <string>

namespace quorvex {

// Answered by AdConsentSystem.
struct GatherAdConsentRequest {
    std::function<void(const std::string&)> onComplete;
};

}  // namespace quorvex
