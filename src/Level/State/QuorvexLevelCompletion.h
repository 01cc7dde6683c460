#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/kits/ads/IAdMediationKit.h"
#include "platform/messaging/IPublisher.h"
#include "platform/messaging/IRequestHandler.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include "Data/Level/LevelState.h"
#include "Data/PostGameData.h"
#include "Data/RemoteX/ChapterData.h"
#include "Data/Resources/IResourceGroup.h"
#include "DataSource/IDataCollectionSource.h"
#include "DataSource/Storage/IStateStorage.h"
#include "Game/GameAnalyticsSystem/IGameAnalyticsSystem.h"
#include "Game/PlayerState/IAnalyticsStateSystem.h"
#include "Game/PlayerState/IPlayerStateSystem.h"
#include "Game/PlayerState/PlayerLevelConfiguration.h"
#include "Level/Enemies/IEnemySystem.h"
#include "Level/Enemies/IWaveSystem.h"
#include "Level/Interfaces/IPlayerPowerupSystem.h"
#include "Level/Interfaces/IPlayerSystem.h"
#include "Level/Run/Gameplay/QuorvexGameplayResult.h"
#include "Level/Run/Gameplay/QuorvexGameplaySystem.h"
#include "Level/Run/Rewards/LevelRewards.h"
#include "Level/Run/Rewards/ScoreConfiguration.h"
#include "Level/Screens/States/LevelEndContext.h"
#include "Messages/Analytics/Attribution.h"
#include "Messages/PlayerState/Chapter.h"
#include "Messages/PlayerState/PlayerLevel.h"
#include "Messages/Quests/Tracking.h"
#include "Messages/Resource/Conversion.h"
#include "Messages/Resource/Dispensing.h"
#include "Messages/UI/Transition.h"
#include "Rewards/ResourceParser/IResourceParserSystem.h"
#include "UI/Screens/IScreenSystem.h"

namespace quorvex {

// The score of one finished level, as the win and defeat screens and the hub show it.
struct ScoreBreakdown {
    int32_t baseScore = 0;
    int32_t noReviveBonus = 0;
    int32_t evolutionBonus = 0;
    int32_t totalScore = 0;
    bool wasNewHighScore = false;
    int32_t previousHighScore = 0;
    int32_t scoreImprovement = 0;

    bool operator==(const ScoreBreakdown&) const = default;
};

// What the level hands to the hub when it switches back; the hub's other context fields keep
// their defaults.
struct QuorvexHubReturn {
    bool isFromQuorvex = true;
    bool fromQuorvexWithWin = false;
    PostGameResourcesData postGameResourcesData;
    bool fromTrial = false;
    bool shouldUnlockTrialsNow = false;
};

using TransitionScreenHandler = platform::IRequestHandler<TransitionScreenRequest, TransitionScreenResponse>;

// What the win and the defeat screen are given.
using LevelWinValues = GameStateLevelWinContext;
using LevelDefeatValues = GameStateLevelDefeatContext;

// The overlays the completion pushes over the level; each task ends when its overlay is closed.
class IQuorvexCompletionOverlays {
public:
    virtual ~IQuorvexCompletionOverlays() = default;
    virtual platform::Task<> ShowLevelWin(LevelWinValues values, platform::CancellationToken token) = 0;
    virtual platform::Task<> ShowLevelDefeat(LevelDefeatValues values, platform::CancellationToken token) = 0;
    virtual platform::Task<> ShowWinComic(std::shared_ptr<IScreenSystem> screenSystem,
                                          std::shared_ptr<TransitionScreenHandler> transitionHandler,
                                          platform::CancellationToken token) = 0;
    virtual platform::Task<> ShowWinComic4(std::shared_ptr<IScreenSystem> screenSystem,
                                           std::shared_ptr<TransitionScreenHandler> transitionHandler,
                                           platform::CancellationToken token) = 0;
};

// The end of a level: stored level cleared, trial or chapter progress settled, rewards granted,
// score and analytics reported, the win or defeat screen shown; the result goes to the hub.
class QuorvexLevelCompletion {
public:
    template <typename Request, typename Response>
    using Handler = std::shared_ptr<platform::IRequestHandler<Request, Response>>;

    struct Services {
        std::shared_ptr<IEnemySystem> enemySystem;
        std::shared_ptr<IPlayerSystem> playerSystem;
        std::shared_ptr<IWaveSystem> waveSystem;
        std::shared_ptr<IPlayerPowerupSystem> powerupSystem;
        std::shared_ptr<LevelRewards> levelRewards;
        std::shared_ptr<IStateStorage<LevelState>> levelStateStorage;
        std::shared_ptr<IPlayerStateSystem> playerStateSystem;
        std::shared_ptr<IAnalyticsStateSystem> analyticsStateSystem;
        std::shared_ptr<IGameAnalyticsSystem> gameAnalyticsSystem;
        // Sends the analytics identity again, refreshing the state properties first when asked.
        std::function<void(bool withStateUpdate)> resendIdentify;
        std::shared_ptr<platform::IAdMediationKit> adMediationKit;
        std::shared_ptr<IResourceParserSystem> resourceParser;
        Handler<ResourceSquashConvertRequest, ResourceSquashConvertResponse> squashConvertHandler;
        Handler<ResourceDispenseRequest, ResourceDispenseResponse> dispenseHandler;
        std::shared_ptr<IDataCollectionSource<int32_t, ChapterData>> chapterDataSource;
        Handler<PlayerStateGetCurrentLevelRequest, PlayerStateGetCurrentLevelResponse> currentLevelHandler;
        Handler<PlayerStateGetBestTimeRequest, PlayerStateGetBestTimeResponse> getBestTimeHandler;
        Handler<PlayerStateSetBestTimeRequest, PlayerStateSetBestTimeResponse> setBestTimeHandler;
        Handler<PlayerStateGetChapterRewardStateRequest, PlayerStateGetChapterRewardStateResponse> getRewardStateHandler;
        Handler<PlayerStateSetChapterRewardStateRequest, PlayerStateSetChapterRewardStateResponse> setRewardStateHandler;
        Handler<PlayerStateGetReviveTimesRequest, PlayerStateGetReviveTimesResponse> getReviveTimesHandler;
        Handler<PlayerStateGetChapterScoreRequest, PlayerStateGetChapterScoreResponse> getChapterScoreHandler;
        Handler<PlayerStateSetChapterScoreRequest, PlayerStateSetChapterScoreResponse> setChapterScoreHandler;
        std::shared_ptr<platform::IPublisher<QuestTrackingMessage>> questTrackingPublisher;
        platform::ObjectRef<ScoreConfiguration> scoreConfiguration;
        platform::ObjectRef<PlayerLevelConfiguration> playerLevelConfiguration;
        std::shared_ptr<IQuorvexCompletionOverlays> overlays;
    };

    // What comes from the level state's context and run.
    struct Inputs {
        bool isTutorialFlow = false;
        // A debug run never moves on to the next chapter.
        bool isDebugRun = false;
        // The context's chapter: the trial's chapter in a trial.
        int32_t currentChapter = 0;
        // The live chapter when the level loop started.
        int32_t liveChapterAtLevelStart = 0;
        std::shared_ptr<QuorvexGameplaySystem> gameplaySystem;
        std::shared_ptr<IScreenSystem> screenSystem;
        std::shared_ptr<TransitionScreenHandler> transitionHandler;
    };

    QuorvexLevelCompletion(Services services, Inputs inputs);

    // An empty record when the level was abandoned; a cancelled overlay ends the flow cancelled.
    platform::Task<PostGameData> DoGameCompletedFlow(bool isTrial, std::shared_ptr<QuorvexGameplayResult> gameResult,
                                                     platform::CancellationToken token);

    // A trial made its chapter the selected one; the selection from before it comes back.
    void RestoreSelectedChapterAfterTrial(bool isTrial, const LevelState& finalLevelState);
    QuorvexHubReturn BuildHubReturn(bool isTrial, const PostGameData& postGameData) const;
    // The trials page opens with the win of the live chapter 1-3 (index 2): only that win moves the
    // live chapter past it. A replayed chapter or a trial won at that live chapter unlocks nothing,
    // since the page stays locked and its unlock animation could never play.
    static bool UnlocksTrialsNow(bool isTrial, bool isChapterCompleted, int32_t playedChapter, int32_t liveChapterAtLevelStart);

    std::shared_ptr<IResourceGroup> GetRewardResourceGroup(const QuorvexGameplayResult& gameResult,
                                                           int32_t selectedChapterIndexToUse);
    // The chapter rewards claimed now; absent when the chapter is not claimable.
    std::shared_ptr<IResourceGroup> DoLevelSessionEndLogic(const QuorvexGameplayResult& gameResult,
                                                           int32_t liveChapterIndexToUse, bool isClaimableChapter);
    std::shared_ptr<IResourceGroup> TryClaimChapterRewards(int32_t bestTimeInSeconds);
    void UpdateBestTime(bool isWin, bool isClaimableChapter);
    platform::Task<> DoAdditionalWinLogic(const QuorvexGameplayResult& gameResult, int32_t currentSelectedChapter,
                                          int32_t currentLiveChapter, bool isClaimableChapter,
                                          platform::CancellationToken token);
    // (live chapter, selected chapter)
    std::pair<int32_t, int32_t> GetUpdatedChapterIndexes();
    void SetTrialCompletedAndChestReward(const LevelState& levelState);
    int32_t CalculateBaseScoreWithEnemyTypes(const std::shared_ptr<LevelState>& levelState, int32_t chapterIndex,
                                             bool isWin);
    ScoreBreakdown CalculateScoreBreakdown(const QuorvexGameplayResult& gameResult, int32_t chapterIndex);

private:
    void ReportChapterEnd(const QuorvexGameplayResult& gameResult, bool isClaimableChapter);
    void ReportLevelFinish(int32_t chapter, bool isWin);
    int32_t ExperienceWon(int32_t selectedChapter);
    std::shared_ptr<IResourceGroup> ParseAndSquash(const std::string& resources);
    std::shared_ptr<IResourceGroup> Squash(std::shared_ptr<IResourceGroup> group);

    Services _services;
    Inputs _inputs;
};

}  // namespace quorvex
