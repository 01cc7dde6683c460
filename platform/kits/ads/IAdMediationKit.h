#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <memory>
#include <string>

#include "platform/kits/ads/IRewardedVideoListener.h"

namespace platform {

enum class MediationLogLevel : uint8_t { None, Debug, Verbose };

// The rewarded-video mediation kit. A show always ends in a closed or a show-failed callback.
class IAdMediationKit {
public:
    static constexpr int32_t rewardedVideo = 1;

    virtual ~IAdMediationKit() = default;
    // Held weakly: a listener that is gone hears nothing.
    virtual void SetRewardedVideoListener(std::shared_ptr<IRewardedVideoListener> listener) = 0;
    virtual void SetLogLevel(MediationLogLevel level) = 0;
    virtual void Initialize(std::string appKey, int32_t adTypes) = 0;
    virtual void SetUserId(std::string userId) = 0;
    virtual bool IsRewardedVideoLoaded() const = 0;
    virtual void ShowRewardedVideo() = 0;
    virtual void LogEvent(std::string name, nlohmann::ordered_json parameters = nlohmann::ordered_json::object()) = 0;
};

}  // namespace platform
