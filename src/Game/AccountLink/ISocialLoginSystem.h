#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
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

// The digest the cloud copy's writer put in its metadata: none when the account has no copy, the
// empty text when the copy carries none; an error when the storage could not be asked.
using CloudCopyDigestMethod =
    std::function<platform::Task<TimedResult<std::optional<std::string>>>(std::string socialId, platform::CancellationToken)>;

// What the save check found of the linked accounts' cloud copies.
enum class CloudSaveStatus : uint8_t {
    // No linked account to check.
    NoAccount,
    // No copy, this device's own lineage, or the copy the player kept this device's save over:
    // this device's uploads may replace it.
    Settled,
    // A readable copy of another lineage, in the download file: the player chooses.
    Conflict,
    // Not read (the storage failed) or not readable (cut, zeroed, written by a newer version):
    // never replaced.
    Unread,
};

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
    virtual void InjectCloudCopyDigest(CloudCopyDigestMethod) {}
    // True when a linked account's cloud copy waits for the player's choice.
    virtual platform::Task<bool> CheckForRemoteSaveConflict(platform::CancellationToken token) = 0;
    // The save check of this start. Until it has settled the linked account's copy, no upload
    // replaces it.
    virtual platform::Task<CloudSaveStatus> CheckCloudSave(platform::CancellationToken token) {
        co_return co_await CheckForRemoteSaveConflict(std::move(token)) ? CloudSaveStatus::Conflict : CloudSaveStatus::NoAccount;
    }
    virtual platform::Task<> OverwriteLocalSaveWithRemoteAsync() = 0;
    // The player keeps this device's save over the downloaded one.
    virtual platform::Task<> UploadLocalSaveToServerAsync() = 0;
    // False until this start has settled the cloud copy under the connected id, and while a
    // sign-in has not answered: an upload then could replace a save the player still wants.
    virtual bool MayUploadProfile() const { return true; }
};

}  // namespace quorvex
