#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/core/EnumNames.h"
#include "platform/web/WebLimits.h"

namespace quorvex {

enum class AnalyticsEnvironment : int32_t { Dev = 0, Prod = 1 };

inline constexpr auto AnalyticsEnvironmentNames = platform::MakeEnumNames<AnalyticsEnvironment>({
    {AnalyticsEnvironment::Dev, "Dev"},
    {AnalyticsEnvironment::Prod, "Prod"},
});

// Where analytics goes: the project of the ingestion service per environment, the service's root
// address and the integration project's token. All of it comes from the kit settings.
struct AnalyticsConfiguration {
    AnalyticsEnvironment environment = AnalyticsEnvironment::Prod;
    std::string _devProjectToken;
    std::string _prodProjectToken;
    // When set, nothing leaves the device; events only go to the log.
    bool disableAnalytics = false;
    // An http(s) address ending in "/", the root of the track and engage endpoints.
    std::string ingestionRoot;
    std::string integrationToken;
    // Each post to the ingestion service: its whole time and the answer it may keep.
    platform::WebLimits requestLimits{10, 64u << 10};
    // Where the records still unsent at the end of the process wait for the next start; empty,
    // they end with it.
    std::filesystem::path keptRecordsFile;
    // No connection: nothing is sent, every record is kept for a later start.
    bool offline = false;

    // The production token for Prod, the development token for every other value.
    std::string GetProjectTokenForEnvironment(AnalyticsEnvironment value) const {
        return value == AnalyticsEnvironment::Prod ? _prodProjectToken : _devProjectToken;
    }
};

}  // namespace quorvex
