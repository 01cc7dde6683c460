#include "App/Startup/GameStateMetaOrResume.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/Exceptions.h"
#include "platform/compat/Guid.h"
#include "platform/io/File.h"
#include "platform/tasks/SuppressCancellationThrow.h"
#include "platform/tasks/Waits.h"
#include "platform/web/InternetCheck.h"

#include "Constants/Rules.h"
#include "DataSource/Serialization/PlayerStateSerializer.h"
#include "App/Startup/GameStateChooseFileSave.h"
#include "App/Startup/GameStateNoInternet.h"
#include "Level/Screens/LevelState/GameStateQuorvex.h"
#include "Hub/State/GameStateMetagame.h"
#include "Utils/AnalyticString.h"
#include "Utils/Logging/GameLogger.h"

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

    if (_deps.levelStateStorage->Has() && TryResumeStoredLevel()) co_return;

    co_await WaitForAutomaticSignIn(token);
    const bool hasRemoteSaveConflict = co_await CheckForRemoteSaveConflict(CancellationToken::None());
    if (hasRemoteSaveConflict && !_deps.profile->HasPlayerChosenFileSave()) {
        if (auto choice = CreateRemoteSaveContext()) {
            choice->spawnInMain = true;
            // The choice is recorded once made: a start ended on the screen offers it again.
            _deps.socialLogin->SetProfileUploadHold(ProfileUploadHold::SaveConflictOpen, true);
            _deps.gameManager->EnqueueSwitchState<GameStateChooseFileSave>(*choice);
            co_return;
        }
    }
    // A sign-in still running may yet link an account with a save: that choice is then offered at
    // the next start. Otherwise nothing is left to choose.
    if (!_deps.socialLogin->IsAutomaticLogInRunning()) {
        _deps.socialLogin->SetProfileUploadHold(ProfileUploadHold::SaveConflictOpen, false);
        if (!hasRemoteSaveConflict && context().isFirstBoot) _deps.profile->SetPlayerChosenFileSave(true);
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
        bool conflict = false;
        const auto path = DownloadedSavePath();
        if (File::Exists(path)) {
            GameLogger::LogInformation("[GameStateMetaOrResume] Remote save file found locally at: " + path.string());
            try {
                if (std::filesystem::file_size(path) >= 1) {
                    token.ThrowIfCancellationRequested();
                    PlayerStateSerializer::Deserialize(File::ReadAllBytes(path));
                    conflict = true;
                    GameLogger::LogInformation("[GameStateMetaOrResume] Valid remote save file found, conflict detected");
                }
            } catch (const platform::Exception& error) {
                GameLogger::LogWarning("[GameStateMetaOrResume] Error validating local remote save file: " + error.Message());
            } catch (const std::exception& error) {
                GameLogger::LogWarning(std::string("[GameStateMetaOrResume] Error validating local remote save file: ") + error.what());
            }
        }
        if (conflict) co_return true;
        GameLogger::LogInformation("[GameStateMetaOrResume] No local remote save file found, checking via download...");
        co_return co_await _deps.socialLogin->CheckForRemoteSaveConflict(token);
    } catch (const platform::Exception& error) {
        GameLogger::LogError("[GameStateMetaOrResume] Error checking for remote save conflict: " + error.Message());
    }
    co_return false;
}

std::optional<GameStateChooseFileSaveContext> GameStateMetaOrResume::CreateRemoteSaveContext() {
    const PlayerState local = _deps.getState->Invoke({}).playerState;
    const auto path = DownloadedSavePath();
    if (!File::Exists(path)) return std::nullopt;
    PlayerState remote;
    try {
        remote = PlayerStateSerializer::Deserialize(File::ReadAllBytes(path));
    } catch (const platform::Exception& error) {
        // A file that does not decode would offer the player a save that cannot be taken.
        GameLogger::LogWarning("[GameStateMetaOrResume] Downloaded save does not decode and is deleted: " + error.Message());
        File::Delete(path);
        _deps.socialLogin->SetProfileUploadHold(ProfileUploadHold::CloudCopyUnread, true);
        return std::nullopt;
    }
    // Once the account is linked the cloud may hold this very profile, uploaded before the check:
    // a profile is no conflict with itself.
    if (!remote.userId.empty() && remote.userId == local.userId) {
        GameLogger::LogInformation("[GameStateMetaOrResume] The cloud save is this device's own profile");
        File::Delete(path);
        return std::nullopt;
    }
    return GameStateChooseFileSaveContext::Between(local, remote, /*fromStartUp=*/true);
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
