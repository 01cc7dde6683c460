/*
 * Declares the social login system that links the player's stored identities to cloud saves. The
 * cloud operations are injected after construction, and until then the conflict check finds
 * nothing and uploads end early. The conflict check has to run before the overwrite, since it
 * fetches the file that the overwrite consumes.
 */
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/di/ContainerBuilder.h"
#include "platform/messaging/IRequestHandler.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include "Game/Player/IStartupProfile.h"
#include "Game/SocialLogin/ISocialLoginSystem.h"
#include "Messages/Analytics/Reporting.h"

namespace quorvex {

// Sign-in and cloud saves over the cloud-save operations handed in by the loading state. The
// identities are the profile's social ids; a debug id stands in for the provider's answer.
class StandInSocialLoginSystem final : public ISocialLoginSystem {
public:
    static void Register(platform::ContainerBuilder& builder, const std::filesystem::path& persistentDataFolder);

    StandInSocialLoginSystem(std::shared_ptr<IStartupProfile> profile, std::filesystem::path persistentDataFolder,
                             std::shared_ptr<platform::IRequestHandler<AnalyticsSetPropertyRequest, AnalyticsSetPropertyResponse>> analytics);

    // Replaces any earlier function; an empty one turns the conflict check off.
    void InjectDownloadSaveTask(DownloadSaveMethod download) override { _download = std::move(download); }
    void InjectUploadSaveTask(UploadSaveMethod upload) override { _upload = std::move(upload); }
    platform::Task<bool> CheckForRemoteSaveConflict(platform::CancellationToken token) override;
    platform::Task<> UploadLocalSaveToServerAsync() override;
    platform::Task<> OverwriteLocalSaveWithRemoteAsync() override;
    void UpdateAnalyticsProperties() override;
    void SetDebugSocialId(std::string socialId) override { _debugSocialId = std::move(socialId); }
    // Gives true only when a debug id was stored for a known login type; the method argument has
    // no effect.
    platform::Task<bool> LogInFlow(SocialLoginType type, SocialLoginMethod method, platform::CancellationToken token) override;

private:
    // The connected identities, in login-type order.
    std::vector<std::string> ConnectedIds();
    // The one place that names the downloaded file, so the conflict check and the overwrite agree
    // on it.
    std::filesystem::path DownloadedSavePath() const;

    std::shared_ptr<IStartupProfile> _profile;
    std::filesystem::path _persistentDataFolder;
    std::shared_ptr<platform::IRequestHandler<AnalyticsSetPropertyRequest, AnalyticsSetPropertyResponse>> _analytics;
    DownloadSaveMethod _download;
    UploadSaveMethod _upload;
    // Empty means that LogInFlow reports failure without touching the profile.
    std::string _debugSocialId;
};

}  // namespace quorvex
