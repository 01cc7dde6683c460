#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

namespace quorvex {

struct CountryDetectionResult {
    bool IsSuccess = false;
    // Two upper-case letters; the fallback country's on failure.
    std::string CountryCode;
    std::string CountryName;
    // Empty on success.
    std::optional<std::string> ErrorMessage;
};

// Where the IP-geolocation service lives and what a failure answers. An empty address answers
// the fallback at once, with no request.
struct GeolocationSettings {
    std::string address;
    int32_t timeoutSeconds = 10;
    std::string fallbackCountryCode = "US";
    std::string fallbackCountryName = "United States";
    uint64_t maxAnswerBytes = 64u << 10;
};

// Finds the player's country from the device's public address. Never throws: every outcome is a
// result, and every failure carries the fallback country. Only an answer whose values it cannot
// use is logged, once a run: a failed request is the caller's to report.
class CountryDetectionService {
public:
    static void Configure(GeolocationSettings settings);
    static const GeolocationSettings& Settings();

    static platform::Task<CountryDetectionResult> DetectPlayerCountryAsync(platform::CancellationToken cancellationToken);
};

}  // namespace quorvex
