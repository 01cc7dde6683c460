/*
 * Takes a level from an uncreated scope to a running wave, for new, chained, resumed and debug
 * runs. Run awaits the steps in a fixed order: scope, loading, tutorial modes, entry screens,
 * start or resume, opening choice, first wave. The steps share QuorvexLevelRun: the scope step
 * fills the systems that later steps use without checking, and the start step stores the game
 * result. Run mode, trial flag and the three tutorial flags decide which branch a step takes. An
 * exception from an awaited step leaves Run there, so the later steps do not happen.
 */
#include "Level/State/QuorvexLevelEntry.h"

#include <algorithm>
#include <chrono>
#include <optional>

#include "platform/Exceptions.h"
#include "platform/compat/DateTime.h"
#include "platform/tasks/Waits.h"
#include "platform/tasks/WhenAll.h"
#include "platform/tasks/WithCancellation.h"

#include "Constants/ForgetContexts.h"
#include "Contracts/IGameSceneSystem.h"
#include "Data/Level/LevelRelatedData.h"
#include "Data/Level/PlayerRelatedData.h"
#include "Data/Powerups/PowerupRelatedData.h"
#include "Game/AudioService/IAudioSystem.h"
#include "Game/GameAnalyticsSystem/Funnel/GameAnalyticsExtension.h"
#include "Game/GameAnalyticsSystem/IGameAnalyticsSystem.h"
#include "Game/GearSystems/IGearAssetsSystem.h"
#include "Game/PlayerState/IPlayerStateSystem.h"
#include "Game/TimeSystem/TimeWatcher.h"
#include "Level/Enemies/IEnemyIntroSystem.h"
#include "Level/Enemies/IEnemySystem.h"
#include "Level/Enemies/IWaveSystem.h"
#include "Level/Interfaces/IPlayerCollectingSystem.h"
#include "Level/Interfaces/IPlayerPowerupSystem.h"
#include "Level/Interfaces/IPlayerStatsSystem.h"
#include "Level/Interfaces/IPlayerSystem.h"
#include "Level/Interfaces/IQuorvexTutorialSystem.h"
#include "Level/Run/Gameplay/QuorvexGameplaySystem.h"
#include "Level/Run/Rewards/ScoreConfiguration.h"
#include "Level/Run/Tutorial/WelcomeToQuorvexScreen.h"
#include "Level/Screens/Hud/QuorvexHudScreen.h"
#include "Level/Screens/States/GameStateFtueMessage.h"
#include "Level/Weapons/WeaponSystemConfiguration.h"
#include "Profiling/ITimingSample.h"
#include "Profiling/ITimingService.h"
#include "SellX/Badges/IBadgeSystem.h"
#include "SellX/SellXSystem/ISellXSystem.h"
#include "Shared/Templates/MapBorderReferencesProvider.h"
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
    // A null sample is accepted; the destructor then does nothing.
    explicit SampleScope(std::shared_ptr<ITimingSample> sample) : _sample(std::move(sample)) {}
    ~SampleScope() {
        if (_sample) _sample->Dispose();
    }
    // Copying is disabled because two scopes over one sample would dispose it twice.
    SampleScope(const SampleScope&) = delete;
    SampleScope& operator=(const SampleScope&) = delete;

private:
    std::shared_ptr<ITimingSample> _sample;
};

// The service answers several requests; this names the one asked.
template <typename Req, typename Resp>
Resp Ask(platform::IRequestHandler<Req, Resp>& handler, const Req& request) {
    // Callers name both types explicitly, so the service converts to that one handler base and {}
    // can stand for an empty request.
    return handler.Invoke(request);
}

// Gives the second half of the key that ApplyRaidModifiers looks up, so these words must match the
// configuration's keys. Every value from 2 upwards becomes "gold".
const char* TierWord(uint8_t difficulty) {
    switch (difficulty) {
        case 0: return "wood";
        case 1: return "silver";
        default: return "gold";
    }
}

}  // namespace

QuorvexLevelEntry::QuorvexLevelEntry(Dependencies dependencies, std::shared_ptr<QuorvexLevelRun> run,
                                     std::shared_ptr<QuorvexLevelControls> controls, GameStateQuorvexContext context,
                                     Listeners listeners)
    : _deps(std::move(dependencies)), _run(std::move(run)), _controls(std::move(controls)),
      _context(std::move(context)), _listeners(std::move(listeners)) {}

// Run calls this once, before BeginEntry can select a trial's chapter, and reuses the string for
// the start or resume sample. Both samples therefore carry the chapter that was selected on
// arrival.
std::string QuorvexLevelEntry::TraceName() const {
    const std::string chapter = std::to_string(_deps.playerStateSystem->GetCurrentSelectedChapter());
    switch (_context.runMode) {
        case RunMode::FromSavedGameState: return "Resume: Level " + chapter;
        case RunMode::FromLevelList: return "Start: Level " + chapter;
        case RunMode::FromChainedTutorialLevel: return "Chained: Level " + chapter;
        case RunMode::Debug: return "Debug: Level " + chapter;
    }
    // Reached by a mode value without a case above; the trace name is then empty.
    return {};
}

// Without a HUD this returns before the localized text is requested, so callers need no check of
// their own.
void QuorvexLevelEntry::SetWaveLabelText(int32_t wave, int32_t totalWaves) {
    auto* hud = _controls->Hud();
    if (!hud) return;
    const std::string label = _deps.localizedString->Invoke(LocalizedStringRequest("QUORVEX_WAVES.TEXT")).localizedText;
    hud->SetWaveText(label, wave, totalWaves);
}

Task<> QuorvexLevelEntry::Run(CancellationToken token) {
    // Keeps the entry alive while the coroutine is suspended; the steps after each await still use
    // its members. The entry must itself be owned by a shared_ptr, or shared_from_this throws.
    auto self = shared_from_this();
    // Stored before BeginEntry, which passes this token from the run to the popup processing.
    _run->stateToken = token;
    const std::string traceName = TraceName();
    // An optional lets the sample end at the reset below, before the start sample opens; if an
    // earlier step throws, its destructor ends it instead.
    std::optional<SampleScope> initSample(std::in_place,
                                          _deps.timingService->Trace("GameStateQuorvex", "Init " + traceName));

    BeginEntry();
    CreateLevelScope();
    co_await LoadLevel(token);
    co_await ApplyFtueModes(token);
    WatchPlayerHealth();
    InjectMapBorders();
    co_await RunEntrySequence(token);

    _deps.audioSystem->PlayMusicTrack(QuorvexLevelNames::MusicTrack);
    initSample.reset();
    TimeWatcher::Instance()->StopAllTimers(TimeWatcher::TIMER_QUORVEX);
    TimeWatcher::Instance()->LogContainerTime(true);
    co_await StartOrResumeGame(traceName, token);
    co_await RunFirstMatchOpening(token);

    // Lifetime events reach the listener only from here on, after the game result is stored and
    // the first-match opening has ended. The subscription is kept in the run so that it outlasts
    // this coroutine.
    _run->onPausedDisposable = _deps.appLifetimeSubscriber->Subscribe(_listeners.onAppLifetimeEvent);
    _listeners.checkInitialHealth();

    co_await RunOpeningPowerupChoice(token);
    co_await StartFirstWave(token);
}

void QuorvexLevelEntry::BeginEntry() {
    // Not awaited: the entry continues while the popup transitions are processed.
    TaskExtensions::ForgetQuietly(
        _deps.sellXSystem->ProcessTransitions(PopupPlacement::None, {}, nullptr, _run->stateToken),
        ForgetContexts::GameStateQuorvex1);
    _deps.badgeSystem->HideAllImmediate();
    _run->clickSubscription = _deps.buttonClickedSubscriber->Subscribe(_listeners.onButtonClicked);

    // Has to be read before a trial overwrites the selected chapter. With chapter 4 selected and a
    // trial of chapter 7, chapterCached stays 4 while the selection becomes 7, and StartNewGame
    // uses both values.
    _run->chapterCached = _deps.playerStateSystem->GetCurrentSelectedChapter();
    if (_context.isTrial) {
        _deps.playerStateSystem->SetCurrentSelectedChapter(_context.currentChapter);
    } else {
        // The set is emptied first so that ids from an earlier run do not mix with the stored
        // ones. A trial skips this and leaves the set as it was.
        _run->triggeredSecrets.clear();
        for (int32_t id : _controls->StoredSecrets()) _run->triggeredSecrets.insert(id);
    }
}

void QuorvexLevelEntry::CreateLevelScope() {
    CreateScopeRequest create;
    create.parentScope = _deps.currentScope;
    create.childName = QuorvexLevelNames::ScopeName;
    _run->levelScope = _deps.createScope->Invoke(create).childScope;
    ResolveLevelSystems();
}

void QuorvexLevelEntry::ResolveLevelSystems() {
    // Checked before the first Resolve, because the following steps dereference the resolved
    // systems without testing them.
    if (_run->levelScope.IsNull() || !_run->levelScope->container())
        throw platform::InvalidOperationException("The level scope \"QuorvexScope\" could not be created");
    auto& scope = *_run->levelScope->container();
    QuorvexLevelSystems& systems = _run->systems;
    systems.screenSystem = scope.Resolve<IScreenSystem>();
    systems.gameplaySystem = scope.Resolve<QuorvexGameplaySystem>();
    systems.playerCollectingSystem = scope.Resolve<IPlayerCollectingSystem>();
    systems.playerPowerupSystem = scope.Resolve<IPlayerPowerupSystem>();
    systems.gameBackgroundSystem = scope.Resolve<IGameBackgroundSystem>();
    systems.waveSystem = scope.Resolve<IWaveSystem>();
    systems.enemySystem = scope.Resolve<IEnemySystem>();
    systems.playerSystem = scope.Resolve<IPlayerSystem>();
    systems.enemyIntroSystem = scope.Resolve<IEnemyIntroSystem>();
    // The one optional system here; RunFirstMatchOpening tests it before showing the welcome
    // screen. The player stats system is resolved later, by WatchPlayerHealth.
    systems.tutorialSystem = scope.TryResolve<IQuorvexTutorialSystem>();
}

Task<> QuorvexLevelEntry::LoadLevel(CancellationToken token) {
    const RunMode mode = _context.runMode;
    // A new start from the level list and a debug run load no background here; they put a
    // completed task in the list so that the wait below has the same shape for every mode.
    const bool loadBackground = mode == RunMode::FromSavedGameState || mode == RunMode::FromChainedTutorialLevel;
    std::vector<Task<>> loads;
    loads.push_back(_deps.audioSystem->LoadSoundbank(QuorvexLevelNames::SoundbankName, token));
    loads.push_back(_run->systems.enemySystem->LoadEnemies(token));
    loads.push_back(loadBackground ? _run->systems.gameBackgroundSystem->LoadAndInstantiateBackgroundIfNeeded(
                                         _deps.playerStateSystem->GetCurrentSelectedChapter(), token)
                                   : Task<>::Completed());
    // Soundbank, enemies and background are waited for together. Showing the background and
    // initializing gameplay come after it, so neither starts on partly loaded content.
    co_await platform::WhenAll(std::move(loads));

    _deps.gameSceneSystem->InstantiateBackgroundController(token);
    _run->systems.gameBackgroundSystem->ShowBackground();
    _run->systems.gameplaySystem->Initialize();
}

Task<> QuorvexLevelEntry::ApplyFtueModes(CancellationToken token) {
    // The flags are read afresh in each step that needs them rather than passed along, so a step
    // sees progress recorded during an earlier await.
    const FtueFlags ftue = _controls->ReadFtueFlags();
    if (ftue.first) {
        co_await _deps.transitionScreen
            ->Invoke(TransitionScreenRequest{TransitionAction::Hide, TransitionType::FtueFade})
            .transitionTask;
    }
    // One unset flag is enough for invincibility. The two wave modes exclude each other: with no
    // flag set, wave 3 mode is on and wave 5 mode off; with only the first set, it is the reverse;
    // with the first and second set, both are off and the player is still invincible until the
    // third is set.
    _controls->SetPlayerInvincible(!ftue.first || !ftue.second || !ftue.third);
    _controls->SetWave3Mode(!ftue.first);
    _controls->SetWave5Mode(ftue.first && !ftue.second);
    _run->systems.gameplaySystem->SetHudInitiallyVisible(ftue.first);
    // Past the first match the HUD is left as set above. During the first match its content is
    // hidden and just the wave labels and the joystick are switched on.
    if (ftue.first) co_return;
    if (auto* hud = _controls->Hud()) {
        hud->SetHudContentVisible(false);
        co_await hud->SetWaveLabelsVisible(true, token);
        if (auto joystick = hud->GetJoystick()) joystick->SetActive(true);
    }
}

// Runs after LoadLevel has initialized the gameplay system. The subscription is stored in the run,
// since a local handle would go out of scope with this call.
void QuorvexLevelEntry::WatchPlayerHealth() {
    _run->systems.playerStatsSystem = _run->levelScope->container()->Resolve<IPlayerStatsSystem>();
    _run->healthSubscription = _run->systems.playerStatsSystem->SubscribeOnPlayerHealthChanged(_listeners.onPlayerHealthChanged);
}

// Without a background node or a border provider the enemy system is left untouched and the entry
// goes on. When both exist, the references are injected before the boundaries are set from them.
void QuorvexLevelEntry::InjectMapBorders() {
    auto* node = _deps.gameSceneSystem->GetQuorvexBackgroundNode();
    if (!node) return;
    if (auto* provider = node->gameObject()->FindInChildren<MapBorderReferencesProvider>(true)) {
        _run->systems.enemySystem->InjectMapReferences(platform::ObjectRef<MapBorderReferencesProvider>(provider));
        _run->systems.enemySystem->SetLevelBoundaries();
    }
}

// Chooses how the level is uncovered. A saved game that did not come from Quorvex just fades the
// loading screen; a chained tutorial level, or any run that came from Quorvex, first goes through
// terms, consent and cutscene; the remaining runs hide a transition screen instead. A saved game
// with cameFromQuorvex set therefore takes the second path, not the first.
Task<> QuorvexLevelEntry::RunEntrySequence(CancellationToken token) {
    const RunMode mode = _context.runMode;
    if (mode == RunMode::FromSavedGameState && !_context.cameFromQuorvex) {
        co_await FadeOut(token);
        co_return;
    }
    if (mode == RunMode::FromChainedTutorialLevel || _context.cameFromQuorvex) {
        // The order matters: terms come before ad consent, consent before the cutscene, and the
        // fade follows when all have ended. Terms and cutscene are skipped once their stored
        // status is true.
        if (!_deps.playerStateSystem->GetTermsAndPrivacyStatus())
            co_await PushOverlay(_deps.termsAndPrivacy, "terms and privacy", token);
        co_await TryWaitForUmpConsent(token);
        if (!_deps.playerStateSystem->GetIntroCutsceneStatus())
            co_await PushOverlay(_deps.introCutscene, "intro cutscene", token);
        co_await FadeOut(token);
        co_return;
    }
    const FtueFlags ftue = _controls->ReadFtueFlags();
    // With all three tutorial flags set the hide is not awaited, so the game starts while the
    // screen is still going away. Otherwise the entry waits until the fade has finished.
    if (ftue.first && ftue.second && ftue.third) {
        TaskExtensions::Forget(
            _deps.transitionScreen->Invoke(TransitionScreenRequest{TransitionAction::Hide, TransitionType::BlackScreen})
                .transitionTask,
            ForgetContexts::GameStateQuorvex3);
    } else {
        co_await _deps.transitionScreen
            ->Invoke(TransitionScreenRequest{TransitionAction::Hide, TransitionType::FtueFade})
            .transitionTask;
    }
}

Task<> QuorvexLevelEntry::FadeOut(CancellationToken token) {
    LoadingScreenRequest fade;
    fade.action = LoadingScreenRequest::ScreenAction::FadeOut;
    fade.backgroundMode = LoadingScreenRequest::BackgroundMode::UseExisting;
    fade.cancellationToken = token;
    // Waiting on ScreenTask holds back the music and the start of the game until the fade is over.
    co_await _deps.loadingScreen->Invoke(fade).ScreenTask;
}

Task<> QuorvexLevelEntry::PushOverlay(const std::function<Task<>(CancellationToken)>& push, const char* what,
                                      CancellationToken token) {
    // An empty callback is turned into an error that names the overlay, such as "The level cannot
    // show the intro cutscene overlay", rather than the bare bad_function_call that calling it
    // would raise.
    if (!push) throw platform::InvalidOperationException(std::string("The level cannot show the ") + what + " overlay");
    co_await push(token);
}

Task<> QuorvexLevelEntry::StartOrResumeGame(const std::string& traceName, CancellationToken token) {
    std::vector<EquippedGearData> gear = co_await GetEquippedGearData(token);
    // From live chapter 1 on, the tutorial weapon is taken away. The gear list has already been
    // built, so a tutorial weapon that was still equipped stays in the list for this run.
    if (_deps.playerStateSystem->GetCurrentLiveChapter() > 0) RemoveTutorialWeapon();

    if (_context.runMode != RunMode::FromSavedGameState) {
        // Lives in this branch only, so the sample covers the start itself and ends before the
        // first-match opening.
        SampleScope sample(_deps.timingService->Trace("GameStateQuorvex", "Start " + traceName));
        _run->gameResult = co_await StartNewGame(_run->chapterCached, std::move(gear), token);
    } else {
        _deps.gameAnalyticsSystem->ResendIdentify(false);
        SampleScope sample(_deps.timingService->Trace("GameStateQuorvex", "Resume " + traceName));
        _run->gameResult = co_await ResumeGame(std::move(gear), token);
    }
}

// Clears the weapon from the player state and from the owned assets, then refreshes the
// dictionaries last so that they are updated after the removal. The id is the same literal that
// GetEquippedGearData compares with gearAssetId.
void QuorvexLevelEntry::RemoveTutorialWeapon() {
    _deps.playerStateSystem->RemoveBananaGunData("bananagun");
    _deps.gearAssetsSystem->RemoveGearFromOwnedGearAssets("bananagun");
    _deps.gearAssetsSystem->UpdateGearDictionaries();
}

// Returns at once, without reporting anything, if consent was already collected or is not
// required. Otherwise the level waits until the consent flow ends.
Task<> QuorvexLevelEntry::TryWaitForUmpConsent(CancellationToken token) {
    auto& consent = *_deps.adConsentSystemRequests;
    if (Ask<HasCollectedAdConsentRequest, HasCollectedAdConsentResponse>(consent, {}).hasCollectedAdConsent) co_return;
    if (!Ask<IsAdConsentRequiredRequest, IsAdConsentRequiredResponse>(consent, {}).isAdConsentRequired) co_return;
    // The callback hears errors only; the flow's task ends it whatever its outcome, a form dismissed
    // without a decision included.
    auto failed = std::make_shared<bool>(false);
    GatherAdConsentRequest gather;
    // The flag is shared and captured by value, so a callback that fires after this coroutine has
    // been cancelled still writes to valid memory.
    gather.onComplete = [failed](const std::string& error) {
        GameLogger::LogError("UMP : Failed to gather consent. Error is " + error);
        *failed = true;
    };
    auto flow = Ask<GatherAdConsentRequest, GatherAdConsentResponse>(consent, gather).consentTask;
    // The request carries no token, so this wrapper is what lets a cancelled level stop waiting
    // for the form.
    co_await platform::WithCancellation(std::move(flow), token);
    if (Ask<CanRequestConsentedAdsRequest, CanRequestConsentedAdsResponse>(consent, {}).canRequestConsentedAds)
        GameLogger::LogInformation("UMP : The user is able to request ads.");
    if (!*failed && !Ask<HasCollectedAdConsentRequest, HasCollectedAdConsentResponse>(consent, {}).hasCollectedAdConsent)
        GameLogger::LogInformation("UMP : The consent flow ended without a decision; the level starts anyway.");
    // Success here means that no error was heard: a form dismissed without a decision is also
    // reported as "ump_success".
    _deps.gameAnalyticsSystem->Report(*failed ? "ump_error" : "ump_success", {});
}

Task<std::vector<EquippedGearData>> QuorvexLevelEntry::GetEquippedGearData(CancellationToken token) {
    std::vector<EquippedGearData> result;
    // Walks the gear types by their numeric values, so Headwear through Weapon must stay
    // contiguous; a type outside that range is not collected. The result keeps this order.
    for (int32_t index = static_cast<int32_t>(GearType::Headwear); index <= static_cast<int32_t>(GearType::Weapon); ++index) {
        const auto type = static_cast<GearType>(index);
        std::string id = _deps.getEquippedGearId->Invoke(PlayerStateGetEquippedGearIdRequest{type}).gearId;
        if (id == "none") {
            // An empty slot other than the weapon yields a "none" entry without sprites. The
            // weapon slot is never passed on empty: a random piece is chosen and saved as
            // equipped, so the next run finds it.
            if (type != GearType::Weapon) {
                result.push_back(EquippedGearData{type, "none", std::nullopt, false});
                continue;
            }
            id = _deps.getRandomGear->Invoke(PlayerStateGetRandomGearRequest{}).gearData.id;
            _deps.updateEquippedGear->Invoke(PlayerStateUpdateEquippedGearRequest{GearType::Weapon, id});
        }
        if (type == GearType::Weapon) {
            // The equipped id and the asset id are separate fields, so the owned gear has to be
            // searched to learn whether this is the tutorial weapon. Its sprite comes from the
            // weapon configuration, and the asset load below is skipped.
            const auto owned = _deps.playerStateSystem->GetGearData();
            auto found = std::find_if(owned.begin(), owned.end(), [&](const PlayerStateGearData& gear) { return gear.id == id; });
            if (found != owned.end() && found->gearAssetId == "bananagun") {
                std::vector<platform::ObjectRef<platform::Sprite>> sprites;
                if (!_deps.weaponSystemConfiguration.IsNull())
                    sprites.push_back(_deps.weaponSystemConfiguration->bananaGunSprite);
                result.push_back(EquippedGearData{type, id, std::move(sprites), false});
                continue;
            }
        }
        // Awaited inside the loop, so the assets load one after another and not in parallel.
        auto loaded = co_await _deps.gearAssetsSystem->LoadGearAsset(id, GearItemHelper::FromEnumToStringGearType(type),
                                                                     true, token);
        result.push_back(EquippedGearData{type, id, std::move(loaded.sprites), loaded.isHairDisabled});
    }
    co_return result;
}

Task<std::shared_ptr<QuorvexGameplayResult>> QuorvexLevelEntry::StartNewGame(int32_t chapterCached,
                                                                             std::vector<EquippedGearData> equippedGearData,
                                                                             CancellationToken token) {
    const int32_t index = _deps.playerStateSystem->GetCurrentSelectedChapter();
    // Read before the increment, so the analytics count earlier attempts: with 2 stored, tryCount
    // and chapter_try_count are both 2. The lifetime figure is read after the increment.
    const int32_t attempts = _deps.playerStateSystem->GetCurrentChapterAttempts();
    _deps.playerStateSystem->TryIncrementChapterAttempts();
    _deps.gameAnalyticsSystem->UpdateSuperProperty("lifetime_net_chapter_tries",
                                                   std::to_string(_deps.playerStateSystem->GetLifetimeNetTries()));
    _deps.gameAnalyticsSystem->UpdateSuperProperty("chapter_try_count", std::to_string(attempts));

    auto player = std::make_shared<PlayerRelatedData>();
    player->hasTakenDamageThisRun = false;
    player->chestsCollectedThisRun = 0;
    player->healthPacksCollectedThisRun = 0;
    auto level = NewLevelData(chapterCached);
    auto powerups = std::make_shared<PowerupRelatedData>();
    auto start = std::make_shared<LevelStartAnalyticsData>();
    start->difficulty = "";
    start->isLiveChapter = _deps.playerStateSystem->IsLiveChapter();
    start->tryCount = attempts;
    start->chapterIndex = index;
    start->isTutorialLevel = _run->systems.gameplaySystem->IsTutorialPlaying();
    start->pityReason = LevelPityReason::None;
    start->completionReward = 0;

    // The gear list is moved into this call and must not be read afterwards. The start data is
    // saved and reported only after the call returns, so an exception from it leaves no start
    // event behind.
    auto result = _run->systems.gameplaySystem->PlayNewLevel(
        player, level, powerups, _run->systems.gameBackgroundSystem->GetLastBackgroundName(), std::move(equippedGearData), token);
    _run->systems.gameplaySystem->SaveStartAnalyticsData(start);
    ReportLevelStart(*start);
    LogLevelStartToMediation(index);
    co_return result;
}

std::shared_ptr<LevelRelatedData> QuorvexLevelEntry::NewLevelData(int32_t chapterCached) const {
    auto level = std::make_shared<LevelRelatedData>();
    // This is the chapter selected before the entry began, whereas currentChapter below comes from
    // the context; in a trial the two can differ.
    level->chapterCached = chapterCached;
    level->isTrial = _context.isTrial;
    level->currentTrialDifficulty = _context.currentTrialDifficulty;
    level->currentChapter = _context.currentChapter;
    if (_context.isTrial && !_deps.trialsConfiguration.IsNull()) ApplyRaidModifiers(*level);
    return level;
}

void QuorvexLevelEntry::ApplyRaidModifiers(LevelRelatedData& level) const {
    // Three consecutive chapters share a map number through integer division: chapters 0 to 2 give
    // 1, 3 to 5 give 2. Chapter 7 at difficulty 1 gives 7 / 3 + 1 = 3 and the key "3-silver".
    const std::string key = std::to_string(_context.currentChapter / 3 + 1) + "-" + TierWord(_context.currentTrialDifficulty);
    const auto& modifiers = _deps.trialsConfiguration->mapTierModifiers;
    // A chapter and tier without an entry keep the default raid values of the level data.
    if (!modifiers.ContainsKey(key)) return;
    const RaidModifierSettings& settings = modifiers.At(key);
    level.raidVignette = settings.vignette;
    level.raidDoubleBosses = settings.doubleBosses;
    level.raidTougherEnemies = settings.tougherEnemies;
    level.raidTripleEnemySpawning = settings.tripleEliteSpawning;
    level.raidDoubleEnemySpawning = settings.doubleEnemySpawning;
}

void QuorvexLevelEntry::LogLevelStartToMediation(int32_t chapterIndex) {
    // The mediation kit is optional, and the level starts the same without it. For chapter 4 the
    // event carries the level_name "Level_4".
    if (!_deps.adMediationKit) return;
    nlohmann::ordered_json parameters = nlohmann::ordered_json::object();
    parameters["level_name"] = "Level_" + std::to_string(chapterIndex);
    _deps.adMediationKit->LogEvent("level_start", std::move(parameters));
}

void QuorvexLevelEntry::ReportLevelStart(const LevelStartAnalyticsData& data) {
    GameAnalyticsExtension::ReportLevelStart(*_deps.gameAnalyticsSystem, &data, _context.isTrial);
}

Task<std::shared_ptr<QuorvexGameplayResult>> QuorvexLevelEntry::ResumeGame(std::vector<EquippedGearData> equippedGearData,
                                                                           CancellationToken token) {
    // Guards both uses of the stored state below, the resume itself and the time since the last
    // move.
    if (!_context.existingState) throw platform::InvalidOperationException("There is no stored level to resume");
    auto result = _run->systems.gameplaySystem->PlayExistingLevel(*_context.existingState, std::move(equippedGearData), token);
    // The platform clock is converted through Unix milliseconds into LevelState's own time point
    // type, which GetTimeFromLastMove takes.
    const auto now = LevelState::TimePoint(std::chrono::milliseconds(platform::DateTime::UtcNow().ToUnixMilliseconds()));
    const auto start = _run->systems.gameplaySystem->GetLevelStartAnalyticsData();
    GameAnalyticsExtension::ReportLevelResume(*_deps.gameAnalyticsSystem, start.get(),
                                              static_cast<float>(_context.existingState->GetTimeFromLastMove(now)));
    co_return result;
}

// Gives 0 when there is no current level state, so callers test for a value above 1 to detect real
// progress.
int32_t QuorvexLevelEntry::StoredWave() const {
    auto current = _run->systems.gameplaySystem->GetCurrentLevelState();
    return current ? current->levelRelatedData->currentWave : 0;
}

// Does nothing once the first flag is set. A new level shows the messages and starts wave 1; a
// resumed one at wave 0 or 1 just gets its label restored; one stored at wave 2 or later returns
// here and gets its label in StartFirstWave.
Task<> QuorvexLevelEntry::RunFirstMatchOpening(CancellationToken token) {
    if (_controls->ReadFtueFlags().first) co_return;
    const bool isNewLevel = !_run->systems.gameplaySystem->GetCurrentLevelState() || _context.runMode != RunMode::FromSavedGameState;
    if (isNewLevel) {
        if (_run->systems.tutorialSystem) co_await _run->systems.tutorialSystem->TryShowWelcomeScreen(token);
        co_await RunFtueMessagesAndStartFirstWave(token);
    } else if (StoredWave() > 1) {
        co_return;
    }
    SetWaveLabelText(1, QuorvexHudScreen::UnlimitedTotalWaves);
    if (auto* hud = _controls->Hud()) {
        // The total is locked at the unlimited value for the first match; RunMatch2EntrySequence
        // is where the lock is released.
        hud->LockTotalWavesDisplay(QuorvexHudScreen::UnlimitedTotalWaves);
        co_await hud->SetWaveLabelsVisible(true, token);
    }
}

Task<> QuorvexLevelEntry::RunFtueMessagesAndStartFirstWave(CancellationToken token) {
    GameStateFtueMessageContext message{_run->systems.screenSystem, true};
    co_await _deps.gameManager->EnqueuePushState<GameStateFtueMessage>(std::move(message), token);
    // Wave 1 is requested only after the message push has been awaited. StartFirstWave later
    // detects this wave and does not start it again.
    co_await _run->systems.enemySystem->StartChapterWave(1, token);
}

Task<> QuorvexLevelEntry::RunOpeningPowerupChoice(CancellationToken token) {
    const int32_t bigSkill =
        _deps.getEvolveUnlockedBigSkill->Invoke(PlayerStateGetCurrentEvolveUnlockedBigSkillRequest{})
            .newEvolveUnlockedBigSkill;
    auto current = _run->systems.gameplaySystem->GetCurrentLevelState();
    // The choice is offered only when a big skill is unlocked and the player is still at tier 0,
    // so a resumed level that has passed that tier is not offered it again.
    if (bigSkill <= 0 || !current || current->playerRelatedData->playerCurrentTier != 0) co_return;
    _run->systems.gameplaySystem->ForcePause();
    // The exception is held so that ResumeLevel runs whether the choice ends normally, fails or is
    // cancelled by a throw; otherwise the level would stay paused. It is rethrown afterwards, so
    // Run still stops.
    std::exception_ptr failure;
    try {
        co_await _controls->PushPowerupSelection(false, false, token);
    } catch (...) {
        failure = std::current_exception();
    }
    _run->systems.gameplaySystem->ResumeLevel();
    if (failure) std::rethrow_exception(failure);
}

Task<> QuorvexLevelEntry::StartFirstWave(CancellationToken token) {
    const FtueFlags ftue = _controls->ReadFtueFlags();
    const int32_t storedWave = StoredWave();
    // A stored wave of 0 or 1 both start at 1; a stored 5 starts at 5.
    const int32_t startWave = storedWave > 1 ? storedWave : 1;
    // A level resumed past a tutorial's turning point gets the state it would have there, with
    // invincibility off and the mode on. With no flag set and start wave 5, both blocks apply; at
    // start wave 3 just this one does.
    if (!ftue.first && startWave > 2) {
        _controls->SetPlayerInvincible(false);
        _controls->SetWave3Mode(true);
    }
    if (!ftue.second && startWave > 4) {
        _controls->SetPlayerInvincible(false);
        _controls->SetWave5Mode(true);
    }
    // The first match's opening has already started wave 1; starting it again would run a second
    // set of spawn loops over the same wave.
    auto& waves = *_run->systems.waveSystem;
    // Both conditions are needed: the same wave number alone would also match a wave that has
    // already been completed.
    const bool alreadyRunning = waves.GetCurrentWave() == startWave && !waves.IsWaveComplete();
    if (!alreadyRunning) co_await _run->systems.enemySystem->StartChapterWave(startWave, token);
    // Covers the resumed first match that RunFirstMatchOpening left without a label, now that the
    // wave system can supply the real counts.
    if (!ftue.first && startWave > 1) {
        SetWaveLabelText(waves.GetCurrentWave(), waves.GetTotalWaves());
        if (auto* hud = _controls->Hud()) co_await hud->SetWaveLabelsVisible(true, token);
    }
    if (ftue.first && !ftue.second && startWave == 1) co_await RunMatch2EntrySequence(token);
    // Recorded last, so it holds the live chapter as it stands once the whole entry has finished.
    _run->liveChapterAtLevelStart = _deps.playerStateSystem->GetCurrentLiveChapter();
}

// Lets the wave run for one second, pauses it for the message, then resumes and replaces the
// locked total with the real wave counts.
Task<> QuorvexLevelEntry::RunMatch2EntrySequence(CancellationToken token) {
    co_await platform::Delay(1.0, token);
    _run->systems.gameplaySystem->PauseLevel();
    GameStateFtueMessageContext message{_run->systems.screenSystem, false};
    co_await _deps.gameManager->EnqueuePushState<GameStateFtueMessage>(std::move(message), token);
    // Not awaited, since showing, the two-second wait and hiding would otherwise delay the resume
    // on the next line.
    TaskExtensions::ForgetQuietly(TriggerKillAllEnemiesAnimationNonBlocking(token), "");
    _run->systems.gameplaySystem->ResumeLevel();
    if (auto* hud = _controls->Hud()) {
        hud->UnlockTotalWavesDisplay();
        SetWaveLabelText(_run->systems.waveSystem->GetCurrentWave(), _run->systems.waveSystem->GetTotalWaves());
    }
}

Task<> QuorvexLevelEntry::TriggerKillAllEnemiesAnimationNonBlocking(CancellationToken token) {
    auto* screen = _run->systems.screenSystem->CreateScreen<WelcomeToQuorvexScreen>();
    if (!screen) co_return;
    // The screen can be destroyed during the waits below, so it is held by a reference that can be
    // tested for null instead of by the raw pointer.
    platform::ObjectRef<WelcomeToQuorvexScreen> welcome(screen);
    co_await welcome->Show(token);
    co_await platform::Delay(2.0, token);
    if (welcome.IsNull()) co_return;
    co_await welcome->Hide(token);
}

}  // namespace quorvex
