/*
 * Takes a level from the start of its state to its first running wave. RunEntry is the spine: it
 * creates the level scope, resolves the systems, loads assets, sets the FTUE modes, lifts the
 * cover, collects the gear and then starts a new level or resumes the stored one. The steps share
 * _systems and _gameResult and read the FTUE flags afresh from the player state. Order matters:
 * _systems is empty before ResolveLevelSystems, and the opening, the power-up choice and the first
 * wave all need the level that StartNewGame or ResumeGame has begun.
 */
#include <algorithm>
#include <chrono>
#include <limits>

#include "platform/Exceptions.h"
#include "platform/compat/DateTime.h"
#include "platform/tasks/SuppressCancellationThrow.h"
#include "platform/tasks/Waits.h"
#include "platform/tasks/WhenAll.h"

#include "Constants/ForgetContexts.h"
#include "Data/Level/LevelRelatedData.h"
#include "Data/Level/PlayerRelatedData.h"
#include "Data/Powerups/PowerupRelatedData.h"
#include "Game/AudioService/IAudioSystem.h"
#include "Game/Enemies/IEnemyIntroSystem.h"
#include "Game/Enemies/IEnemySystem.h"
#include "Game/Enemies/IWaveSystem.h"
#include "Game/Level/Gameplay/QuorvexGameplaySystem.h"
#include "Game/Level/IPlayerCollectingSystem.h"
#include "Game/Level/IPlayerStatsSystem.h"
#include "Game/Level/IPlayerSystem.h"
#include "Game/Level/IQuorvexTutorialSystem.h"
#include "Game/Level/Rewards/ScoreConfiguration.h"
#include "Game/Level/Tutorial/WelcomeToQuorvexScreen.h"
#include "Game/LevelScreens/Hud/QuorvexHudScreen.h"
#include "Game/LevelScreens/Level/GameStateQuorvex.h"
#include "Game/LevelScreens/States/GameStateFtueMessage.h"
#include "Game/Player/IPlayerStateSystem.h"
#include "Game/Powerups/IPlayerPowerupSystem.h"
#include "Game/Scenes/IGameSceneSystem.h"
#include "Game/GameAnalyticsSystem/IGameAnalyticsSystem.h"
#include "Game/GearSystems/IGearAssetsSystem.h"
#include "SellX/Badges/IBadgeSystem.h"
#include "SellX/SellXSystem/ISellXSystem.h"
#include "Game/TimeSystem/TimeWatcher.h"
#include "Game/Weapons/WeaponSystemConfiguration.h"
#include "Profiling/ITimingService.h"
#include "Profiling/ITimingSample.h"
#include "Shared/quorvex-templates-shared/MapBorderReferencesProvider.h"
#include "UI/Background/IGameBackgroundSystem.h"
#include "UI/Screens/IScreenSystem.h"
#include "Utils/GearItemHelper.h"
#include "Utils/Logging/GameLogger.h"
#include "Utils/TaskExtensions.h"

namespace quorvex {

using platform::CancellationToken;
using platform::Task;

namespace {

// Ends the sample when the scope ends, also by an exception.
class SampleScope {
public:
    // Takes over the sample; a null one is accepted and ignored at the end.
    explicit SampleScope(std::shared_ptr<ITimingSample> sample) : _sample(std::move(sample)) {}
    ~SampleScope() {
        if (_sample) _sample->Dispose();
    }
    // A copy would dispose of the same sample a second time.
    SampleScope(const SampleScope&) = delete;
    SampleScope& operator=(const SampleScope&) = delete;

private:
    std::shared_ptr<ITimingSample> _sample;
};

// The service answers several requests; this names the one asked.
template <typename Req, typename Resp>
Resp Ask(platform::IRequestHandler<Req, Resp>& handler, const Req& request) {
    // The argument has already been converted to one handler base, so the call cannot be ambiguous
    // between the service's several Invoke overloads. Callers spell out both template arguments
    // because an empty {} gives nothing to deduce from.
    return handler.Invoke(request);
}

// Forms the second half of a trial's modifier key. Values above 1 all give "gold", so a key always
// comes out.
const char* TierWord(uint8_t difficulty) {
    switch (difficulty) {
        case 0: return "wood";
        case 1: return "silver";
        default: return "gold";
    }
}

}  // namespace

// RunEntry calls this before a trial changes the selected chapter, so the trace of a trial carries
// the chapter that was selected earlier.
std::string GameStateQuorvex::TraceName() const {
    const std::string chapter = std::to_string(_deps.playerStateSystem->GetCurrentSelectedChapter());
    switch (context().runMode) {
        case RunMode::FromSavedGameState: return "Resume: Level " + chapter;
        case RunMode::FromLevelList: return "Start: Level " + chapter;
        case RunMode::FromChainedTutorialLevel: return "Chained: Level " + chapter;
        case RunMode::Debug: return "Debug: Level " + chapter;
    }
    // Reached only by a value outside the enum.
    return {};
}

// Read on each call instead of being cached, so a later step sees a tutorial that was completed
// during an earlier one.
GameStateQuorvex::FtueFlags GameStateQuorvex::ReadFtueFlags() const {
    return {_deps.playerStateSystem->GetFirstMatchTutorialCompleted(), _deps.playerStateSystem->GetSecondMatchTutorialCompleted(),
            _deps.playerStateSystem->GetThirdMatchTutorialCompleted()};
}

void GameStateQuorvex::SetPlayerInvincible(bool enabled) { _systems.playerSystem->EnableFtueInvincibility(enabled); }

// The enemy and wave systems each keep this mode, so they are switched together and never disagree
// through this method.
void GameStateQuorvex::SetWave3Mode(bool enabled) {
    _systems.enemySystem->SetFtueInvincibilityModeWave3(enabled);
    _systems.waveSystem->SetFtueInvincibilityModeWave3(enabled);
}

void GameStateQuorvex::SetWave5Mode(bool enabled) {
    _systems.enemySystem->SetFtueInvincibilityModeWave5(enabled);
    _systems.waveSystem->SetFtueInvincibilityModeWave5(enabled);
}

QuorvexHudScreen* GameStateQuorvex::Hud() const {
    if (!_systems.screenSystem) return nullptr;
    // The cast also turns a missing screen into null.
    return dynamic_cast<QuorvexHudScreen*>(_systems.screenSystem->GetScreen<QuorvexHudScreen>());
}

// Fetches the localized label on each call and does nothing without a HUD.
void GameStateQuorvex::SetWaveLabelText(int32_t wave, int32_t totalWaves) {
    auto* hud = Hud();
    if (!hud) return;
    const std::string label = _deps.localizedString->Invoke(LocalizedStringRequest("QUORVEX_WAVES.TEXT")).localizedText;
    hud->SetWaveText(label, wave, totalWaves);
}

// The exit is reached only when entry ends without an exception.
Task<> GameStateQuorvex::OnRun(CancellationToken token) {
    co_await RunEntry(token);
    co_await RunExit(token);
}

Task<> GameStateQuorvex::RunEntry(CancellationToken token) {
    // Keeps the state alive until entry has finished, since the coroutine uses its members after
    // each await.
    auto self = shared_from_this();
    _gameStateCancellationToken = token;
    const std::string traceName = TraceName();
    // Held in an optional so that the sample can be ended halfway through this method; an
    // exception before that point ends it as well.
    std::optional<SampleScope> initSample(std::in_place, _deps.timingService->Trace("GameStateQuorvex", "Init " + traceName));

    // Left running on its own, so entry does not wait for these transitions.
    TaskExtensions::ForgetQuietly(_deps.sellXSystem->ProcessTransitions({}, token), ForgetContexts::GameStateQuorvex1);
    _deps.badgeSystem->HideAllImmediate();
    _clickSubscription =
        _deps.buttonClickedSubscriber->Subscribe([this](const ButtonClickedMessage& message) { HandleMenuButtonClick(message); });

    // Read before a trial overwrites the selection below, so the level data can carry the earlier
    // chapter.
    _chapterCached = _deps.playerStateSystem->GetCurrentSelectedChapter();
    if (context().isTrial) {
        _deps.playerStateSystem->SetCurrentSelectedChapter(context().currentChapter);
    } else {
        // Secrets the player already has count as triggered from the start. Clearing first drops
        // ids left from an earlier fill.
        _triggeredSecrets.clear();
        for (int32_t id : StoredSecrets()) _triggeredSecrets.insert(id);
    }

    CreateScopeRequest create;
    create.parentScope = _deps.currentScope;
    create.childName = ScopeName;
    // ResolveLevelSystems checks this result, so it has to be the next call.
    _levelScope = _deps.createScope->Invoke(create).childScope;
    ResolveLevelSystems();
    _systems.playerCollectingSystem->InjectTrialsConfiguration(_deps.trialsConfiguration);

    const RunMode mode = context().runMode;
    // The other two modes add a completed task below, which leaves the wait to the soundbank and
    // the enemies.
    const bool loadBackground = mode == RunMode::FromSavedGameState || mode == RunMode::FromChainedTutorialLevel;
    std::vector<Task<>> loads;
    loads.push_back(_deps.audioSystem->LoadSoundbank(SoundbankName, token));
    loads.push_back(_systems.enemySystem->LoadEnemies(token));
    loads.push_back(loadBackground ? _systems.gameBackgroundSystem->LoadAndInstantiateBackgroundIfNeeded(
                                         _deps.playerStateSystem->GetCurrentSelectedChapter(), token)
                                   : Task<>::Completed());
    // The loads overlap, and the steps below start only when all of them are done.
    co_await platform::WhenAll(std::move(loads));

    _deps.gameSceneSystem->InstantiateBackgroundController(token);
    _systems.gameBackgroundSystem->ShowBackground();
    _systems.gameplaySystem->Initialize();

    // Comes after Initialize and before the cover is lifted, so the HUD and the invincibility
    // modes are set when the level becomes visible.
    co_await ApplyFtueModes(token);

    _systems.playerStatsSystem = _levelScope->container()->Resolve<IPlayerStatsSystem>();
    // From here on, health changes reach OnPlayerHealthChanged, even during the entry overlays.
    _healthSubscription = _systems.playerStatsSystem->SubscribeOnPlayerHealthChanged(
        [this](float current, float max) { OnPlayerHealthChanged(current, max); });
    // A background without a border provider is allowed; the enemy system then gets no references
    // and no boundaries from here.
    if (auto* node = _deps.gameSceneSystem->GetQuorvexBackgroundNode()) {
        if (auto* provider = node->gameObject()->FindInChildren<MapBorderReferencesProvider>(true)) {
            _systems.enemySystem->InjectMapReferences(platform::ObjectRef<MapBorderReferencesProvider>(provider));
            // Called after the references are injected, as the boundaries belong to the map just
            // handed over.
            _systems.enemySystem->SetLevelBoundaries();
        }
    }

    co_await RunEntrySequence(token);

    // The entry sequence has ended, so the music does not start under its overlays.
    _deps.audioSystem->PlayMusicTrack(MusicTrack);
    // Ends the init trace here, so the gear loading and the level start are not counted in it.
    initSample.reset();
    TimeWatcher::Instance()->StopAllTimers(TimeWatcher::TIMER_QUORVEX);
    TimeWatcher::Instance()->LogContainerTime(true);
    std::vector<EquippedGearData> gear = co_await GetEquippedGearData(token);

    // The gear list above is already built, so this run's list keeps its entries and the removal
    // counts for later lookups.
    if (_deps.playerStateSystem->GetCurrentLiveChapter() > 0) RemoveTutorialWeapon();

    if (mode != RunMode::FromSavedGameState) {
        SampleScope sample(_deps.timingService->Trace("GameStateQuorvex", "Start " + traceName));
        // The sample lives to the end of the branch and so covers the whole start, awaits
        // included.
        _gameResult = co_await StartNewGame(_chapterCached, std::move(gear), token);
    } else {
        _deps.gameAnalyticsSystem->ResendIdentify(false);
        SampleScope sample(_deps.timingService->Trace("GameStateQuorvex", "Resume " + traceName));
        _gameResult = co_await ResumeGame(std::move(gear), token);
    }

    // From here on, the steps read the current level state, which exists only after the start or
    // resume above.
    co_await RunFirstMatchOpening(token);

    // Subscribed after the opening, so app lifetime events during the opening do not reach the
    // handler.
    _onPausedDisposable =
        _deps.appLifetimeSubscriber->Subscribe([this](const AppLifetimeEventMessage& message) { OnAppLifetimeEvent(message); });
    CheckInitialHealthForHeartbeatWarning();

    co_await RunOpeningPowerupChoice(token);
    co_await StartFirstWave(token);
    (void)self;
}

std::vector<int32_t> GameStateQuorvex::StoredSecrets() {
    if (!_deps.getSecrets) return {};
    return _deps.getSecrets->Invoke(PlayerStateGetSecretsRequest{}).secrets;
}

// Fills everything in _systems except playerStatsSystem, which RunEntry resolves after the loads
// and the FTUE modes.
void GameStateQuorvex::ResolveLevelSystems() {
    if (_levelScope.IsNull() || !_levelScope->container())
        throw platform::InvalidOperationException("The level scope \"QuorvexScope\" could not be created");
    auto& scope = *_levelScope->container();
    _systems.screenSystem = scope.Resolve<IScreenSystem>();
    _systems.gameplaySystem = scope.Resolve<QuorvexGameplaySystem>();
    _systems.playerCollectingSystem = scope.Resolve<IPlayerCollectingSystem>();
    _systems.playerPowerupSystem = scope.Resolve<IPlayerPowerupSystem>();
    _systems.gameBackgroundSystem = scope.Resolve<IGameBackgroundSystem>();
    _systems.waveSystem = scope.Resolve<IWaveSystem>();
    _systems.enemySystem = scope.Resolve<IEnemySystem>();
    _systems.playerSystem = scope.Resolve<IPlayerSystem>();
    _systems.enemyIntroSystem = scope.Resolve<IEnemyIntroSystem>();
    // The only system here that may be absent; RunFirstMatchOpening checks it.
    _systems.tutorialSystem = scope.TryResolve<IQuorvexTutorialSystem>();
}

// Sets up the level for the player's place in the three tutorial matches. With only the first
// completed, the player is invincible, wave 3 mode is off, wave 5 mode is on and the HUD starts
// visible. With none completed, wave 3 mode is on, wave 5 mode is off and the HUD starts hidden.
Task<> GameStateQuorvex::ApplyFtueModes(CancellationToken token) {
    const FtueFlags ftue = ReadFtueFlags();
    if (ftue.first) {
        co_await _deps.transitionScreen->Invoke(TransitionScreenRequest{TransitionAction::Hide, TransitionType::FtueFade})
            .transitionTask;
    }
    // Invincibility stays on until all three tutorials are completed; StartFirstWave may lift it
    // for a level resumed at a later wave.
    SetPlayerInvincible(!ftue.first || !ftue.second || !ftue.third);
    SetWave3Mode(!ftue.first);
    // Needs the first tutorial completed, so this line never turns both wave modes on at once.
    SetWave5Mode(ftue.first && !ftue.second);
    _systems.gameplaySystem->SetHudInitiallyVisible(ftue.first);
    if (ftue.first) co_return;
    if (auto* hud = Hud()) {
        // The first match hides the HUD content and then brings back only the wave labels and the
        // joystick, so this call must come before the two below.
        hud->SetHudContentVisible(false);
        co_await hud->SetWaveLabelsVisible(true, token);
        if (auto joystick = hud->GetJoystick()) joystick->SetActive(true);
    }
}

// Uncovers the level in one of three ways. A plain resume only fades. A chained level, or one with
// cameFromQuorvex set, first goes through terms, consent and cutscene. A start from the level list
// or in debug mode hides a transition, chosen by the FTUE flags.
Task<> GameStateQuorvex::RunEntrySequence(CancellationToken token) {
    const RunMode mode = context().runMode;
    if (mode == RunMode::FromSavedGameState && !context().cameFromQuorvex) {
        co_await FadeOut(token);
        co_return;
    }
    if (mode == RunMode::FromChainedTutorialLevel || context().cameFromQuorvex) {
        // The order is fixed: terms, then ad consent, then the cutscene, and the fade only when
        // all are over. Each step is skipped when it is already done, so a player who has finished
        // them goes straight to the fade.
        if (!_deps.playerStateSystem->GetTermsAndPrivacyStatus()) co_await PushOverlay(_deps.overlays.termsAndPrivacy, "terms and privacy", token);
        co_await TryWaitForUmpConsent(token);
        if (!_deps.playerStateSystem->GetIntroCutsceneStatus()) co_await PushOverlay(_deps.overlays.introCutscene, "intro cutscene", token);
        co_await FadeOut(token);
        co_return;
    }
    const FtueFlags ftue = ReadFtueFlags();
    // With all tutorials completed, the black screen is hidden in the background and the level
    // start goes on beneath it. Otherwise entry waits until the fade is gone, because tutorial
    // steps follow.
    if (ftue.first && ftue.second && ftue.third) {
        TaskExtensions::Forget(_deps.transitionScreen->Invoke(TransitionScreenRequest{TransitionAction::Hide, TransitionType::BlackScreen})
                                   .transitionTask,
                               ForgetContexts::GameStateQuorvex3);
    } else {
        co_await _deps.transitionScreen->Invoke(TransitionScreenRequest{TransitionAction::Hide, TransitionType::FtueFade})
            .transitionTask;
    }
}

Task<> GameStateQuorvex::PushOverlay(const std::function<Task<>(CancellationToken)>& push, const char* what,
                                     CancellationToken token) {
    // Names the overlay in the error; calling an empty std::function would only throw
    // std::bad_function_call.
    if (!push) throw platform::InvalidOperationException(std::string("The level cannot show the ") + what + " overlay");
    co_await push(token);
}

void GameStateQuorvex::RemoveTutorialWeapon() {
    _deps.playerStateSystem->RemoveBananaGunData("bananagun");
    _deps.gearAssetsSystem->RemoveGearFromOwnedGearAssets("bananagun");
    // Updated last, after the weapon is gone from both the player data and the owned assets.
    _deps.gearAssetsSystem->UpdateGearDictionaries();
}

Task<> GameStateQuorvex::TryWaitForUmpConsent(CancellationToken token) {
    if (Ask<HasCollectedAdConsentRequest, HasCollectedAdConsentResponse>(*_deps.adConsentSystemRequests, {}).hasCollectedAdConsent) co_return;
    if (!Ask<IsAdConsentRequiredRequest, IsAdConsentRequiredResponse>(*_deps.adConsentSystemRequests, {}).isAdConsentRequired) co_return;
    // The flow's callback is the only signal that it is over: a form dismissed without an error
    // leaves consent required, so waiting for a collected status would never end.
    struct Attempt {
        bool finished = false;
        bool failed = false;
    };
    // Shared with the callback, which may still fire after a cancelled wait has destroyed this
    // coroutine's frame. The service is captured for the same reason.
    auto attempt = std::make_shared<Attempt>();
    auto requests = _deps.adConsentSystemRequests;
    GatherAdConsentRequest gather;
    gather.onComplete = [attempt, requests](const std::string& error) {
        if (!error.empty()) {
            GameLogger::LogError("UMP : Failed to gather consent. Error is " + error);
            attempt->failed = true;
        }
        // Only logged; the answer does not change how the level starts.
        if (Ask<CanRequestConsentedAdsRequest, CanRequestConsentedAdsResponse>(*requests, {}).canRequestConsentedAds)
            GameLogger::LogInformation("UMP : The user is able to request ads.");
        // Set last, so the waiting coroutine finds the failed flag already decided.
        attempt->finished = true;
    };
    Ask<GatherAdConsentRequest, GatherAdConsentResponse>(*_deps.adConsentSystemRequests, gather);
    // The callback may come before this line runs; the condition then holds at once and the wait
    // ends.
    auto wait = platform::WaitUntil([attempt] { return attempt->finished; }, token);
    co_await wait;
    if (!attempt->failed && !Ask<HasCollectedAdConsentRequest, HasCollectedAdConsentResponse>(*_deps.adConsentSystemRequests, {}).hasCollectedAdConsent)
        GameLogger::LogInformation("UMP : The consent flow ended without a decision; the level starts anyway.");
    // A flow that ended without a decision counts as "ump_success", since only an error sets the
    // failed flag.
    _deps.gameAnalyticsSystem->Report(attempt->failed ? "ump_error" : "ump_success", {});
}

Task<std::vector<EquippedGearData>> GameStateQuorvex::GetEquippedGearData(CancellationToken token) {
    std::vector<EquippedGearData> result;
    // Includes both ends of the enum range, so GearType must number its slots without gaps from
    // Headwear to Weapon.
    for (int32_t index = static_cast<int32_t>(GearType::Headwear); index <= static_cast<int32_t>(GearType::Weapon); ++index) {
        const auto type = static_cast<GearType>(index);
        std::string id = _deps.getEquippedGearId->Invoke(PlayerStateGetEquippedGearIdRequest{type}).gearId;
        if (id == "none") {
            if (type != GearType::Weapon) {
                // An empty slot still gets an entry, with no sprites, so the result has one entry
                // for each slot.
                result.push_back(EquippedGearData{type, "none", std::nullopt, false});
                continue;
            }
            // A level needs a weapon: an empty slot gets a random one, and the stored id makes the
            // same weapon come back next time. The code below then treats it like any equipped
            // weapon.
            id = _deps.getRandomGear->Invoke(PlayerStateGetRandomGearRequest{}).gearData.id;
            _deps.updateEquippedGear->Invoke(PlayerStateUpdateEquippedGearRequest{GearType::Weapon, id});
        }
        if (type == GearType::Weapon) {
            const auto owned = _deps.playerStateSystem->GetGearData();
            // The slot holds the id of the owned item, while the tutorial weapon is known by its
            // asset id, so the item has to be looked up first.
            auto found = std::find_if(owned.begin(), owned.end(), [&](const PlayerStateGearData& gear) { return gear.id == id; });
            // This weapon takes its sprite from the configuration and skips the asset load below.
            // Without a configuration its sprite list is empty but present, unlike that of an
            // empty slot.
            if (found != owned.end() && found->gearAssetId == "bananagun") {
                std::vector<platform::ObjectRef<platform::Sprite>> sprites;
                if (!_deps.weaponSystemConfiguration.IsNull()) sprites.push_back(_deps.weaponSystemConfiguration->bananaGunSprite);
                result.push_back(EquippedGearData{type, id, std::move(sprites), false});
                continue;
            }
        }
        // Awaited slot by slot, which keeps the result in slot order.
        auto loaded = co_await _deps.gearAssetsSystem->LoadGearAsset(id, GearItemHelper::FromEnumToStringGearType(type), true, token);
        result.push_back(EquippedGearData{type, id, std::move(loaded.sprites), loaded.isHairDisabled});
    }
    co_return result;
}

Task<std::shared_ptr<QuorvexGameplayResult>> GameStateQuorvex::StartNewGame(int32_t chapterCached,
                                                                            std::vector<EquippedGearData> equippedGearData,
                                                                            CancellationToken token) {
    const int32_t index = _deps.playerStateSystem->GetCurrentSelectedChapter();
    // Read before the increment below, so the analytics carry the count from before this start.
    const int32_t attempts = _deps.playerStateSystem->GetCurrentChapterAttempts();
    _deps.playerStateSystem->TryIncrementChapterAttempts();
    _deps.gameAnalyticsSystem->UpdateSuperProperty("lifetime_net_chapter_tries",
                                                   std::to_string(_deps.playerStateSystem->GetLifetimeNetTries()));
    _deps.gameAnalyticsSystem->UpdateSuperProperty("chapter_try_count", std::to_string(attempts));

    auto player = std::make_shared<PlayerRelatedData>();
    player->hasTakenDamageThisRun = false;
    player->chestsCollectedThisRun = 0;
    player->healthPacksCollectedThisRun = 0;
    auto level = std::make_shared<LevelRelatedData>();
    level->chapterCached = chapterCached;
    level->isTrial = context().isTrial;
    level->currentTrialDifficulty = context().currentTrialDifficulty;
    level->currentChapter = context().currentChapter;
    if (context().isTrial && !_deps.trialsConfiguration.IsNull()) {
        // Three chapters in a row share one group through the integer division: chapters 0 to 2
        // give "1", 3 to 5 give "2". Chapter 7 with difficulty 1 gives 7 / 3 + 1 = 3 and so
        // "3-silver".
        const std::string key =
            std::to_string(context().currentChapter / 3 + 1) + "-" + TierWord(context().currentTrialDifficulty);
        const auto& modifiers = _deps.trialsConfiguration->mapTierModifiers;
        // A key without an entry leaves the raid modifiers at their defaults.
        if (modifiers.ContainsKey(key)) {
            const RaidModifierSettings& settings = modifiers.At(key);
            level->raidVignette = settings.vignette;
            level->raidDoubleBosses = settings.doubleBosses;
            level->raidTougherEnemies = settings.tougherEnemies;
            level->raidTripleEnemySpawning = settings.tripleEliteSpawning;
            level->raidDoubleEnemySpawning = settings.doubleEnemySpawning;
        }
    }
    auto powerups = std::make_shared<PowerupRelatedData>();
    auto start = std::make_shared<LevelStartAnalyticsData>();
    start->difficulty = "";
    start->isLiveChapter = _deps.playerStateSystem->IsLiveChapter();
    start->tryCount = attempts;
    start->chapterIndex = index;
    start->isTutorialLevel = _systems.gameplaySystem->IsTutorialPlaying();
    start->pityReason = LevelPityReason::None;
    start->completionReward = 0;

    // The level is started before its analytics data is saved, so the data is stored with the
    // level now running and ResumeGame can read it back from the gameplay system.
    auto result = _systems.gameplaySystem->PlayNewLevel(player, level, powerups, _systems.gameBackgroundSystem->GetLastBackgroundName(),
                                                        std::move(equippedGearData), token);
    _systems.gameplaySystem->SaveStartAnalyticsData(start);
    ReportLevelStart(*start);
    // The mediation kit is optional. Chapter index 7 is logged as "Level_7".
    if (_deps.adMediationKit) {
        nlohmann::ordered_json parameters = nlohmann::ordered_json::object();
        parameters["level_name"] = "Level_" + std::to_string(index);
        _deps.adMediationKit->LogEvent("level_start", std::move(parameters));
    }
    co_return result;
}

AnyMap GameStateQuorvex::LevelStartProperties(const LevelStartAnalyticsData& data) {
    AnyMap properties;
    properties["difficulty"] = data.difficulty;
    properties["is_live_chapter"] = data.isLiveChapter;
    properties["try_count"] = data.tryCount;
    properties["chapter_index"] = data.chapterIndex;
    properties["is_tutorial_level"] = data.isTutorialLevel;
    properties["completion_reward"] = data.completionReward;
    return properties;
}

void GameStateQuorvex::ReportLevelStart(const LevelStartAnalyticsData& data) {
    AnyMap properties = LevelStartProperties(data);
    // Added here and not in LevelStartProperties, so the resume event does not carry it.
    properties["is_trial"] = context().isTrial;
    _deps.gameAnalyticsSystem->Report("chapter start", properties);
}

Task<std::shared_ptr<QuorvexGameplayResult>> GameStateQuorvex::ResumeGame(std::vector<EquippedGearData> equippedGearData,
                                                                          CancellationToken token) {
    // Checked before the gameplay system is touched, so a failed resume starts no level.
    if (!context().existingState) throw platform::InvalidOperationException("There is no stored level to resume");
    auto result = _systems.gameplaySystem->PlayExistingLevel(*context().existingState, std::move(equippedGearData), token);
    AnyMap properties;
    // A level without start data is still reported, with only the time since the last action.
    if (auto start = _systems.gameplaySystem->GetLevelStartAnalyticsData()) properties = LevelStartProperties(*start);
    // Milliseconds since the Unix epoch, wrapped in the time point type that GetTimeFromLastMove
    // takes.
    const auto now = LevelState::TimePoint(std::chrono::milliseconds(platform::DateTime::UtcNow().ToUnixMilliseconds()));
    properties["time_from_last_action"] = context().existingState->GetTimeFromLastMove(now);
    _deps.gameAnalyticsSystem->Report("chapter resume", properties);
    co_return result;
}

// Has an effect only before the first tutorial is completed. A new level gets the welcome, the
// messages and wave 1. A level resumed at wave 1 skips those and only gets the locked wave label,
// and one resumed at wave 3 is left alone.
Task<> GameStateQuorvex::RunFirstMatchOpening(CancellationToken token) {
    if (ReadFtueFlags().first) co_return;
    auto current = _systems.gameplaySystem->GetCurrentLevelState();
    const bool isNewLevel = !current || context().runMode != RunMode::FromSavedGameState;
    if (isNewLevel) {
        if (_systems.tutorialSystem) co_await _systems.tutorialSystem->TryShowWelcomeScreen(token);
        co_await RunFtueMessagesAndStartFirstWave(token);
    } else if (current->levelRelatedData->currentWave > 1) {
        co_return;
    }
    SetWaveLabelText(1, QuorvexHudScreen::UnlimitedTotalWaves);
    if (auto* hud = Hud()) {
        // Locks the total after the label is set, so the display keeps the unlimited total during
        // the first match.
        hud->LockTotalWavesDisplay(QuorvexHudScreen::UnlimitedTotalWaves);
        co_await hud->SetWaveLabelsVisible(true, token);
    }
}

Task<> GameStateQuorvex::RunFtueMessagesAndStartFirstWave(CancellationToken token) {
    GameStateFtueMessageContext message{_systems.screenSystem, true};
    co_await _deps.gameManager->EnqueuePushState<GameStateFtueMessage>(std::move(message), token);
    co_await _systems.enemySystem->StartChapterWave(1, token);
}

Task<> GameStateQuorvex::RunOpeningPowerupChoice(CancellationToken token) {
    const int32_t bigSkill =
        _deps.getEvolveUnlockedBigSkill->Invoke(PlayerStateGetCurrentEvolveUnlockedBigSkillRequest{}).newEvolveUnlockedBigSkill;
    auto current = _systems.gameplaySystem->GetCurrentLevelState();
    // The choice is offered only with an unlocked big skill and a player still at tier 0, so a
    // resumed level past that tier does not offer it again.
    if (bigSkill <= 0 || !current || current->playerRelatedData->playerCurrentTier != 0) co_return;
    _systems.gameplaySystem->ForcePause();
    // The level has to resume whether the overlay ends normally, fails or is cancelled. The
    // exception is kept, the level resumed and the exception thrown on.
    std::exception_ptr failure;
    try {
        co_await PushPowerupSelection(false, false, token);
    } catch (...) {
        failure = std::current_exception();
    }
    _systems.gameplaySystem->ResumeLevel();
    if (failure) std::rethrow_exception(failure);
}

Task<> GameStateQuorvex::StartFirstWave(CancellationToken token) {
    const FtueFlags ftue = ReadFtueFlags();
    auto current = _systems.gameplaySystem->GetCurrentLevelState();
    const int32_t storedWave = current ? current->levelRelatedData->currentWave : 0;
    // A resumed level goes on at its stored wave; no level state, or a stored 0 or 1, gives wave
    // 1.
    const int32_t startWave = storedWave > 1 ? storedWave : 1;
    // A first match resumed past wave 2 is already where wave 3 mode applies, so the player's own
    // invincibility from ApplyFtueModes is taken back.
    if (!ftue.first && startWave > 2) {
        SetPlayerInvincible(false);
        SetWave3Mode(true);
    }
    // The same for wave 5 mode from wave 5 on. With neither tutorial completed and a stored wave
    // of 5, this block and the one above both apply.
    if (!ftue.second && startWave > 4) {
        SetPlayerInvincible(false);
        SetWave5Mode(true);
    }
    // The first match's opening has already started wave 1; starting it again would run a second
    // set of spawn loops over the same wave.
    const bool alreadyRunning = _systems.waveSystem->GetCurrentWave() == startWave && !_systems.waveSystem->IsWaveComplete();
    if (!alreadyRunning) co_await _systems.enemySystem->StartChapterWave(startWave, token);
    // RunFirstMatchOpening returns early for these later waves, so the label is set here with the
    // real wave numbers.
    if (!ftue.first && startWave > 1) {
        SetWaveLabelText(_systems.waveSystem->GetCurrentWave(), _systems.waveSystem->GetTotalWaves());
        if (auto* hud = Hud()) co_await hud->SetWaveLabelsVisible(true, token);
    }
    // Only a second match beginning at wave 1 gets this sequence; the wave is already running when
    // it pauses the level.
    if (ftue.first && !ftue.second && startWave == 1) co_await RunMatch2EntrySequence(token);
    _liveChapterAtLevelStart = _deps.playerStateSystem->GetCurrentLiveChapter();
}

// Lets the wave play for a second, pauses it for the message and then resumes.
Task<> GameStateQuorvex::RunMatch2EntrySequence(CancellationToken token) {
    co_await platform::Delay(1.0, token);
    _systems.gameplaySystem->PauseLevel();
    GameStateFtueMessageContext message{_systems.screenSystem, false};
    co_await _deps.gameManager->EnqueuePushState<GameStateFtueMessage>(std::move(message), token);
    // Not awaited, so play resumes on the next line while the welcome screen is still up.
    TaskExtensions::ForgetQuietly(TriggerKillAllEnemiesAnimationNonBlocking(token), "");
    _systems.gameplaySystem->ResumeLevel();
    if (auto* hud = Hud()) {
        // The lock is lifted before the label is written with the wave system's own total.
        hud->UnlockTotalWavesDisplay();
        SetWaveLabelText(_systems.waveSystem->GetCurrentWave(), _systems.waveSystem->GetTotalWaves());
    }
}

Task<> GameStateQuorvex::TriggerKillAllEnemiesAnimationNonBlocking(CancellationToken token) {
    auto* screen = _systems.screenSystem->CreateScreen<WelcomeToQuorvexScreen>();
    if (!screen) co_return;
    // Holds the screen by ObjectRef, because it may be destroyed during the awaits below while the
    // level goes on.
    platform::ObjectRef<WelcomeToQuorvexScreen> welcome(screen);
    co_await welcome->Show(token);
    co_await platform::Delay(2.0, token);
    // Without this check, a screen closed during the delay would be used after it is gone.
    if (welcome.IsNull()) co_return;
    co_await welcome->Hide(token);
}

}  // namespace quorvex
