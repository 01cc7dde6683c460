/*
 * Carries the details of a failed config load: its source, exception, message text and elapsed
 * time.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Data/ConfigSource.h"
#include "platform/Exceptions.h"

namespace quorvex {

// Answered by LoadingAnalyticsService.
struct LoadingAnalyticsTrackDataXErrorRequest {
    ConfigSource source{};
    // Null by default; the pointee is const, so holders share the exception without changing it.
    std::shared_ptr<const platform::Exception> exception;
    std::string errorMessage;
    double elapsed = 0;
};

}  // namespace quorvex
