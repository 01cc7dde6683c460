/*
 * Holds the live player profile in memory, writes it to local storage and uploads the saved file
 * to a backend. Changes edit the state and then call MarkDirty, which raises a revision and leaves
 * the writing to a later flush. One loop flushes at each frame's end, while another uploads at
 * intervals when the revision differs from the last one synced. Pausing the app, a flush request
 * and disposal also write pending changes. Both loops run until disposal cancels their shared
 * token.
 */
#include "Game/Player/PlayerStateSystem.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "Constants/FileNames.h"
#include "DataSource/Player/DefaultPlayerState.h"
#include "Utils/DateTimeExtension.h"
#include "Utils/Logging/GameLogger.h"
#include "Utils/TaskExtensions.h"
#include "platform/Exceptions.h"
#include "platform/io/File.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/SystemLanguage.h"
#include "platform/tasks/SuppressCancellationThrow.h"
#include "platform/tasks/Waits.h"

namespace quorvex {

namespace {

constexpr const char* CLASS_NAME = "PlayerStateSystem";
constexpr size_t TRIAL_BYTES = 188;

}  // namespace

PlayerStateSystem::PlayerStateSystem(PlayerStateSystemDependencies dependencies) : _deps(std::move(dependencies)) {
    if (_deps.storage->Has()) {
        GameLogger::LogInformation("[PlayerStateSystem] Existing state found, loading");
        _state = _deps.storage->Fetch();
        ClampChapterIndexesToPlayableRange();
    } else {
        // The storage has already moved an unreadable profile aside, so this never writes over one.
        GameLogger::LogInformation("[PlayerStateSystem] No state found, creating default profile");
        _isNewProfile = true;
        _state = CreateInitialState();
        MarkDirty();
        FlushProfile();
    }
    // A paused app may be ended by the platform before another frame finishes, so pending changes
    // are written now.
    _appStateChangeSubscription = _deps.appLifetimeSubscriber->Subscribe([this](const AppLifetimeEventMessage& message) {
        if (message.evt == AppLifetimeEvent::Paused) FlushProfile();
    });
    // Clamping or creating the profile may already have raised the counter, so counting restarts
    // here, before the loops first read it.
    _internalRevision = 0;
    const auto token = _disposeCancellation.Token();
    // Both loops end by a cancellation exception, which the wrapper absorbs so that disposal is
    // not treated as a failure.
    TaskExtensions::Forget(platform::SuppressCancellationThrow(AutoFlushToBackend(token)), "PlayerStateSystem1");
    TaskExtensions::Forget(platform::SuppressCancellationThrow(AutoFlushOnFrameEnd(token)), "PlayerStateSystem2");
}

PlayerStateSystem::~PlayerStateSystem() {
    if (!_disposed) {
        // A destructor must not let an exception escape, as that would terminate the program, so a
        // failing Dispose is only logged.
        try {
            Dispose();
        } catch (...) {
            GameLogger::LogException(std::current_exception());
        }
    }
}

void PlayerStateSystem::Dispose() {
    if (_disposed) return;
    // Set first, so that a repeated call, including the destructor's, returns at once. The final
    // flush comes last, after the subscription and the loops have been told to stop.
    _disposed = true;
    _appStateChangeSubscription.Dispose();
    _disposeCancellation.Cancel();
    FlushProfile();
}

int64_t PlayerStateSystem::LocalNowMilliseconds() {
    const auto response = _deps.timeRequestHandler->Invoke(GetTimeRequest{platform::DateTimeKind::Unspecified});
    return DateTimeExtension::AsMillisecondsFromEpoch(response.time);
}

PlayerState PlayerStateSystem::CreateInitialState() {
    auto state = DefaultPlayerState::GetDefault();
    state.creationTime = LocalNowMilliseconds();
    state.userId = _deps.userIdGenerator->Invoke(GenerateIdStringRequest{}).id;
    const auto language = _deps.activeLanguageHandler->Invoke(LocalizationGetActiveLanguageRequest{});
    state.currentSelectedLanguage =
        std::string(platform::ToString(static_cast<platform::SystemLanguage>(language.activeLanguage)));
    state.sellXState.clear();
    state.facebookId.clear();
    state.googleId.clear();
    state.appleId.clear();
    state.gamecenterId.clear();
    state.playerLevel = 1;
    // This uses the time system's own clock, whereas creationTime above comes from the time
    // request.
    state.lastEnergyRefillTimeSpan = DateTimeExtension::AsMillisecondsFromEpoch(_deps.timeSystem->GetUtTimeNow());
    state.enableHaptics = true;
    state.enableShake = true;
    state.reviveTimesAllowed = 1;
    state.energy = 100;
    state.secretsCompleted.clear();
    state.trialsCompletionStatus.assign(TRIAL_BYTES, 0);
    state.trialRewardsClaimed.assign(TRIAL_BYTES, 0);
    // Relies on the user id assigned above: "ab12cd" gives "Playerab12", and an id shorter than
    // four characters is used whole.
    state.playerName = "Player" + state.userId.substr(0, 4);
    state.silverCrateKeys = 1;
    return state;
}

// Call this after editing the state, since it publishes the change at once and listeners may read
// the profile. Nothing is written here, so several changes in one frame share a single write.
void PlayerStateSystem::MarkDirty() {
    _state.modifiedTime = LocalNowMilliseconds();
    _isDirty = true;
    ++_internalRevision;
    _deps.stateChangePublisher->Publish(PlayerStateChangedMessage{});
}

void PlayerStateSystem::FlushProfile() {
    if (!_isDirty) return;
    // There may be no current runtime, in which case the log shows frame 0.
    const auto* runtime = platform::Runtime::TryCurrent();
    GameLogger::LogInformation(std::string("[") + CLASS_NAME + "] Flushing player profile on frame " +
                               std::to_string(runtime ? runtime->frameCount() : 0));
    try {
        _deps.storage->Store(_state);
        // Cleared only once the store has succeeded; after a platform exception the flag stays set
        // and the next flush tries again.
        _isDirty = false;
    } catch (const platform::Exception& exception) {
        GameLogger::LogException(exception);
    }
}

int32_t PlayerStateSystem::GetMaxPlayableChapterIndex() {
    const auto& source = _deps.chapterDataSource;
    // An empty collection would give -1, and std::clamp requires a maximum no lower than its
    // minimum of 0. Twelve chapters give 11.
    if (source && source->IsAvailable()) return std::max(0, source->GetDataCollectionLength() - 1);
    return 0;
}

void PlayerStateSystem::ClampChapterIndexesToPlayableRange() {
    const auto max = GetMaxPlayableChapterIndex();
    const auto selected = std::clamp(_state.currentSelectedChapter, 0, max);
    const auto live = std::clamp(_state.currentLiveChapter, 0, max);
    // Stopping here when both indexes are in range avoids a needless write and change message.
    // With a maximum of 11, a saved 15 becomes 11 and a saved -1 becomes 0.
    if (selected == _state.currentSelectedChapter && live == _state.currentLiveChapter) return;
    _state.currentSelectedChapter = selected;
    _state.currentLiveChapter = live;
    MarkDirty();
}

std::string PlayerStateSystem::GetConnectedSocialId() const {
    // The order decides which identity is used when several are connected: Facebook first, then
    // Google, Game Center and Apple. With none connected the result is empty, and FlushToBackend
    // skips the upload.
    for (const auto* id : {&_state.facebookId, &_state.googleId, &_state.gamecenterId, &_state.appleId})
        if (!id->empty()) return *id;
    return {};
}

void PlayerStateSystem::SetRemoteFlushEndpoint(RemoteFlushMethod flushMethod) { _remoteFlushMethod = std::move(flushMethod); }

void PlayerStateSystem::StoreSellX(const std::string& sellX) {
    _state.sellXState = sellX;
    MarkDirty();
}

platform::Task<> PlayerStateSystem::FlushToBackend(platform::CancellationToken token) {
    if (!_remoteFlushMethod || _internalRevision == _lastSyncedRevision) co_return;
    GameLogger::LogInformation("[PlayerStateSystem] Flushing state to backend");
    const auto socialId = GetConnectedSocialId();
    if (socialId.empty()) co_return;
    // What the file holds is the record as of the last write, so that is the revision uploaded.
    FlushProfile();
    // Still dirty after a flush means the store failed, so the file holds an older record and its
    // upload must not count as a sync.
    const bool fileIsCurrent = !_isDirty;
    // Captured before the wait because the profile can change during the upload. If revision 7 is
    // sent and a change makes it 8, only 7 is marked as synced, and the next tick uploads again.
    const auto uploadedRevision = _internalRevision;
    auto bytes = platform::File::ReadAllBytes(_deps.persistentDataFolder / FileNames::PLAYER_SAVE_FILENAME);
    auto upload = _remoteFlushMethod(socialId, std::move(bytes), token);
    const bool success = co_await upload;
    token.ThrowIfCancellationRequested();
    GameLogger::LogInformation(std::string("[") + CLASS_NAME + "] Flushing state to backend completed, success = " +
                               (success ? "True" : "False") + ".");
    if (success && fileIsCurrent) _lastSyncedRevision = uploadedRevision;
}

platform::Task<> PlayerStateSystem::AutoFlushOnFrameEnd(platform::CancellationToken token) {
    while (true) {
        // The wait throws once the token is cancelled, which is the loop's way out.
        co_await platform::Yield(platform::Phase::EndOfFrame, token);
        FlushProfile();
    }
}

platform::Task<> PlayerStateSystem::AutoFlushToBackend(platform::CancellationToken token) {
    // A new profile gets its first upload attempt as soon as an endpoint is set, without waiting
    // out the interval.
    if (_isNewProfile) {
        auto endpointSet = platform::WaitUntil([this] { return static_cast<bool>(_remoteFlushMethod); }, token);
        co_await endpointSet;
        co_await FlushToBackend(token);
    }
    while (true) {
        co_await platform::Delay(BACKEND_FLUSH_INTERVAL_SECONDS, platform::DelayType::Unscaled, token);
        // A failed upload is reported and tried again at the next tick.
        try {
            co_await FlushToBackend(token);
        } catch (const platform::OperationCanceledException&) {
            // Cancellation has to leave the loop, so it is passed on before the general handler
            // can log it as a failed upload.
            throw;
        } catch (...) {
            GameLogger::LogException(std::current_exception());
        }
    }
}

FetchPlayerStateResponse PlayerStateSystem::Invoke(const FetchPlayerStateRequest&) { return {_state}; }

PlayerStateGetStateResponse PlayerStateSystem::Invoke(const PlayerStateGetStateRequest&) { return {_state}; }

PlayerStateOverwriteResponse PlayerStateSystem::Invoke(const PlayerStateOverwriteRequest& request) {
    _state = request.newState;
    // Replaces the modified time that came with the new state by the current one.
    MarkDirty();
    return {};
}

PlayerStateFlushResponse PlayerStateSystem::Invoke(const PlayerStateFlushRequest&) {
    // Writes at once instead of at the frame's end, and does nothing if no change is pending. The
    // empty answer does not tell whether the store succeeded.
    FlushProfile();
    return {};
}

PlayerStateGetPlayerIdResponse PlayerStateSystem::Invoke(const PlayerStateGetPlayerIdRequest&) { return {_state.userId}; }

}  // namespace quorvex
