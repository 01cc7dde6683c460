/*
 * Receives a mediation kit's reports on a rewarded video, from loading through showing to its end.
 */
#pragma once

#include <string>

namespace platform {

// The mediation kit's rewarded-video callbacks, delivered on the main thread.
class IRewardedVideoListener {
public:
    virtual ~IRewardedVideoListener() = default;
    virtual void OnRewardedVideoLoaded(bool isPrecache) = 0;
    virtual void OnRewardedVideoFailedToLoad() = 0;
    virtual void OnRewardedVideoShown() = 0;
    virtual void OnRewardedVideoShowFailed() = 0;
    virtual void OnRewardedVideoFinished(double amount, std::string name) = 0;
    // StandInAdMediation passes true for ClosedFinished and false for Closed; it reports the
    // reward separately, through OnRewardedVideoFinished.
    virtual void OnRewardedVideoClosed(bool finished) = 0;
    virtual void OnRewardedVideoExpired() = 0;
    virtual void OnRewardedVideoClicked() = 0;
};

}  // namespace platform
