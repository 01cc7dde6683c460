#pragma once

#include <string>

namespace quorvex {

// Rewarded advertisements: start-up only initialises them.
class IAdSystem {
public:
    virtual ~IAdSystem() = default;
    virtual void Initialize(std::string deviceModel, std::string userId) = 0;
    virtual bool IsRewardedAdAvailable() = 0;
};

}  // namespace quorvex
