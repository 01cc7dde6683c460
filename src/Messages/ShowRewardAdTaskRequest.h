#pragma once

#include <cstdint>
#include <utility>

#include "platform/tasks/CancellationToken.h"
#include "src/Data/AnyMap.h"

namespace quorvex {

struct ShowRewardAdTaskRequest {
    platform::CancellationToken CancellationToken;
    AnyMap AnalyticsData;
    float NoAdTimeoutSeconds = 0;

    ShowRewardAdTaskRequest() = default;
    ShowRewardAdTaskRequest(float noAdTimeoutSeconds, platform::CancellationToken cancellationToken, AnyMap analyticsData)
        : CancellationToken(std::move(cancellationToken)),
          AnalyticsData(std::move(analyticsData)),
          NoAdTimeoutSeconds(noAdTimeoutSeconds) {}
};

}  // namespace quorvex
