#pragma once

#include <memory>
#include <string>

#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include "Data/AdResponse.h"
#include "Data/AnyMap.h"
#include "Game/AudioService/IAudioSystem.h"

namespace quorvex {

// One ad-mediation kit behind the ad system: whether a rewarded video is ready, and a show that
// ends with how the video ended. Disposal stops the kit's callbacks reaching the adaptor.
class IAdAdaptor {
public:
    virtual ~IAdAdaptor() = default;
    virtual bool HasRewardAd() = 0;
    virtual platform::Task<AdResponse> ShowRewardAd(float noAdTimeoutSeconds, AnyMap analyticsData,
                                                    platform::CancellationToken cancellationToken) = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void Inject(std::shared_ptr<IAudioSystem> audioSystem) = 0;
    virtual void Dispose() {}
};

}  // namespace quorvex
