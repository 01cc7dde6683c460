#pragma once

#include <string>

#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include "Contracts/ICloudSaveSystem.h"
#include "Data/Login/SocialLoginMethod.h"
#include "Data/Login/SocialLoginType.h"

namespace quorvex {

// The game side of sign-in and cloud saves.
class ISocialLoginSystem {
public:
    virtual ~ISocialLoginSystem() = default;
    virtual void InjectDownloadSaveTask(DownloadSaveMethod download) = 0;
    virtual void InjectUploadSaveTask(UploadSaveMethod upload) = 0;
    virtual platform::Task<bool> CheckForRemoteSaveConflict(platform::CancellationToken token) = 0;
    virtual platform::Task<> UploadLocalSaveToServerAsync() = 0;
    virtual platform::Task<> OverwriteLocalSaveWithRemoteAsync() = 0;
    virtual void UpdateAnalyticsProperties() = 0;
    // A non-empty debug id is taken as the player's social id instead of asking the provider.
    virtual void SetDebugSocialId(std::string socialId) = 0;
    virtual platform::Task<bool> LogInFlow(SocialLoginType type, SocialLoginMethod method, platform::CancellationToken token) = 0;
};

}  // namespace quorvex
