/*
 * Builds the surroundings in which a level-completion flow can run inside one test and be
 * inspected afterwards. CompletionFixture joins a real player state, its chapter requests, the
 * gameplay, wave and reward systems and the resource dispenser with fakes that write down what the
 * flow reports, shows and pays. A test edits the player, then calls StartLevel, MakeCompletion and
 * Finish, and reads the recorders. StartLevel has to come before Finish, which passes on the level
 * pointer that StartLevel sets. The flow gets the same shared objects that the test holds, so a
 * change such as enemies->gameWon reaches it.
 */
#pragma once

#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/compat/Clock.h"
#include "platform/compat/FakeClock.h"
#include "platform/tasks/Tasks.h"

#include "../../Game/PlayerState/PlayerStateHarness.h"
#include "../Powerups/InventoryPowerupFake.h"
#include "../Run/Gameplay/GameplayFakes.h"
#include "Game/PlayerState/Handlers/PlayerStateChapterHandlers.h"
#include "Level/Enemies/WaveSystem.h"
#include "Level/Run/GameplayFreezeService.h"
#include "Level/Run/TimerSystem.h"
#include "Level/State/QuorvexLevelCompletion.h"
#include "Resource/SimpleResourceGroup.h"
#include "Resource/SimpleResourceItem.h"
#include "Rewards/ResourceDispenser/ResourceDispenserSystem.h"
#include "Utils/EngineSingletonRandomSource.h"
#include "Utils/Logging/GameLoggerCapture.h"
#include "support/CountingHandle.h"
#include "support/FakeDataSource.h"
#include "support/FakeHandlers.h"
#include "support/ResourceSystems.h"

namespace quorvex::completionfixtures {

// Every event, user property and super property, in order: "NAME", "user KEY=VALUE", "super KEY=VALUE".
class RecordingAnalytics final : public IGameAnalyticsSystem {
public:
    // Feeds two lists: lines keeps the name in sequence with the property updates, while reports
    // keeps the properties for Reported. Attributions go to a list of their own, so a check of
    // lines says nothing about them.
    void Report(const std::string& eventName, const AnyMap& properties) override {
        lines.push_back(eventName);
        reports.emplace_back(eventName, properties);
    }
    void ReportAttribution(const std::string& eventName, const AnyMap&) override { attributions.push_back(eventName); }
    // The any must hold exactly a std::string; a number or a const char* makes any_cast throw
    // std::bad_any_cast. An index therefore has to arrive as text, as in "user live_map_index=2".
    void UpdateUserProperty(const std::string& name, std::any value) override {
        lines.push_back("user " + name + "=" + std::any_cast<std::string>(value));
    }
    void UpdateSuperProperty(const std::string& name, std::any value) override {
        lines.push_back("super " + name + "=" + std::any_cast<std::string>(value));
    }
    // Returns copies in the order reported, so a win that reports "chapter end" twice gives two
    // entries to compare. An event that was not reported gives an empty vector.
    std::vector<AnyMap> Reported(const std::string& eventName) const {
        std::vector<AnyMap> found;
        for (const auto& [name, properties] : reports)
            if (name == eventName) found.push_back(properties);
        return found;
    }
    std::vector<std::string> lines;
    std::vector<std::pair<std::string, AnyMap>> reports;
    std::vector<std::string> attributions;
};

class RecordingAdKit final : public platform::IAdMediationKit {
public:
    void SetRewardedVideoListener(std::shared_ptr<platform::IRewardedVideoListener>) override {}
    void SetLogLevel(platform::MediationLogLevel) override {}
    void Initialize(std::string, int32_t) override {}
    void SetUserId(std::string) override {}
    bool IsRewardedVideoLoaded() const override { return false; }
    void ShowRewardedVideo() override {}
    void LogEvent(std::string name, nlohmann::ordered_json parameters) override {
        // ordered_json keeps its keys in insertion order, so the dumped text depends on the order
        // in which the flow adds the parameters. A test that compares whole strings fixes that
        // order too.
        events.push_back(name + " " + parameters.dump());
    }
    std::vector<std::string> events;
};

using fakes::CountingHandle;

// The overlays shown, in order ("win", "defeat", "comic", "comic4"), each with whether the level
// was paused when it came up.
class RecordingOverlays final : public IQuorvexCompletionOverlays {
public:
    // Must be set before an overlay is shown: Record calls it without a check, and an empty
    // std::function throws std::bad_function_call.
    std::function<bool()> isPaused;
    // Optional, unlike isPaused. While it is empty, selectedWhenShown stays empty; once set, that
    // list gains one entry per overlay, in step with shown.
    std::function<int32_t()> selectedChapter;
    std::vector<std::string> shown;
    std::vector<bool> pausedWhenShown;
    std::vector<int32_t> selectedWhenShown;
    // Empty until such a screen is shown, so a test can tell a missing screen from one with score
    // 0.
    std::optional<LevelWinValues> win;
    std::optional<LevelDefeatValues> defeat;

    // Recording happens in the call itself, which catches the pause state and the selection at the
    // moment the flow asks for the screen. The returned task is already finished, so the flow goes
    // on at once.
    platform::Task<> ShowLevelWin(LevelWinValues values, platform::CancellationToken) override {
        Record("win");
        win = std::move(values);
        return {};
    }
    platform::Task<> ShowLevelDefeat(LevelDefeatValues values, platform::CancellationToken) override {
        Record("defeat");
        defeat = std::move(values);
        return {};
    }
    platform::Task<> ShowWinComic(std::shared_ptr<IScreenSystem>, std::shared_ptr<TransitionScreenHandler>,
                                  platform::CancellationToken) override {
        Record("comic");
        return {};
    }
    platform::Task<> ShowWinComic4(std::shared_ptr<IScreenSystem>, std::shared_ptr<TransitionScreenHandler>,
                                   platform::CancellationToken) override {
        Record("comic4");
        return {};
    }

private:
    void Record(std::string name) {
        shown.push_back(std::move(name));
        pausedWhenShown.push_back(isPaused());
        if (selectedChapter) selectedWhenShown.push_back(selectedChapter());
    }
};

class EvolvingPowerups final : public powerupfakes::InventoryPowerupSystem {
public:
    bool IsRegularPowerupEvolved(PowerupId powerupId) override { return evolved.count(powerupId) != 0; }
    std::set<PowerupId> evolved;
};

// A level resumed on the real gameplay system over fakes, the real player state and its chapter
// requests, and the scoring of the first live win: 5/20/100 points a kill, 500 for the win, 50
// per claimed chapter reward, 10 per power-up, 200 without revive, 150 per evolution.
struct CompletionFixture : ::testing::Test, test_support::PlayerStateHarness {
    static constexpr int32_t ChapterCount = 12;

    // Members are initialised in declaration order and destroyed in reverse. The clock override
    // stands near the top so that the fake clock is in place before the player state is built and
    // until the members below are gone. chapterRequests dereferences playerState and so has to
    // stay below it.
    std::shared_ptr<platform::FakeClock> clock = std::make_shared<platform::FakeClock>();
    platform::Clock::Override clockOverride{clock};
    GameLoggerCapture log;
    std::unique_ptr<PlayerStateSystem> playerState = Make(ChapterCount);
    std::shared_ptr<platform::Broker<QuestTrackingMessage>> playerQuests =
        std::make_shared<platform::Broker<QuestTrackingMessage>>();
    std::shared_ptr<platform::Broker<ChapterScoreUpdatedMessage>> scores =
        std::make_shared<platform::Broker<ChapterScoreUpdatedMessage>>();
    std::shared_ptr<PlayerStateChapterHandlers> chapterRequests =
        std::make_shared<PlayerStateChapterHandlers>(*playerState, playerQuests, scores);

    std::shared_ptr<levelfakes::FakeHudScreen> hud = std::make_shared<levelfakes::FakeHudScreen>();
    std::shared_ptr<levelfakes::FakeJoystick> joystick = std::make_shared<levelfakes::FakeJoystick>();
    std::shared_ptr<levelfakes::FakePlayerSystem> player = std::make_shared<levelfakes::FakePlayerSystem>();
    levelfakes::StarterGear gear;
    std::shared_ptr<levelfakes::FakeEnemySystem> enemies = std::make_shared<levelfakes::FakeEnemySystem>();
    std::shared_ptr<fakes::PlayerDropSystem> drops = std::make_shared<fakes::PlayerDropSystem>();
    std::shared_ptr<EnemySpawnConfiguration> spawnConfig = std::make_shared<EnemySpawnConfiguration>();
    std::shared_ptr<WaveSystem> waves = std::make_shared<WaveSystem>(std::make_shared<levelfakes::FakeLocalization>());
    std::shared_ptr<levelfakes::FakeDeviceAndSound> device = std::make_shared<levelfakes::FakeDeviceAndSound>();
    std::shared_ptr<levelfakes::FakeClicks> clicks = std::make_shared<levelfakes::FakeClicks>();
    std::shared_ptr<fakes::StateStorage<LevelState>> storage = std::make_shared<fakes::StateStorage<LevelState>>();
    std::shared_ptr<levelfakes::FakeTutorialSystem> tutorial = std::make_shared<levelfakes::FakeTutorialSystem>();
    std::shared_ptr<TimerSystem> timer = std::make_shared<TimerSystem>();
    std::shared_ptr<levelfakes::FakePublisher<GamePausedMessage>> paused =
        std::make_shared<levelfakes::FakePublisher<GamePausedMessage>>();
    std::shared_ptr<levelfakes::FakePublisher<GameResumedMessage>> resumed =
        std::make_shared<levelfakes::FakePublisher<GameResumedMessage>>();
    std::shared_ptr<levelfakes::FakePublisher<GameFrozenMessage>> frozen =
        std::make_shared<levelfakes::FakePublisher<GameFrozenMessage>>();
    std::shared_ptr<levelfakes::FakePublisher<GameUnfrozenMessage>> unfrozen =
        std::make_shared<levelfakes::FakePublisher<GameUnfrozenMessage>>();
    std::shared_ptr<levelfakes::FakePublisher<QuestTrackingMessage>> quests =
        std::make_shared<levelfakes::FakePublisher<QuestTrackingMessage>>();
    std::shared_ptr<GameplayFreezeService> freeze = std::make_shared<GameplayFreezeService>();
    // Stays empty until MakeGameplay runs in the constructor body, and RenewGameplay replaces it
    // later. Code that needs the current system has to read this member late and not keep a copy.
    std::shared_ptr<QuorvexGameplaySystem> gameplay;

    std::shared_ptr<ChapterConfiguration> chapterConfig = std::make_shared<ChapterConfiguration>();
    std::shared_ptr<LevelRewardConfiguration> levelRewardConfig = std::make_shared<LevelRewardConfiguration>();
    std::shared_ptr<LevelRewards> levelRewards;
    std::shared_ptr<ScoreConfiguration> scoreConfig = std::make_shared<ScoreConfiguration>();
    std::shared_ptr<PlayerLevelConfiguration> playerLevels = std::make_shared<PlayerLevelConfiguration>();
    std::shared_ptr<fakes::RecordTable<ChapterData>> chapterTable = std::make_shared<fakes::RecordTable<ChapterData>>();
    std::shared_ptr<EvolvingPowerups> powerups = std::make_shared<EvolvingPowerups>();
    std::shared_ptr<RecordingAnalytics> analytics = std::make_shared<RecordingAnalytics>();
    std::vector<bool> identities;
    std::shared_ptr<RecordingAdKit> adKit = std::make_shared<RecordingAdKit>();
    support::ResourceTables resourceTables;
    std::shared_ptr<ResourceConverterSystem> converter = resourceTables.Converter();
    // The real dispenser and converter over wallets that record each transaction and answer a
    // handle for a deferred one.
    std::shared_ptr<fakes::Handler<CurrencyBeginTransactionRequest, CurrencyBeginTransactionResponse>> transactions = [] {
        auto handler = std::make_shared<fakes::Handler<CurrencyBeginTransactionRequest, CurrencyBeginTransactionResponse>>();
        // A deferred request gets a new handle of its own, so four deferred transactions give four
        // handles and their number can be checked. Other requests get null.
        handler->answer = [](const CurrencyBeginTransactionRequest& request) {
            return CurrencyBeginTransactionResponse{true, request.deferred ? std::make_shared<CountingHandle>() : nullptr};
        };
        return handler;
    }();
    // The initialiser reads transactions, converter and resourceTables, so these must be declared
    // above it. The same converter fills three of the dispenser's slots.
    std::shared_ptr<ResourceDispenserSystem> dispenser = std::make_shared<ResourceDispenserSystem>(ResourceDispenserSystem::Dependencies{
        transactions, std::make_shared<fakes::Handler<CurrencyBalanceRequest, CurrencyBalanceResponse>>(), converter, converter,
        converter, nullptr, std::make_shared<fakes::Handler<GetGearAndAddToPlayerStateRequest, GetGearAndAddToPlayerStateResponse>>(),
        resourceTables.distributions, EngineSingletonRandomSource::instance()});
    std::shared_ptr<RecordingOverlays> overlays = std::make_shared<RecordingOverlays>();

    std::shared_ptr<LevelState> level;

    CompletionFixture() {
        hud->joystick = joystick;
        spawnConfig->chapterWaves.resize(20);
        waves->InitializeChapterWaves(spawnConfig, [this] { return enemies->bossFight; });
        MakeGameplay();
        // Reads gameplay through this when it is called, so it follows the system that
        // RenewGameplay puts in place and does not ask the disposed one.
        overlays->isPaused = [this] { return gameplay->IsPaused(); };

        // The checked wins from chapter 1 up reach all three: 5 + 10 + 100 = 115 experience, while
        // a loss at wave 12 earns the first 5. Chapter 0 grants none, whatever these values are.
        levelRewardConfig->minute5XPReward = 5;
        levelRewardConfig->minute10XPReward = 10;
        levelRewardConfig->chapterWonXPReward = 100;
        // Two different ChapterData types are filled here: level::ChapterData ties a chapter to
        // the reward configuration, and the plain one holds the reward strings for the claims. The
        // chapters share one levelRewardConfig object, so a test that edits it after construction
        // changes the rewards of them all.
        for (int32_t index = 0; index < ChapterCount; ++index) {
            level::ChapterData chapter;
            chapter.levelRewardConfiguration = levelRewardConfig;
            chapterConfig->chapters.Set(chapterConfig->GetChapterIdFromZeroBasedIndex(index), chapter);
            ChapterData data;
            data.chapterName = "chapter " + std::to_string(index);
            // Claiming all three pays 100 + 250 coins and 5 gems. With the 120 coins collected in
            // the level this makes the 470 coins of a first win.
            data.req1Reward = "coins:100";
            data.req2Reward = "gems:5";
            data.req3Reward = "coins:250";
            // size() is read before operator[] inserts the row, so the keys run from 0 to 11 and
            // match the zero-based chapter index.
            chapterTable->rows[static_cast<int32_t>(chapterTable->rows.size())] = data;
        }
        levelRewards = std::make_shared<LevelRewards>(chapterConfig, waves, timer, chapterRequests);

        scoreConfig->enemyTypeScoring = {5, 20, 100};
        // Chapter 4 has the one factor other than 1, so its scores show what is multiplied: kills,
        // win, claims and power-ups are, the two bonuses are not. The list ends at index 4, and a
        // win in chapter 9 is still expected to count with factor 1.
        scoreConfig->chapterMultipliers = {1.0f, 1.0f, 1.0f, 1.0f, 1.5f};
        scoreConfig->noReviveBonusPoints = 200;
        scoreConfig->evolutionBonusPoints = 150;
        scoreConfig->completeChapterPoints = 500;
        scoreConfig->completeChapterRequirementPoints = 50;
        scoreConfig->onSelectingPowerupPoints = 10;
        PlayerLevelDictionary levels;
        // The table ends at 10, so a player at level 10 has no next entry to reach.
        for (int32_t n = 1; n <= 10; ++n) levels.Set(n, PlayerLevelData{40 * n, ""});
        playerLevels->SetPlayerLevelData(levels);
    }
    void MakeGameplay() {
        QuorvexGameplaySystem::Dependencies d =
            levelfakes::GameplayDependencies(*this, [this] { return std::shared_ptr<IQuorvexHudScreen>(hud); });
        gameplay = std::make_shared<QuorvexGameplaySystem>(d);
    }
    // A fresh gameplay system for the next level, the last one ended.
    void RenewGameplay() {
        // The old system is disposed and gets a runtime step before its successor exists. The
        // quest list is cleared last, so it also drops what was published during the change.
        gameplay->Dispose();
        runtime.Step();
        MakeGameplay();
        quests->published.clear();
    }
    ~CompletionFixture() override {
        // A destructor body runs before the members are destroyed, so the fakes that the gameplay
        // system works with still exist when it is disposed.
        gameplay->Dispose();
        runtime.Step();
    }

    void EditPlayer(const std::function<void(PlayerState&)>& edit) {
        // auto makes a copy, which the edit changes and the request writes back as a whole. Fields
        // that the edit leaves alone keep their values, including those left by an earlier ending
        // in the same test.
        auto state = playerState->State();
        edit(state);
        playerState->Invoke(PlayerStateOverwriteRequest{state});
    }

    // Resumes a level of the chapter at the wave, so that the gameplay system holds it.
    void StartLevel(int32_t chapter, int32_t wave, bool isTrial = false) {
        auto levelData = std::make_shared<LevelRelatedData>();
        levelData->currentChapter = chapter;
        // A trial hands the selection back to this chapter. It starts equal to the chapter played,
        // so a trial test that expects another one has to change it after this call.
        levelData->chapterCached = chapter;
        levelData->isTrial = isTrial;
        levelData->currentWave = wave;
        LevelState stored(std::make_shared<PlayerRelatedData>(), levelData, std::make_shared<PowerupRelatedData>());
        stored.context = "Existing Game";
        auto start = std::make_shared<LevelStartAnalyticsData>();
        start->isLiveChapter = true;
        start->tryCount = 2;
        start->chapterIndex = chapter;
        stored.levelStartAnalyticsData = start;
        gameplay->PlayExistingLevel(stored, gear.equipped, {});
        // Read back once PlayExistingLevel has run. Tests edit the level through this pointer and
        // Finish passes it on as the final state. The stored copy is written last, so that a test
        // can see whether the flow clears it.
        level = gameplay->GetCurrentLevelState();
        waves->StartWave(wave, hud, {});
        storage->Store(*level);
    }

    QuorvexLevelCompletion::Services MakeServices() {
        QuorvexLevelCompletion::Services s;
        s.enemySystem = enemies;
        s.playerSystem = player;
        s.waveSystem = waves;
        s.powerupSystem = powerups;
        s.levelRewards = levelRewards;
        s.levelStateStorage = storage;
        // The aliasing constructor with an empty owner gives a shared_ptr that points at the
        // player state without owning it; the unique_ptr stays the sole owner. A completion object
        // must therefore not outlive the fixture.
        s.playerStateSystem = std::shared_ptr<IPlayerStateSystem>(std::shared_ptr<void>(), playerState.get());
        s.analyticsStateSystem = std::shared_ptr<IAnalyticsStateSystem>(std::shared_ptr<void>(), playerState.get());
        s.gameAnalyticsSystem = analytics;
        s.resendIdentify = [this](bool withStateUpdate) { identities.push_back(withStateUpdate); };
        s.adMediationKit = adKit;
        s.resourceParser = resourceTables.Parser(std::make_shared<fakes::RandomSource>());
        s.squashConvertHandler = converter;
        s.dispenseHandler = dispenser;
        s.chapterDataSource = chapterTable;
        // One object stands behind these chapter handlers, so what the flow sets through one of
        // them can be read back through another, by the flow and by the test.
        s.currentLevelHandler = chapterRequests;
        s.getBestTimeHandler = chapterRequests;
        s.setBestTimeHandler = chapterRequests;
        s.getRewardStateHandler = chapterRequests;
        s.setRewardStateHandler = chapterRequests;
        s.getReviveTimesHandler = chapterRequests;
        s.getChapterScoreHandler = chapterRequests;
        s.setChapterScoreHandler = chapterRequests;
        s.questTrackingPublisher = quests;
        s.scoreConfiguration = scoreConfig;
        s.playerLevelConfiguration = playerLevels;
        s.overlays = overlays;
        return s;
    }

    std::unique_ptr<QuorvexLevelCompletion> MakeCompletion(int32_t currentChapter, int32_t liveChapterAtLevelStart) {
        // A replay has a current chapter below the live one, so the two are given separately. The
        // gameplay member is read here: a completion made before RenewGameplay would keep the
        // disposed system.
        QuorvexLevelCompletion::Inputs inputs;
        inputs.currentChapter = currentChapter;
        inputs.liveChapterAtLevelStart = liveChapterAtLevelStart;
        inputs.gameplaySystem = gameplay;
        return std::make_unique<QuorvexLevelCompletion>(MakeServices(), inputs);
    }

    // The flow over overlays that close at once ends within the call.
    PostGameData Finish(QuorvexLevelCompletion& completion, LevelResult result, bool isTrial = false) {
        auto gameResult = std::make_shared<QuorvexGameplayResult>();
        gameResult->result = result;
        gameResult->finalLevelState = level;
        auto flow = completion.DoGameCompletedFlow(isTrial, gameResult, {});
        EXPECT_TRUE(flow.IsCompleted());
        // Also throws the error of a flow that failed, so a test that expects a failure calls
        // DoGameCompletedFlow itself.
        return flow.GetResult();
    }

    std::vector<QuestTrackingMessage::QuestEventType> QuestEvents() const {
        std::vector<QuestTrackingMessage::QuestEventType> events;
        for (const auto& q : quests->published) events.push_back(q.eventType);
        return events;
    }
};

// "Coins 470, common 2" for the transactions of the grants, in order: a wallet by its identifier, else its type.
inline std::string Granted(const std::vector<CurrencyBeginTransactionRequest>& transactions) {
    if (transactions.empty()) return "none";
    std::string text;
    for (const auto& t : transactions) {
        if (!text.empty()) text += ", ";
        text += (t.identifier.empty() ? ToString(t.wallet) : t.identifier) + " " + std::to_string(t.details.amount);
    }
    return text;
}

// "Coins 120, Gems 5" for the items of a group in order.
inline std::string Describe(const std::shared_ptr<IResourceGroup>& group) {
    // A missing group reads "none" and an empty one "", so a test can tell the two apart.
    if (!group) return "none";
    std::string text;
    for (const auto& item : group->Items()) {
        if (!text.empty()) text += ", ";
        text += item->Key() + " " + std::to_string(item->Amount());
    }
    return text;
}

}  // namespace quorvex::completionfixtures
