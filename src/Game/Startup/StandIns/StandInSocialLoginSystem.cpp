/*
 * Moves player saves between the local profile and injected cloud operations, using the social ids
 * stored in the profile as file ids. A conflict check downloads a remote save to a fixed file, and
 * a later overwrite decodes that file, makes it the live profile and deletes it. Uploads go the
 * other way, from the saved profile file. A login writes the debug id into the profile, which is
 * what gives the other steps an identity to work with.
 */
#include "Game/Startup/StandIns/StandInSocialLoginSystem.h"

#include <exception>

#include "platform/Exceptions.h"
#include "platform/io/File.h"
#include "platform/io/FileWriter.h"

#include "Data/Player/PlayerState.h"
#include "DataSource/Serialization/PlayerStateSerializer.h"
#include "DataSource/Storage/PlayerStateStorage.h"
#include "Utils/Logging/GameLogger.h"

namespace quorvex {

using platform::CancellationToken;
using platform::File;
using platform::IObjectResolver;
using platform::Lifetime;
using platform::Task;

namespace {

// The pointer form of dynamic_cast gives null for other exception types instead of throwing, so
// those fall through to what().
std::string MessageOf(const std::exception& error) {
    if (const auto* exception = dynamic_cast<const platform::Exception*>(&error)) return exception->Message();
    return error.what();
}

}  // namespace

void StandInSocialLoginSystem::Register(platform::ContainerBuilder& builder, const std::filesystem::path& persistentDataFolder) {
    // The folder is captured by value because the factory can run after the caller's reference has
    // gone.
    builder.Register<StandInSocialLoginSystem>(Lifetime::Singleton, [persistentDataFolder](IObjectResolver& r) {
               return std::make_shared<StandInSocialLoginSystem>(
                   r.Resolve<IStartupProfile>(), persistentDataFolder,
                   r.Resolve<platform::IRequestHandler<AnalyticsSetPropertyRequest, AnalyticsSetPropertyResponse>>());
           })
        .As<ISocialLoginSystem>();
}

StandInSocialLoginSystem::StandInSocialLoginSystem(
    std::shared_ptr<IStartupProfile> profile, std::filesystem::path persistentDataFolder,
    std::shared_ptr<platform::IRequestHandler<AnalyticsSetPropertyRequest, AnalyticsSetPropertyResponse>> analytics)
    : _profile(std::move(profile)), _persistentDataFolder(std::move(persistentDataFolder)), _analytics(std::move(analytics)) {}

std::filesystem::path StandInSocialLoginSystem::DownloadedSavePath() const {
    return _persistentDataFolder / "_playerServerDownloaded.psv";
}

std::vector<std::string> StandInSocialLoginSystem::ConnectedIds() {
    // The loop below takes pointers into this local copy, so it has to outlive the loop; the ids
    // themselves are copied into the result.
    const PlayerState state = _profile->GetState();
    std::vector<std::string> ids;
    // The order here sets priority. With googleId "g1" and appleId "a1" the result is {"g1",
    // "a1"}: an upload goes under "g1" alone, while the conflict check tries "g1" and then "a1".
    for (const std::string* id : {&state.facebookId, &state.googleId, &state.gamecenterId, &state.appleId})
        if (!id->empty()) ids.push_back(*id);
    return ids;
}

Task<bool> StandInSocialLoginSystem::CheckForRemoteSaveConflict(CancellationToken token) {
    // Without an injected download there is nothing to compare with, which counts as no conflict.
    if (!_download) co_return false;
    for (const auto& id : ConnectedIds()) {
        // The first id whose download reports true ends the search, so later ids cannot overwrite
        // the file just fetched. All ids share this one target path.
        if (co_await _download(id, DownloadedSavePath(), token)) co_return true;
    }
    co_return false;
}

Task<> StandInSocialLoginSystem::UploadLocalSaveToServerAsync() {
    const auto ids = ConnectedIds();
    const auto local = _persistentDataFolder / PlayerStateStorage::FILE_NAME;
    // The upload is the file's bytes: the profile's pending write lands first.
    platform::FileWriter::Shared().Wait(local);
    // Existence is tested after the wait, so a profile whose first write was still pending is not
    // mistaken for a missing one.
    if (ids.empty() || !_upload || !File::Exists(local)) {
        GameLogger::LogInformation("[SocialLoginSystem] Nothing to upload: no connected identity or no saved profile");
        co_return;
    }
    // A false result is only logged; the returned task carries no outcome to the caller.
    const bool stored = co_await _upload(ids.front(), File::ReadAllBytes(local), CancellationToken::None());
    GameLogger::LogInformation(std::string("[SocialLoginSystem] Upload of the local save ") + (stored ? "stored" : "failed"));
}

Task<> StandInSocialLoginSystem::OverwriteLocalSaveWithRemoteAsync() {
    const auto path = DownloadedSavePath();
    if (!File::Exists(path)) {
        GameLogger::LogWarning("[SocialLoginSystem] No downloaded save to take");
        co_return;
    }
    PlayerState remote;
    try {
        // Decoding into a separate record keeps the live profile untouched when the bytes turn out
        // to be unreadable.
        remote = PlayerStateSerializer::Deserialize(File::ReadAllBytes(path));
    } catch (const std::exception& error) {
        GameLogger::LogWarning("[SocialLoginSystem] Downloaded save does not decode and is deleted: " + MessageOf(error));
        // Removing the undecodable file means the next call stops at the existence check instead
        // of failing on the same bytes again.
        File::Delete(path);
        co_return;
    }
    // The profile is replaced before the download is deleted, so an exception from the overwrite
    // leaves the file in place for another attempt.
    _profile->OverwriteState(remote);
    File::Delete(path);
    GameLogger::LogInformation("[SocialLoginSystem] The downloaded save is now the local profile");
}

void StandInSocialLoginSystem::UpdateAnalyticsProperties() {
    const PlayerState state = _profile->GetState();
    AnalyticsSetPropertyRequest request;
    request.mode = AnalyticsSetPropertyRequest::PropertyMode::UserProperty;
    // Only Facebook and Google are reported. The values are the texts "True" and "False", passed
    // as std::string and not as bool or char pointer.
    request.properties["facebook_connected"] = std::string(state.facebookId.empty() ? "False" : "True");
    request.properties["google_connected"] = std::string(state.googleId.empty() ? "False" : "True");
    _analytics->Invoke(request);
}

Task<bool> StandInSocialLoginSystem::LogInFlow(SocialLoginType type, SocialLoginMethod, CancellationToken token) {
    token.ThrowIfCancellationRequested();
    // The debug id counts in every build that lets a developer set it.
    if (_debugSocialId.empty()) {
        GameLogger::LogInformation("[SocialLoginSystem] No sign-in provider on this device");
        co_return false;
    }
    // Works on a full copy of the record, because OverwriteState replaces everything: the one id
    // changes and the other fields go back as they were read.
    PlayerState state = _profile->GetState();
    switch (type) {
        case SocialLoginType::Facebook: state.facebookId = _debugSocialId; break;
        case SocialLoginType::Google: state.googleId = _debugSocialId; break;
        case SocialLoginType::GameCenter: state.gamecenterId = _debugSocialId; break;
        case SocialLoginType::Apple: state.appleId = _debugSocialId; break;
        // An unlisted type leaves before the overwrite, so the profile stays unchanged.
        default: co_return false;
    }
    _profile->OverwriteState(state);
    GameLogger::LogInformation("[SocialLoginSystem] Signed in with the debug id " + _debugSocialId);
    co_return true;
}

}  // namespace quorvex
