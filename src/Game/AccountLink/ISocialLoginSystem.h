#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include "Data/Login/SocialLoginMethod.h"
#include "Data/Login/SocialLoginType.h"
#include "Utils/TimedResult.h"

namespace quorvex {

// The cloud-save transfers handed in at start-up: a download of an account's save into the
// download file (value false with no error when the account has none) and an upload of bytes.
using DownloadSaveMethod = std::function<platform::Task<TimedResult<bool>>(std::string socialId, platform::CancellationToken)>;
using UploadSaveMethod =
    std::function<platform::Task<bool>(std::string socialId, std::vector<uint8_t> bytes, platform::CancellationToken)>;

// What keeps the profile's upload under the linked id back until it is answered.
enum class ProfileUploadHold : uint8_t { SaveConflictOpen, CloudCopyUnread };

// The game side of sign-in and cloud saves.
class ISocialLoginSystem {
public:
    virtual ~ISocialLoginSystem() = default;
    // True when an account was newly linked.
    virtual platform::Task<bool> LogInFlow(SocialLoginType type, SocialLoginMethod method, platform::CancellationToken token) = 0;
    // A non-empty debug id is linked instead of asking the provider (debug builds only).
    virtual void SetDebugSocialId(std::string socialId) = 0;
    virtual void LockImplicitFlowRecovery() {}
    // True while an automatic sign-in runs: its download may still bring the account's cloud save.
    virtual bool IsAutomaticLogInRunning() const { return false; }
    // The profile holds an id for the type.
    virtual bool IsLoggedInToSocial(SocialLoginType type) = 0;
    virtual void UpdateAnalyticsProperties() = 0;
    virtual void InjectDownloadSaveTask(DownloadSaveMethod download) = 0;
    virtual void InjectUploadSaveTask(UploadSaveMethod upload) = 0;
    virtual platform::Task<bool> CheckForRemoteSaveConflict(platform::CancellationToken token) = 0;
    virtual platform::Task<> OverwriteLocalSaveWithRemoteAsync() = 0;
    virtual platform::Task<> UploadLocalSaveToServerAsync() = 0;
    virtual void SetProfileUploadHold(ProfileUploadHold, bool) {}
    // False while a sign-in has not answered, a save conflict waits for the player's choice or the
    // cloud copy could not be read: an upload then could replace a save the player still wants.
    virtual bool MayUploadProfile() const { return true; }
};

}  // namespace quorvex
