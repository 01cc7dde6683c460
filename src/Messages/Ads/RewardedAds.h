/*
 * Holds request and response pairs for rewarded ads, where showing an ad returns a task to wait on
 * and the other answers are plain flags that default to false.
 */
#pragma once

#include <cstdint>
#include <utility>

#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include "Data/AdResponse.h"
#include "Data/AnyMap.h"

namespace quorvex {

// Answered by AdSystem; IAdSystemRequests groups all but the ads-enabled pair.

struct IsRewardAdAvailableRequest {};

struct IsRewardAdAvailableResponse {
    bool IsAvailable = false;
};

struct ShowRewardAdTaskRequest {
    platform::CancellationToken CancellationToken;
    AnyMap AnalyticsData;
    float NoAdTimeoutSeconds = 0;

    // Needed because the constructor below suppresses the implicit default one.
    ShowRewardAdTaskRequest() = default;
    // Takes its arguments in a different order from the members; the initialisers follow the
    // members, the order C++ uses.
    ShowRewardAdTaskRequest(float noAdTimeoutSeconds, platform::CancellationToken cancellationToken, AnyMap analyticsData)
        : CancellationToken(std::move(cancellationToken)),
          AnalyticsData(std::move(analyticsData)),
          NoAdTimeoutSeconds(noAdTimeoutSeconds) {}
};

struct ShowRewardAdTaskResponse {
    platform::Task<AdResponse> ShowRewardAdTask;
};

struct AdSystemGetAdLoadingStateRequest {};

struct AdSystemGetAdLoadingStateResponse {
    bool isAdLoaded = false;
};

struct GetAdsEnabledRequest {};

struct GetAdsEnabledResponse {
    bool AdsEnabled = false;
};

}  // namespace quorvex
