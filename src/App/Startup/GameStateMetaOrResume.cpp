#include "App/Startup/GameStateMetaOrResume.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/Exceptions.h"
#include "platform/compat/Guid.h"
#include "platform/files/AsyncFile.h"
#include "platform/io/File.h"
#include "platform/tasks/SuppressCancellationThrow.h"
#include "platform/tasks/Waits.h"
#include "platform/web/InternetCheck.h"

#include "App/Startup/GameStateChooseFileSave.h"
#include "App/Startup/GameStateNoInternet.h"
#include "Constants/ForgetContexts.h"
#include "Constants/Rules.h"
#include "DataSource/Serialization/PlayerStateSerializer.h"
#include "DataSource/Storage/PlayerStateStorage.h"
#include "Hub/State/GameStateMetagame.h"
#include "Level/State/GameStateQuorvex.h"
#include "Utils/AnalyticString.h"
#include "Utils/Logging/GameLogger.h"
#include "Utils/TaskExtensions.h"

namespace quorvex {

using platform::CancellationToken;
using platform::File;
using platform::Task;
using PropertyMode = AnalyticsSetPropertyRequest::PropertyMode;

GameStateMetaOrResume::GameStateMetaOrResume(Dependencies dependencies) : _deps(std::move(dependencies)) {
    if (_deps.tutorialFeature) _isTutorialFeatureEnabled = _deps.tutorialFeature->Invoke({}).isEnabled;
}

Task<> GameStateMetaOrResume::OnRun(CancellationToken token) { return EndOnCancellation(Decide(token), token); }

Task<> GameStateMetaOrResume::Decide(CancellationToken token) {
    // Named, not a temporary of the await: g++ 12 destroys such temporaries twice.
    auto check = platform::InternetCheck::OffMainThread([internet = _deps.internet] { return internet->Check(); });
    const bool connected = co_await check;
    if (!connected) {
        _deps.gameManager->EnqueueSwitchState<GameStateNoInternet>(GameStateNoInternetContext{true});
        co_return;
    }
    co_await _deps.sellXSystem->WaitForAvailableSellXEventsProcessing(&SellXUtility::EVENT_TYPE_SILENT_TRANSITIONS, token);
    co_await _deps.sellXSystem->ProcessTransitions(PopupPlacement::None, {}, &SellXUtility::EVENT_TYPE_SILENT_TRANSITIONS, token);
    if (context().isFirstBoot) SendAnalyticsOnBoot();
    co_await _deps.initialAssetsDownload->TryDownloadInitialAssets(token);

    // A stored level beside a profile that is gone (unreadable and moved aside) belonged to that
    // profile: resumed, it would hand its chapter and wave to a new player.
    if (_deps.profile->GetIsNewProfile() && _deps.levelStateStorage->Has()) {
        GameLogger::LogWarning("[GameStateMetaOrResume] The stored level belongs to a profile that is gone and is dropped");
        _deps.levelStateStorage->Clear();
    }

    if (_deps.levelStateStorage->Has() && TryResumeStoredLevel()) {
        // The level comes first; the save check runs behind it, and until it has settled the cloud
        // copy no upload replaces it. A choice it finds is offered at the next start.
        TaskExtensions::ForgetQuietly(CheckBehindLevel(_deps.socialLogin), ForgetContexts::GameStateMetaOrResume1);
        co_return;
    }

    co_await WaitForAutomaticSignIn(token);
    const bool hasRemoteSaveConflict = co_await CheckForRemoteSaveConflict(CancellationToken::None());
    // Every conflict the check answers is one the player has not settled: a copy the player kept
    // this device's save over, or took, is no conflict any more.
    if (hasRemoteSaveConflict) {
        if (auto choice = co_await CreateRemoteSaveContext()) {
            choice->spawnInMain = true;
            _deps.gameManager->EnqueueSwitchState<GameStateChooseFileSave>(*choice);
            co_return;
        }
    }

    if (_deps.profile->GetTotalChapterAttempts() != 0 || !_isTutorialFeatureEnabled) {
        _deps.updateReviveTimes->Invoke(PlayerStateUpdateReviveTimesRequest{1});
        _deps.gameManager->EnqueueSwitchState<GameStateMetagame>(GameStateMetagameContext{});
        co_return;
    }

    // A close during the tutorial level brings the player back here: the weapon granted then is
    // the one to equip, not a second copy.
    const PlayerState state = _deps.getState->Invoke(PlayerStateGetStateRequest{}).playerState;
    const auto owned = std::find_if(state.gearData.begin(), state.gearData.end(),
                                    [](const PlayerStateGearData& gear) { return gear.gearAssetId == "bananagun"; });
    if (owned != state.gearData.end()) {
        _deps.updateEquippedGear->Invoke(PlayerStateUpdateEquippedGearRequest{GearType::Weapon, owned->id});
    } else {
        const PlayerStateGearData starter = PlayerStateGearData::NewCommonWeapon(platform::Guid::NewGuid().ToString(), "bananagun");
        _deps.updateEquippedGear->Invoke(PlayerStateUpdateEquippedGearRequest{GearType::Weapon, starter.id});
        _deps.addGearData->Invoke(PlayerStateAddGearDataRequest{starter});
    }
    _deps.gearAssets->PopulateOwnedGearAssets();
    co_await _deps.gearAssets->LoadOwnedRewardGearBundles(token);

    GameStateQuorvexContext tutorial;
    tutorial.runMode = QuorvexRunMode::FromChainedTutorialLevel;
    tutorial.cameFromQuorvex = false;
    tutorial.isTutorialFlow = true;
    _deps.gameManager->EnqueueSwitchState<GameStateQuorvex>(std::move(tutorial));
}

Task<> GameStateMetaOrResume::CheckBehindLevel(std::shared_ptr<ISocialLoginSystem> socialLogin) {
    auto timeout = platform::CancellationTokenSource();
    timeout.CancelAfter(SIGN_IN_WAIT_SECONDS);
    // Named tasks, not temporaries inside the awaits: g++ 12 can destroy a temporary of an await
    // twice, and a second release of the captured service frees it while the check still runs.
    Task<bool> signedIn = platform::SuppressCancellationThrow(
        platform::WaitWhile([socialLogin] { return socialLogin->IsAutomaticLogInRunning(); }, timeout.Token()));
    co_await signedIn;
    Task<CloudSaveStatus> check = socialLogin->CheckCloudSave(CancellationToken::None());
    const CloudSaveStatus status = co_await check;
    if (status == CloudSaveStatus::Conflict)
        GameLogger::LogInformation("[GameStateMetaOrResume] The cloud save differs from this device's: the choice waits for the next start");
}

// On a new device the loading state's sign-in may still be downloading the account's save; decided
// before it lands, the choice would never be offered and the next upload would replace that save.
Task<> GameStateMetaOrResume::WaitForAutomaticSignIn(CancellationToken token) {
    if (!_deps.socialLogin->IsAutomaticLogInRunning()) co_return;
    GameLogger::LogInformation("[GameStateMetaOrResume] Waiting for the automatic sign-in before the save check");
    auto timeout = platform::CancellationTokenSource::CreateLinkedTokenSource({token});
    timeout.CancelAfter(SIGN_IN_WAIT_SECONDS);
    co_await platform::SuppressCancellationThrow(
        platform::WaitWhile([this] { return _deps.socialLogin->IsAutomaticLogInRunning(); }, timeout.Token()));
    token.ThrowIfCancellationRequested();
}

bool GameStateMetaOrResume::TryResumeStoredLevel() {
    try {
        LevelState stored = _deps.levelStateStorage->Fetch();
        stored.context = "Existing Game";
        if (Rules::DiscardOldVersionStates && stored.gameVersion != _deps.appVersion) {
            _deps.levelStateStorage->Clear();
            return false;
        }
        GameStateQuorvexContext resume;
        resume.runMode = QuorvexRunMode::FromSavedGameState;
        resume.cameFromQuorvex = false;
        resume.isTrial = stored.levelRelatedData->isTrial;
        resume.currentChapter = stored.levelRelatedData->currentChapter;
        resume.existingState = std::move(stored);
        _deps.gameManager->EnqueueSwitchState<GameStateQuorvex>(std::move(resume));
        return true;
    } catch (const platform::Exception& error) {
        GameLogger::LogWarning(std::string("[GameStateMetaOrResume] : Found existing save state, but could not resume from it:\n") +
                               error.TypeName() + ":" + error.Message());
        AnalyticsReportEventRequest report;
        report.eventName = "loading chapter state error";
        report.properties["error_type"] = std::string(error.TypeName());
        report.properties["error_message"] = error.Message();
        report.properties["stacktrace"] = AnalyticString::SplitString(error.StackTrace());
        _deps.reportEvent->Invoke(report);
        return false;
    }
}

Task<bool> GameStateMetaOrResume::CheckForRemoteSaveConflict(CancellationToken token) {
    try {
        const CloudSaveStatus status = co_await _deps.socialLogin->CheckCloudSave(token);
        if (status == CloudSaveStatus::Conflict) {
            GameLogger::LogInformation("[GameStateMetaOrResume] Valid remote save file found, conflict detected");
            co_return true;
        }
        if (status != CloudSaveStatus::NoAccount) co_return false;
        // With no account linked, a download an earlier sign-in left is what there is to offer.
        const auto path = DownloadedSavePath();
        if (!File::Exists(path)) co_return false;
        GameLogger::LogInformation("[GameStateMetaOrResume] Remote save file found locally at: " + path.string());
        std::optional<std::string> invalid;
        try {
            const auto bytes = co_await platform::AsyncFile::ReadAllBytesAsync(path, token, PlayerStateStorage::MAX_FILE_BYTES);
            if (!bytes.empty()) {
                PlayerStateSerializer::Deserialize(bytes);
                GameLogger::LogInformation("[GameStateMetaOrResume] Valid remote save file found, conflict detected");
                co_return true;
            }
        } catch (const platform::OperationCanceledException&) {
            throw;
        } catch (const std::exception& error) {
            invalid = platform::MessageOf(error);
        }
        if (invalid) GameLogger::LogWarning("[GameStateMetaOrResume] Error validating local remote save file: " + *invalid);
    } catch (const platform::Exception& error) {
        GameLogger::LogError("[GameStateMetaOrResume] Error checking for remote save conflict: " + error.Message());
    }
    co_return false;
}

Task<std::optional<GameStateChooseFileSaveContext>> GameStateMetaOrResume::CreateRemoteSaveContext() {
    const PlayerState local = _deps.getState->Invoke({}).playerState;
    const auto path = DownloadedSavePath();
    if (!File::Exists(path)) co_return std::nullopt;
    PlayerState remote;
    std::optional<std::string> invalid;
    try {
        remote = PlayerStateSerializer::Deserialize(
            co_await platform::AsyncFile::ReadAllBytesAsync(path, CancellationToken::None(), PlayerStateStorage::MAX_FILE_BYTES));
    } catch (const std::exception& error) {
        invalid = platform::MessageOf(error);
    }
    if (invalid) {
        // A file that does not decode would offer the player a save that cannot be taken.
        GameLogger::LogWarning("[GameStateMetaOrResume] Downloaded save does not decode and is deleted: " + *invalid);
        File::Delete(path);
        co_return std::nullopt;
    }
    // A profile is no conflict with itself.
    if (!remote.userId.empty() && remote.userId == local.userId) {
        GameLogger::LogInformation("[GameStateMetaOrResume] The cloud save is this device's own profile");
        File::Delete(path);
        co_return std::nullopt;
    }
    co_return GameStateChooseFileSaveContext::Between(local, remote, /*fromStartUp=*/true);
}

void GameStateMetaOrResume::SetUserProperty(const std::string& key, const std::string& value, PropertyMode mode) {
    AnalyticsSetPropertyRequest request;
    request.mode = mode;
    request.properties[key] = value;
    _deps.setProperty->Invoke(request);
}

void GameStateMetaOrResume::SendAnalyticsOnBoot() {
    SetUserProperty("deactivated", "False", PropertyMode::UserProperty);
    const int32_t chapter = _deps.profile->GetCurrentLiveChapter();
    SetUserProperty("live_map_index", std::to_string(chapter / 3 + 1), PropertyMode::UserProperty);
    SetUserProperty("live_chapter_index", std::to_string(chapter % 3 + 1), PropertyMode::UserProperty);
    _deps.socialLogin->UpdateAnalyticsProperties();
    SetUserProperty("coins_allowance", std::to_string(_deps.resourceConverter->GetAllowanceValue("default", ResourceType::Coins)),
                    PropertyMode::SuperProperty);
}

}  // namespace quorvex
