/*
 * Lets code hand out and show rewards without depending on the system that does it. The rewards
 * come in as a string, and the end is reported through a task and a callback.
 */
#pragma once

#include <functional>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

namespace quorvex {

class IRewardsProvider {
public:
    virtual ~IRewardsProvider() = default;

    // The strings and the property map come in by reference, so keep them alive until the task
    // ends unless the implementation copies them.
    virtual platform::Task<> DispenseAndPresentRewards(bool hideDarkOverlayOnRewards, const std::string& title,
                                                       const std::string& rewardsString,
                                                       const std::string& analyticsSource,
                                                       const std::map<std::string, nlohmann::json>& sellXEventAnalyticsProps,
                                                       std::function<void()> onSequenceCompleted,
                                                       platform::CancellationToken cancellationToken) = 0;
};

}  // namespace quorvex
