/*
 * Bundles a cancellation token, analytics data and a no-ad timeout in seconds for a reward ad.
 */
#pragma once

#include <cstdint>
#include <utility>

#include "Data/AnyMap.h"
#include "platform/tasks/CancellationToken.h"

namespace quorvex {

struct ShowRewardAdTaskRequest {
    platform::CancellationToken CancellationToken;
    AnyMap AnalyticsData;
    float NoAdTimeoutSeconds = 0;

    // Declaring the constructor below suppresses the implicit default one, so it is requested
    // here.
    ShowRewardAdTaskRequest() = default;
    // The timeout is the first parameter but the last member; the initialisers follow the
    // declaration order, which is the order C++ runs them in.
    ShowRewardAdTaskRequest(float noAdTimeoutSeconds, platform::CancellationToken cancellationToken, AnyMap analyticsData)
        : CancellationToken(std::move(cancellationToken)),
          AnalyticsData(std::move(analyticsData)),
          NoAdTimeoutSeconds(noAdTimeoutSeconds) {}
};

}  // namespace quorvex
