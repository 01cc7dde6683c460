/*
 * Keeps the player's profile in memory, loads or creates it at construction, and carries changes
 * to the local file and then to a remote endpoint. Handler objects edit the shared record and call
 * MarkDirty, which sets a dirty flag for the file and raises a revision number for the upload. Two
 * loops started by the constructor act on these: one writes at the end of a frame, the other
 * uploads the written file at intervals once an endpoint and a linked account exist. Dispose stops
 * both loops and writes what is left.
 */
#include "Game/PlayerState/PlayerStateSystem.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "platform/Exceptions.h"
#include "platform/files/AsyncFile.h"
#include "platform/messaging/Broker.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/SystemLanguage.h"
#include "platform/tasks/SuppressCancellationThrow.h"
#include "platform/tasks/Waits.h"

#include "Constants/FileNames.h"
#include "DataSource/KnownGear.h"
#include "DataSource/Player/DefaultPlayerState.h"
#include "DataSource/Storage/PlayerStateStorage.h"
#include "Game/PlayerState/Handlers/PlayerStateChapterHandlers.h"
#include "Game/PlayerState/Handlers/PlayerStateGearHandlers.h"
#include "Game/PlayerState/Handlers/PlayerStateProfileHandlers.h"
#include "Game/PlayerState/Handlers/PlayerStateRateUsHandlers.h"
#include "Game/PlayerState/Handlers/PlayerStateResourceHandlers.h"
#include "Game/PlayerState/Handlers/PlayerStateStoreHandlers.h"
#include "Game/PlayerState/Handlers/PlayerStateTrialHandlers.h"
#include "Utils/DateTimeExtension.h"
#include "Utils/Logging/GameLogger.h"
#include "Utils/TaskExtensions.h"

namespace quorvex {

namespace {

constexpr const char* CLASS_NAME = "PlayerStateSystem";
constexpr size_t TRIAL_BYTES = 188;

// Replaces a null publisher with a fresh broker that has no subscribers, so the handlers can
// publish without a null check.
template <typename Message>
std::shared_ptr<platform::IPublisher<Message>> OrSilent(std::shared_ptr<platform::IPublisher<Message>> publisher) {
    if (publisher) return publisher;
    return std::make_shared<platform::Broker<Message>>();
}

}  // namespace

// The handlers are built first, while _state is still default-constructed, and are given *this to
// reach the record later. The state is then loaded or created, the revision is reset, and the
// loops start last, when there is a complete record to write. The dependencies are moved from at
// the very start, so later steps must read _deps and not the parameter.
PlayerStateSystem::PlayerStateSystem(PlayerStateSystemDependencies dependencies, PlayerStateSystemPublishers publishers)
    : _deps(std::move(dependencies)) {
    // One publisher serves both the chapter and the gear handlers; wrapping it once gives them the
    // same silent broker when none was supplied.
    const auto questTracking = OrSilent(std::move(publishers.questTrackingPublisher));
    _chapters = std::make_unique<PlayerStateChapterHandlers>(*this, questTracking, std::move(publishers.chapterScorePublisher));
    _gear = std::make_unique<PlayerStateGearHandlers>(*this, questTracking);
    _profile = std::make_unique<PlayerStateProfileHandlers>(
        *this, OrSilent(std::move(publishers.tutorialStepCompletePublisher)), _deps.activeLanguageHandler);
    _rateUs = std::make_unique<PlayerStateRateUsHandlers>(*this);
    _resources = std::make_unique<PlayerStateResourceHandlers>(*this, _deps.timeSystem);
    _store = std::make_unique<PlayerStateStoreHandlers>(*this, _deps.timeSystem);
    _trials = std::make_unique<PlayerStateTrialHandlers>(*this);
    if (_deps.storage->Has()) {
        GameLogger::LogInformation("[PlayerStateSystem] Existing state found, loading");
        _state = _deps.storage->Fetch();
        // Values read from storage are corrected before the rest of the constructor uses them. One
        // line comes back per corrected value, so an empty list means this check changed nothing
        // and asks for no rewrite.
        const auto fellBack = CheckStoredValues(_state);
        for (const auto& line : fellBack) GameLogger::LogError("[PlayerStateSystem] The stored profile's " + line);
        if (!fellBack.empty()) MarkDirty();
        // Kept apart from CheckStoredValues, which is static and so cannot ask the chapter data
        // source for the limit.
        ClampChapterIndexesToPlayableRange();
    } else {
        // The storage has already moved an unreadable profile aside, so this never writes over one.
        GameLogger::LogInformation("[PlayerStateSystem] No state found, creating default profile");
        _isNewProfile = true;
        _state = CreateInitialState();
        MarkDirty();
        // Writes the new record, generated user id included, before the constructor returns. If
        // the write fails with a platform exception, the record stays dirty and the frame-end loop
        // tries again.
        FlushProfile();
    }
    // A paused app may get no further frame, so the frame-end loop cannot be relied on here and
    // the profile is written inside the callback. The lambda holds this, so the subscription must
    // not outlive the system.
    _appStateChangeSubscription = _deps.appLifetimeSubscriber->Subscribe([this](const AppLifetimeEventMessage& message) {
        if (message.evt == AppLifetimeEvent::Paused) FlushProfile();
    });
    // Corrections made while loading, or the creation of a profile, have already raised the
    // revision through MarkDirty. Setting it back to 0 makes it equal to _lastSyncedRevision, so
    // start-up work alone causes no upload, while the first later change gives revision 1 and does
    // count. The dirty flag is left alone, so corrections to a loaded profile still reach the
    // file.
    _internalRevision = 0;
    // Both loops share this token, which Dispose cancels. The wrapper keeps that cancellation from
    // counting as a failure, and Forget lets the loops run with nobody awaiting them.
    const auto token = _disposeCancellation.Token();
    TaskExtensions::Forget(platform::SuppressCancellationThrow(AutoFlushToBackend(token)), "PlayerStateSystem1");
    TaskExtensions::Forget(platform::SuppressCancellationThrow(AutoFlushOnFrameEnd(token)), "PlayerStateSystem2");
}

// Disposes if the owner has not done so. An exception leaving a destructor would end the program
// through std::terminate, so whatever Dispose throws is logged here instead.
PlayerStateSystem::~PlayerStateSystem() {
    if (!_disposed) {
        try {
            Dispose();
        } catch (...) {
            GameLogger::LogException(std::current_exception());
        }
    }
}

// The flag is set before any work, so a repeated or nested call returns at once. The subscription
// and the loops are stopped ahead of the final flush, so neither competes with it, and that flush
// picks up changes made since the last frame end.
void PlayerStateSystem::Dispose() {
    if (_disposed) return;
    _disposed = true;
    _appStateChangeSubscription.Dispose();
    _disposeCancellation.Cancel();
    FlushProfile();
}

platform::DateTime PlayerStateSystem::LocalNow() {
    return _deps.timeRequestHandler->Invoke(GetTimeRequest{platform::DateTimeKind::Unspecified}).time;
}

int64_t PlayerStateSystem::LocalNowMilliseconds() { return DateTimeExtension::AsMillisecondsFromEpoch(LocalNow()); }

// Starts from the shared defaults and then overrides fields, so a value set below wins over the
// one in DefaultPlayerState. It only builds and returns the record; storing it and marking it
// dirty is left to the constructor.
PlayerState PlayerStateSystem::CreateInitialState() {
    auto state = DefaultPlayerState::GetDefault();
    state.creationTime = LocalNowMilliseconds();
    state.userId = _deps.userIdGenerator->Invoke(GenerateIdStringRequest{}).id;
    // The handler answers with a language number while the profile stores text, so the value goes
    // through SystemLanguage and ToString.
    const auto language = _deps.activeLanguageHandler->Invoke(LocalizationGetActiveLanguageRequest{});
    state.currentSelectedLanguage =
        std::string(platform::ToString(static_cast<platform::SystemLanguage>(language.activeLanguage)));
    state.sellXState.clear();
    // With all four account ids empty, GetConnectedSocialId finds nothing, so a new profile is not
    // uploaded until an account is linked.
    state.facebookId.clear();
    state.googleId.clear();
    state.appleId.clear();
    state.gamecenterId.clear();
    state.playerLevel = 1;
    // This stamp comes from the time system, not from LocalNow, which gives creationTime. The two
    // should not be compared or subtracted as if they came from one clock.
    state.lastEnergyRefillTimeSpan = DateTimeExtension::AsMillisecondsFromEpoch(_deps.timeSystem->GetUtTimeNow());
    state.enableHaptics = true;
    state.enableShake = true;
    state.reviveTimesAllowed = 1;
    state.energy = 100;
    state.secretsCompleted.clear();
    // assign replaces whatever the defaults held, so both trial lists start with the same length,
    // 188 zero entries.
    state.trialsCompletionStatus.assign(TRIAL_BYTES, 0);
    state.trialRewardsClaimed.assign(TRIAL_BYTES, 0);
    // substr takes at most four characters: the id "7f3a9c" gives "Player7f3a", and an id shorter
    // than four is used whole.
    state.playerName = "Player" + state.userId.substr(0, 4);
    state.silverCrateKeys = 1;
    return state;
}

// An edit of _state that is not followed by this call is neither written nor uploaded until some
// other change makes it. The flag serves the file and is cleared by a write; the revision serves
// the upload and is not touched by that write. The message goes out last, so whoever reacts to it
// finds the new time stamp, flag and revision in place.
void PlayerStateSystem::MarkDirty() {
    _state.modifiedTime = LocalNowMilliseconds();
    _isDirty = true;
    ++_internalRevision;
    _deps.stateChangePublisher->Publish(PlayerStateChangedMessage{});
}

// Returns at once when nothing changed, which is what lets the loop call it at the end of each
// frame.
void PlayerStateSystem::FlushProfile() {
    if (!_isDirty) return;
    // There may be no current runtime; the log line then shows frame 0.
    const auto* runtime = platform::Runtime::TryCurrent();
    GameLogger::LogInformation(std::string("[") + CLASS_NAME + "] Flushing player profile on frame " +
                               std::to_string(runtime ? runtime->frameCount() : 0));
    try {
        _deps.storage->Store(_state);
        // This has to come after Store: cleared earlier, the flag would be lost when Store throws
        // and no later flush would try again.
        _isDirty = false;
    } catch (const platform::Exception& exception) {
        GameLogger::LogException(exception);
    }
}

// Gives the last valid index, so a source with 12 chapters gives 11. An available but empty source
// would give -1; max turns that into 0, which also keeps the upper bound passed to std::clamp from
// falling below its lower bound.
int32_t PlayerStateSystem::GetMaxPlayableChapterIndex() {
    const auto& source = _deps.chapterDataSource;
    if (source && source->IsAvailable()) return std::max(0, source->GetDataCollectionLength() - 1);
    return 0;
}

// Corrects the given record in place and leaves marking it dirty to the caller, since a static
// method has no system to mark. Each lambda repairs one field and adds a line with its name, old
// value and replacement to the shared list.
std::vector<std::string> PlayerStateSystem::CheckStoredValues(PlayerState& state) {
    std::vector<std::string> lines;
    // Limits an amount at both ends: coins = -5 becomes 0 and gems = 2'000'000'000'000'000 becomes
    // 1'000'000'000'000'000, while the limits themselves pass. The line is built before the
    // assignment, while value still holds the old number.
    const auto amount = [&](const char* name, int64_t& value) {
        if (value >= 0 && value <= MaxStoredAmount) return;
        const int64_t fallback = value < 0 ? 0 : MaxStoredAmount;
        lines.push_back(std::string(name) + " = " + std::to_string(value) + " is out of range; " + std::to_string(fallback) + " stands");
        value = fallback;
    };
    // Checks the lower end only, so reviveTokens = -1 becomes 0 and a large count stays as it is.
    const auto count = [&](const char* name, int32_t& value) {
        if (value >= 0) return;
        lines.push_back(std::string(name) + " = " + std::to_string(value) + " is out of range; 0 stands");
        value = 0;
    };
    // The lambdas take the field by reference, so an int32_t field does not compile with amount,
    // nor an int64_t field with count. A new field has to go to the one that matches its width.
    amount("coins", state.coins);
    amount("gems", state.gems);
    amount("energy", state.energy);
    amount("experience", state.experience);
    amount("remnant", state.remnant);
    amount("gearDuplicates", state.gearDuplicates);
    amount("lifetimeCoins", state.lifetimeCoins);
    amount("lifetimeGems", state.lifetimeGems);
    count("reviveTokens", state.reviveTokens);
    count("reviveTimesAllowed", state.reviveTimesAllowed);
    count("silverCrateKeys", state.silverCrateKeys);
    count("goldCrateKeys", state.goldCrateKeys);
    count("silverCrateAdsWatched", state.silverCrateAdsWatched);
    count("goldenCrateAdsWatched", state.goldenCrateAdsWatched);
    count("goldenCrateOpenCount", state.goldenCrateOpenCount);
    count("uncommonGearDuplicates", state.uncommonGearDuplicates);
    count("rareGearDuplicates", state.rareGearDuplicates);
    count("epicGearDuplicates", state.epicGearDuplicates);
    count("legendaryGearDuplicates", state.legendaryGearDuplicates);
    count("playerLevelProgress", state.playerLevelProgress);
    // Level 0 passes and stays 0, while 1'000'001 goes to 1 and not to the limit, unlike an amount
    // that is too large.
    if (state.playerLevel < 0 || state.playerLevel > MaxPlayerLevel) {
        lines.push_back("playerLevel = " + std::to_string(state.playerLevel) + " is out of range; 1 stands");
        state.playerLevel = 1;
    }
    return lines;
}

// Works out both indexes and compares them before writing, so a record already in range is not
// marked and no change message goes out. With 12 chapters a selected index of 15 becomes 11 and
// one of -2 becomes 0.
void PlayerStateSystem::ClampChapterIndexesToPlayableRange() {
    const auto max = GetMaxPlayableChapterIndex();
    const auto selected = std::clamp(_state.currentSelectedChapter, 0, max);
    const auto live = std::clamp(_state.currentLiveChapter, 0, max);
    if (selected == _state.currentSelectedChapter && live == _state.currentLiveChapter) return;
    _state.currentSelectedChapter = selected;
    _state.currentLiveChapter = live;
    MarkDirty();
}

// Returns the first id that is set, in the order listed here. That order decides under which id a
// profile with several linked accounts is uploaded, so changing it would send such a profile to a
// different id. An empty result means no account is linked, and FlushToBackend then uploads
// nothing.
std::string PlayerStateSystem::GetConnectedSocialId() const {
    for (const auto* id : {&_state.facebookId, &_state.googleId, &_state.gamecenterId, &_state.appleId})
        if (!id->empty()) return *id;
    return {};
}

// Setting an endpoint also ends the wait of a new profile in AutoFlushToBackend. An empty function
// makes later upload attempts return without doing anything.
void PlayerStateSystem::SetRemoteFlushEndpoint(RemoteFlushMethod flushMethod) { _remoteFlushMethod = std::move(flushMethod); }

// The value is a field of the player record, so it takes the same route as other changes: marked
// here, written and uploaded later with the whole record.
void PlayerStateSystem::StoreSellX(const std::string& sellX) {
    _state.sellXState = sellX;
    MarkDirty();
}

// Makes one upload attempt: check that there is something to send and an account to send it for,
// write the record, read the file back, then send its bytes. A return before the upload leaves
// _lastSyncedRevision alone, so the same changes are considered again at the next attempt.
// Exceptions are left to the caller.
platform::Task<> PlayerStateSystem::FlushToBackend(platform::CancellationToken token) {
    if (!_remoteFlushMethod || _internalRevision == _lastSyncedRevision) co_return;
    GameLogger::LogInformation("[PlayerStateSystem] Flushing state to backend");
    const auto socialId = GetConnectedSocialId();
    if (socialId.empty()) co_return;
    // The hold is asked about on each attempt, so lifting it needs no signal: the next attempt
    // simply goes on. Without a hold function nothing is held.
    if (_remoteFlushHeld && _remoteFlushHeld()) {
        // Said once a start: the hold can last the whole start.
        if (!_toldHeld) GameLogger::LogInformation("[PlayerStateSystem] Upload held until the cloud save is settled");
        _toldHeld = true;
        co_return;
    }
    // What the file holds is the record as of the last write, so that is the revision uploaded.
    FlushProfile();
    // FlushProfile reports a platform exception without passing it on, so the dirty flag is the
    // sign of a failed write here. The upload then still sends what the file holds, but the
    // revision will not count as synced.
    const bool fileIsCurrent = !_isDirty;
    // Taken before the first await, because changes can go on while the upload runs. If revision 7
    // is being sent and a change makes it 8, the line at the end records 7, and the next attempt
    // sees 8 against 7 and uploads again.
    const auto uploadedRevision = _internalRevision;
    // Read off the main thread once the writer has put the image there.
    auto bytes = co_await platform::AsyncFile::ReadAllBytesAsync(_deps.persistentDataFolder / FileNames::PLAYER_SAVE_FILENAME,
                                                                token, PlayerStateStorage::MAX_FILE_BYTES);
    // The endpoint receives the bytes as read from the file, so it gets the storage format and not
    // a separate encoding of the record.
    auto upload = _remoteFlushMethod(socialId, std::move(bytes), token);
    const bool success = co_await upload;
    // The token is the coroutine's own copy, so this check reads no member of the system. If
    // Dispose ran during the upload, the method ends here without recording a revision.
    token.ThrowIfCancellationRequested();
    GameLogger::LogInformation(std::string("[") + CLASS_NAME + "] Flushing state to backend completed, success = " +
                               (success ? "True" : "False") + ".");
    // Both conditions are needed: after a refused upload or a failed local write the revisions
    // stay different, which makes the next attempt send the record again.
    if (success && fileIsCurrent) _lastSyncedRevision = uploadedRevision;
}

// There is no exit condition; the loop ends through the exception that the wait throws once the
// token is cancelled.
platform::Task<> PlayerStateSystem::AutoFlushOnFrameEnd(platform::CancellationToken token) {
    while (true) {
        co_await platform::Yield(platform::Phase::EndOfFrame, token);
        FlushProfile();
    }
}

// A new profile gets its first attempt as soon as an endpoint is set, while a loaded one waits a
// full interval first. After that both follow the same interval loop.
platform::Task<> PlayerStateSystem::AutoFlushToBackend(platform::CancellationToken token) {
    if (_isNewProfile) {
        auto endpointSet = platform::WaitUntil([this] { return static_cast<bool>(_remoteFlushMethod); }, token);
        co_await endpointSet;
        co_await FlushToBackend(token);
    }
    while (true) {
        // The delay starts when the previous attempt has finished, so attempts do not overlap and
        // a slow upload stretches the period: one that takes 5 s leads to a start every 65 s.
        co_await platform::Delay(BACKEND_FLUSH_INTERVAL_SECONDS, platform::DelayType::Unscaled, token);
        // A failed upload is reported and tried again at the next tick.
        try {
            co_await FlushToBackend(token);
        } catch (const platform::OperationCanceledException&) {
            // Cancellation has to leave the loop. Without this clause the catch below would log an
            // ordinary shutdown as a failed upload.
            throw;
        } catch (...) {
            GameLogger::LogException(std::current_exception());
        }
    }
}

// This request and the next one are separate types with the same answer, the live record.
FetchPlayerStateResponse PlayerStateSystem::Invoke(const FetchPlayerStateRequest&) { return {_state}; }

PlayerStateGetStateResponse PlayerStateSystem::Invoke(const PlayerStateGetStateRequest&) { return {_state}; }

// Replaces the whole record, user id and linked accounts included. The correction runs before
// MarkDirty, so subscribers are told only once the values are in range. MarkDirty also puts the
// current time in place of the incoming modifiedTime.
PlayerStateOverwriteResponse PlayerStateSystem::Invoke(const PlayerStateOverwriteRequest& request) {
    _state = request.newState;
    // A downloaded save comes this way.
    for (const auto& line : CheckStoredValues(_state)) GameLogger::LogError("[PlayerStateSystem] The new profile's " + line);
    MarkDirty();
    return {};
}

// Lets a caller have the record written now instead of at the end of the frame. The caller is not
// told when the write fails; that shows only in the log.
PlayerStateFlushResponse PlayerStateSystem::Invoke(const PlayerStateFlushRequest&) {
    FlushProfile();
    return {};
}

PlayerStateGetPlayerIdResponse PlayerStateSystem::Invoke(const PlayerStateGetPlayerIdRequest&) { return {_state.userId}; }

// From here on the methods largely pass the call to the handler object for that part of the
// record. The rules for a value, and the MarkDirty call after an edit, belong in those handlers,
// not in this layer.
platform::SystemLanguage PlayerStateSystem::GetActiveLanguage() { return _profile->GetActiveLanguage(); }

void PlayerStateSystem::SetVolumeSettings(bool music, bool sfx) { _profile->SetVolumeSettings(music, sfx); }

std::pair<bool, bool> PlayerStateSystem::GetVolumeSettings() { return _profile->GetVolumeSettings(); }

void PlayerStateSystem::SetIsTutorialFeatureEnabled(bool value) { _profile->SetIsTutorialFeatureEnabled(value); }

bool PlayerStateSystem::GetIsTutorialFeatureEnabled() { return _profile->GetIsTutorialFeatureEnabled(); }

bool PlayerStateSystem::IsLiveChapter() { return _chapters->IsLiveChapter(); }

void PlayerStateSystem::TryIncrementChapterAttempts() { _chapters->TryIncrementChapterAttempts(); }

int32_t PlayerStateSystem::GetTotalChapterAttempts() { return _chapters->GetTotalChapterAttempts(); }

int32_t PlayerStateSystem::GetCurrentChapterAttempts() { return _chapters->GetCurrentChapterAttempts(); }

int32_t PlayerStateSystem::GetLifetimeNetTries() { return _chapters->GetLifetimeNetTries(); }

void PlayerStateSystem::SetCurrentSelectedChapter(int32_t index) { _chapters->SetCurrentSelectedChapter(index); }

int32_t PlayerStateSystem::GetCurrentSelectedChapter() { return _chapters->GetCurrentSelectedChapter(); }

int32_t PlayerStateSystem::GetCurrentLiveChapter() { return _chapters->GetCurrentLiveChapter(); }

void PlayerStateSystem::TryMoveToNextChapter(int32_t totalChapters) { _chapters->TryMoveToNextChapter(totalChapters); }

std::vector<PlayerStateGearData> PlayerStateSystem::GetGearData() { return _gear->GetGearData(); }

// Gear counts as unknown only when the gear data can be consulted and lacks the id; availability
// is tested first so that IsKnownGear is not asked about data that is not loaded. insert reports
// whether the id is new to the set, so the log line appears once per id, while the answer stays
// true on each call.
bool PlayerStateSystem::IsUnknownGear(const std::string& gearAssetId) {
    auto& gearData = _deps.gearDataSource;
    if (!gearData || !gearData->IsAvailable() || IsKnownGear(*gearData, gearAssetId)) return false;
    if (_toldUnknownGear.insert(gearAssetId).second)
        GameLogger::LogError("[PlayerStateSystem] The profile's gear " + gearAssetId +
                             " is not in the gear data: its records are kept, neither shown nor worn");
    return true;
}

PlayerStateGearData PlayerStateSystem::GetSpecificGear(const std::string& id) { return _gear->GetSpecificGear(id); }

const PlayerStateGearData* PlayerStateSystem::GetEquippedGear(GearType slot) { return _gear->GetEquippedGear(slot); }

PlayerStateGearData PlayerStateSystem::AddGearData(PlayerStateGearData gearData) {
    return _gear->AddGearData(std::move(gearData));
}

void PlayerStateSystem::RemoveBananaGunData(const std::string& gearAssetId) { _gear->RemoveBananaGunData(gearAssetId); }

void PlayerStateSystem::UpdateGearLevel(const PlayerStateGearData& gearData) { _gear->UpdateGearLevel(gearData); }

void PlayerStateSystem::ResetGearLevel(const PlayerStateGearData& gearData) { _gear->ResetGearLevel(gearData); }

// Level and progress are served by the chapter handlers, but experience by the resource handlers,
// so a change to levelling may have to touch both.
int32_t PlayerStateSystem::GetPlayerLevel() { return _chapters->GetPlayerLevel(); }

void PlayerStateSystem::UpdatePlayerLevel(int32_t level, int32_t levelsCompleted) {
    _chapters->UpdatePlayerLevel(level, levelsCompleted);
}

int32_t PlayerStateSystem::GetPlayerLevelProgress() { return _chapters->GetPlayerLevelProgress(); }

void PlayerStateSystem::UpdatePlayerLevelProgress(int32_t progress) { _chapters->UpdatePlayerLevelProgress(progress); }

bool PlayerStateSystem::GetTermsAndPrivacyStatus() { return _profile->GetTermsAndPrivacyStatus(); }

void PlayerStateSystem::SetTermsAndPrivacyAsAccepted() { _profile->SetTermsAndPrivacyAsAccepted(); }

bool PlayerStateSystem::GetIntroCutsceneStatus() { return _profile->GetIntroCutsceneStatus(); }

void PlayerStateSystem::SetIntroCutsceneAsSeen() { _profile->SetIntroCutsceneAsSeen(); }

bool PlayerStateSystem::GetIsLastChapterCompleted() { return _chapters->GetIsLastChapterCompleted(); }

void PlayerStateSystem::SetIsLastChapterCompleted(bool isCompleted) {
    _chapters->SetIsLastChapterCompleted(isCompleted);
}

int64_t PlayerStateSystem::GetCurrentXp() { return _resources->GetCurrentXp(); }

std::string PlayerStateSystem::GetPlayerName() { return _profile->GetPlayerName(); }

void PlayerStateSystem::SetPlayerName(const std::string& name) { _profile->SetPlayerName(name); }

int32_t PlayerStateSystem::GetProfilePictureId() { return _profile->GetProfilePictureId(); }

void PlayerStateSystem::SetProfilePictureId(int32_t id) { _profile->SetProfilePictureId(id); }

int32_t PlayerStateSystem::GetProfileFrameId() { return _profile->GetProfileFrameId(); }

void PlayerStateSystem::SetProfileFrameId(int32_t id) { _profile->SetProfileFrameId(id); }

std::vector<int32_t> PlayerStateSystem::GetChapterHighscores() { return _chapters->GetChapterHighscores(); }

int32_t PlayerStateSystem::GetLastPlaceKnownLeaderboard() { return _profile->GetLastPlaceKnownLeaderboard(); }

void PlayerStateSystem::SetLastPlaceKnownLeaderboard(int32_t rank) { _profile->SetLastPlaceKnownLeaderboard(rank); }

int32_t PlayerStateSystem::GetLastWeekRewardChecked() { return _profile->GetLastWeekRewardChecked(); }

void PlayerStateSystem::SetLastWeekRewardChecked(int32_t week) { _profile->SetLastWeekRewardChecked(week); }

// The crate and daily-case calls go to the store handlers, which were given the time system at
// construction.
void PlayerStateSystem::ResetCrateAdsWatched() { _store->ResetCrateAdsWatched(); }

void PlayerStateSystem::IncrementCrateAdsWatched(bool isGoldenCrate) {
    _store->IncrementCrateAdsWatched(isGoldenCrate);
}

int32_t PlayerStateSystem::GetCrateAdsWatched(bool isGoldenCrate) { return _store->GetCrateAdsWatched(isGoldenCrate); }

void PlayerStateSystem::SetLastCrateAdsResetTime(int64_t timestamp) { _store->SetLastCrateAdsResetTime(timestamp); }

int64_t PlayerStateSystem::GetLastCrateAdsResetTime() { return _store->GetLastCrateAdsResetTime(); }

int32_t PlayerStateSystem::GetGoldenCrateOpenCount() { return _store->GetGoldenCrateOpenCount(); }

void PlayerStateSystem::IncrementGoldenCrateOpenCount() { _store->IncrementGoldenCrateOpenCount(); }

bool PlayerStateSystem::HasPlayerChosenFileSave() { return _profile->HasPlayerChosenFileSave(); }

void PlayerStateSystem::SetPlayerChosenFileSave(bool hasChosen) { _profile->SetPlayerChosenFileSave(hasChosen); }

int32_t PlayerStateSystem::GetDailyCaseSpecialSlotChargesUsed() { return _store->GetDailyCaseSpecialSlotChargesUsed(); }

void PlayerStateSystem::SetDailyCaseSpecialSlotChargesUsed(int32_t charges) {
    _store->SetDailyCaseSpecialSlotChargesUsed(charges);
}

int64_t PlayerStateSystem::GetDailyCaseSpecialSlotTimerStart() { return _store->GetDailyCaseSpecialSlotTimerStart(); }

void PlayerStateSystem::SetDailyCaseSpecialSlotTimerStart(int64_t timestamp) {
    _store->SetDailyCaseSpecialSlotTimerStart(timestamp);
}

int64_t PlayerStateSystem::GetDailyCaseLastResetTime() { return _store->GetDailyCaseLastResetTime(); }

void PlayerStateSystem::SetDailyCaseLastResetTime(int64_t timestamp) { _store->SetDailyCaseLastResetTime(timestamp); }

std::vector<std::string> PlayerStateSystem::GetDailyCaseRewards() { return _store->GetDailyCaseRewards(); }

// The list is taken by value and moved on, so a caller that moves its own list in causes no copy
// in this layer.
void PlayerStateSystem::SetDailyCaseRewards(std::vector<std::string> rewards) {
    _store->SetDailyCaseRewards(std::move(rewards));
}

std::vector<bool> PlayerStateSystem::GetDailyCaseOpenStates() { return _store->GetDailyCaseOpenStates(); }

void PlayerStateSystem::SetDailyCaseOpenStates(std::vector<bool> openStates) {
    _store->SetDailyCaseOpenStates(std::move(openStates));
}

// The index is passed on as given; how an index outside the list is treated is decided in the
// store handlers.
bool PlayerStateSystem::IsDailyCaseOpen(int32_t index) { return _store->IsDailyCaseOpen(index); }

void PlayerStateSystem::SetDailyCaseOpen(int32_t index, bool isOpen) { _store->SetDailyCaseOpen(index, isOpen); }

std::string PlayerStateSystem::GetDailyCaseReward(int32_t index) { return _store->GetDailyCaseReward(index); }

void PlayerStateSystem::SetDailyCaseReward(int32_t index, const std::string& reward) {
    _store->SetDailyCaseReward(index, reward);
}

void PlayerStateSystem::ResetDailyCase() { _store->ResetDailyCase(); }

std::vector<bool> PlayerStateSystem::GetDailyCaseAcquiredStates() { return _store->GetDailyCaseAcquiredStates(); }

void PlayerStateSystem::SetDailyCaseAcquiredStates(std::vector<bool> acquiredStates) {
    _store->SetDailyCaseAcquiredStates(std::move(acquiredStates));
}

bool PlayerStateSystem::IsDailyCaseAcquired(int32_t index) { return _store->IsDailyCaseAcquired(index); }

void PlayerStateSystem::SetDailyCaseAcquired(int32_t index, bool isAcquired) {
    _store->SetDailyCaseAcquired(index, isAcquired);
}

void PlayerStateSystem::AddSavedDailyData(const SavedDailyCaseRewardData& savedDailyCaseRewardData) {
    _store->AddSavedDailyData(savedDailyCaseRewardData);
}

std::vector<SavedDailyCaseRewardData> PlayerStateSystem::GetSavedDailyData() { return _store->GetSavedDailyData(); }

std::vector<int32_t> PlayerStateSystem::GetDailyCaseShuffledIndices() { return _store->GetDailyCaseShuffledIndices(); }

void PlayerStateSystem::SetDailyCaseShuffledIndices(std::vector<int32_t> shuffledIndices) {
    _store->SetDailyCaseShuffledIndices(std::move(shuffledIndices));
}

// A trial entry is addressed by number and difficulty together, and both are passed on unchanged
// to the trial handlers.
void PlayerStateSystem::SetTrialCompleted(int32_t trial, TrialDifficulty difficulty) {
    _trials->SetTrialCompleted(trial, difficulty);
}

bool PlayerStateSystem::IsTrialCompleted(int32_t trial, TrialDifficulty difficulty) {
    return _trials->IsTrialCompleted(trial, difficulty);
}

bool PlayerStateSystem::IsTrialRewardAvailable(int32_t trial, TrialDifficulty difficulty) {
    return _trials->IsTrialRewardAvailable(trial, difficulty);
}

void PlayerStateSystem::MarkTrialRewardAsClaimed(int32_t trial, TrialDifficulty difficulty) {
    _trials->MarkTrialRewardAsClaimed(trial, difficulty);
}

bool PlayerStateSystem::IsTrialRewardClaimed(int32_t trial, TrialDifficulty difficulty) {
    return _trials->IsTrialRewardClaimed(trial, difficulty);
}

void PlayerStateSystem::ResetTrialRewards() { _trials->ResetTrialRewards(); }

// The match-tutorial flags go through the profile handlers, which are the ones constructed with
// the tutorial-step publisher.
bool PlayerStateSystem::GetFirstMatchTutorialCompleted() { return _profile->GetFirstMatchTutorialCompleted(); }

void PlayerStateSystem::SetFirstMatchTutorialCompleted(bool value) { _profile->SetFirstMatchTutorialCompleted(value); }

bool PlayerStateSystem::GetSecondMatchTutorialCompleted() { return _profile->GetSecondMatchTutorialCompleted(); }

void PlayerStateSystem::SetSecondMatchTutorialCompleted(bool value) {
    _profile->SetSecondMatchTutorialCompleted(value);
}

bool PlayerStateSystem::GetThirdMatchTutorialCompleted() { return _profile->GetThirdMatchTutorialCompleted(); }

void PlayerStateSystem::SetThirdMatchTutorialCompleted(bool value) { _profile->SetThirdMatchTutorialCompleted(value); }

int32_t PlayerStateSystem::GetLastReportedChapterCounter() { return _chapters->GetLastReportedChapterCounter(); }

void PlayerStateSystem::SetLastReportedChapterCounter(int32_t count) {
    _chapters->SetLastReportedChapterCounter(count);
}

}  // namespace quorvex
