#pragma once

#include <memory>
#include <vector>

#include "platform/messaging/IPublisher.h"
#include "platform/messaging/IRequestHandler.h"

#include "Game/PlayerState/Handlers/IPlayerStateRecord.h"
#include "Messages/PlayerState/Chapter.h"
#include "Messages/PlayerState/Evolve.h"
#include "Messages/PlayerState/PlayerLevel.h"
#include "Messages/PlayerState/Secrets.h"
#include "Messages/Quests/Tracking.h"

namespace quorvex {

// The player's place on the chapter map, attempts, scores, level, evolve skills, revives and secrets.
class PlayerStateChapterHandlers final
    : public platform::IRequestHandler<PlayerStateSetChapterRequest, PlayerStateSetChapterResponse>,
      public platform::IRequestHandler<GetCurrentChapterIndexRequest, GetCurrentChapterIndexResponse>,
      public platform::IRequestHandler<PlayerStateGetCurrentLiveChapterRequest, PlayerStateGetCurrentLiveChapterResponse>,
      public platform::IRequestHandler<PlayerStateGetCurrentSelectedMapAndChapterRequest,
                                       PlayerStateGetCurrentSelectedMapAndChapterResponse>,
      public platform::IRequestHandler<PlayerStateGetCurrentLiveMapAndChapterRequest,
                                       PlayerStateGetCurrentLiveMapAndChapterResponse>,
      public platform::IRequestHandler<PlayerStateSetBestTimeRequest, PlayerStateSetBestTimeResponse>,
      public platform::IRequestHandler<PlayerStateGetBestTimeRequest, PlayerStateGetBestTimeResponse>,
      public platform::IRequestHandler<PlayerStateSetChapterRewardStateRequest, PlayerStateSetChapterRewardStateResponse>,
      public platform::IRequestHandler<PlayerStateGetChapterRewardStateRequest, PlayerStateGetChapterRewardStateResponse>,
      public platform::IRequestHandler<PlayerStateGetChapterScoreRequest, PlayerStateGetChapterScoreResponse>,
      public platform::IRequestHandler<PlayerStateSetChapterScoreRequest, PlayerStateSetChapterScoreResponse>,
      public platform::IRequestHandler<PlayerStateGetPlayerLevelRequest, PlayerStateGetPlayerLevelResponse>,
      public platform::IRequestHandler<PlayerStateGetCurrentLevelRequest, PlayerStateGetCurrentLevelResponse>,
      public platform::IRequestHandler<PlayerStateSetPlayerLevelRequest, PlayerStateSetPlayerLevelResponse>,
      public platform::IRequestHandler<PlayerStateGetCurrentEvolveUnlockedSkillRequest,
                                       PlayerStateGetCurrentEvolveUnlockedSkillResponse>,
      public platform::IRequestHandler<PlayerStateSetCurrentEvolveUnlockedSkillRequest,
                                       PlayerStateSetCurrentEvolveUnlockedSkillResponse>,
      public platform::IRequestHandler<PlayerStateGetCurrentEvolveUnlockedBigSkillRequest,
                                       PlayerStateGetCurrentEvolveUnlockedBigSkillResponse>,
      public platform::IRequestHandler<PlayerStateSetCurrentEvolveUnlockedBigSkillRequest,
                                       PlayerStateSetCurrentEvolveUnlockedBigSkillResponse>,
      public platform::IRequestHandler<PlayerStateGetReviveTimesRequest, PlayerStateGetReviveTimesResponse>,
      public platform::IRequestHandler<PlayerStateUpdateReviveTimesRequest, PlayerStateUpdateReviveTimesResponse>,
      public platform::IRequestHandler<PlayerStateGetSecretsRequest, PlayerStateGetSecretsResponse>,
      public platform::IRequestHandler<PlayerStateSetSecretsRequest, PlayerStateSetSecretsResponse> {
public:
    PlayerStateChapterHandlers(IPlayerStateRecord& system,
                               std::shared_ptr<platform::IPublisher<QuestTrackingMessage>> questTrackingPublisher,
                               std::shared_ptr<platform::IPublisher<ChapterScoreUpdatedMessage>> chapterScorePublisher)
        : _system(system),
          _questTrackingPublisher(std::move(questTrackingPublisher)),
          _chapterScorePublisher(std::move(chapterScorePublisher)) {}

    bool IsLiveChapter() const;
    int32_t GetTotalChapterAttempts() const { return State().totalChaptersAttempts; }
    int32_t GetCurrentChapterAttempts() const { return State().currentChapterAttempts; }
    int32_t GetLifetimeNetTries() const { return State().lifetimeNetTries; }
    void SetCurrentSelectedChapter(int32_t index);
    bool GetIsLastChapterCompleted() const { return State().isLastChapterCompleted; }
    void SetIsLastChapterCompleted(bool isCompleted);
    std::vector<int32_t> GetChapterHighscores() const { return State().chapterHighscores; }
    int32_t GetPlayerLevel() const { return State().playerLevel; }
    int32_t GetPlayerLevelProgress() const { return State().playerLevelProgress; }
    void UpdatePlayerLevelProgress(int32_t progress);
    int32_t GetLastReportedChapterCounter() const { return State().lastReportedChapterCounter; }
    void SetLastReportedChapterCounter(int32_t count);
    // Reward indexes are 1 to 3; any other index sets and reads nothing.
    void SetChapterRewardAsClaimed(int32_t rewardIndex);
    bool WasChapterRewardClaimed(int32_t rewardIndex) const;
    void ResetChapterRewards();
    void TryIncrementChapterAttempts();
    void TryMoveToNextChapter(int32_t totalChapters);
    int32_t GetCurrentSelectedChapter();
    int32_t GetCurrentLiveChapter();
    void UpdatePlayerLevel(int32_t level, int32_t levelsCompleted);
    int32_t GetChapterHighScore(int32_t chapterIndex) const;
    // Indexes past the last playable chapter are refused, so the stored array stays bounded.
    bool SetChapterHighScore(int32_t chapterIndex, int32_t score);

    PlayerStateSetChapterResponse Invoke(const PlayerStateSetChapterRequest& request) override;
    GetCurrentChapterIndexResponse Invoke(const GetCurrentChapterIndexRequest& request) override;
    PlayerStateGetCurrentLiveChapterResponse Invoke(const PlayerStateGetCurrentLiveChapterRequest& request) override;
    PlayerStateGetCurrentSelectedMapAndChapterResponse Invoke(
        const PlayerStateGetCurrentSelectedMapAndChapterRequest& request) override;
    PlayerStateGetCurrentLiveMapAndChapterResponse Invoke(
        const PlayerStateGetCurrentLiveMapAndChapterRequest& request) override;
    PlayerStateSetBestTimeResponse Invoke(const PlayerStateSetBestTimeRequest& request) override;
    PlayerStateGetBestTimeResponse Invoke(const PlayerStateGetBestTimeRequest& request) override;
    PlayerStateSetChapterRewardStateResponse Invoke(const PlayerStateSetChapterRewardStateRequest& request) override;
    PlayerStateGetChapterRewardStateResponse Invoke(const PlayerStateGetChapterRewardStateRequest& request) override;
    PlayerStateGetChapterScoreResponse Invoke(const PlayerStateGetChapterScoreRequest& request) override;
    PlayerStateSetChapterScoreResponse Invoke(const PlayerStateSetChapterScoreRequest& request) override;
    PlayerStateGetPlayerLevelResponse Invoke(const PlayerStateGetPlayerLevelRequest& request) override;
    PlayerStateGetCurrentLevelResponse Invoke(const PlayerStateGetCurrentLevelRequest& request) override;
    PlayerStateSetPlayerLevelResponse Invoke(const PlayerStateSetPlayerLevelRequest& request) override;
    PlayerStateGetCurrentEvolveUnlockedSkillResponse Invoke(
        const PlayerStateGetCurrentEvolveUnlockedSkillRequest& request) override;
    PlayerStateSetCurrentEvolveUnlockedSkillResponse Invoke(
        const PlayerStateSetCurrentEvolveUnlockedSkillRequest& request) override;
    PlayerStateGetCurrentEvolveUnlockedBigSkillResponse Invoke(
        const PlayerStateGetCurrentEvolveUnlockedBigSkillRequest& request) override;
    PlayerStateSetCurrentEvolveUnlockedBigSkillResponse Invoke(
        const PlayerStateSetCurrentEvolveUnlockedBigSkillRequest& request) override;
    PlayerStateGetReviveTimesResponse Invoke(const PlayerStateGetReviveTimesRequest& request) override;
    PlayerStateUpdateReviveTimesResponse Invoke(const PlayerStateUpdateReviveTimesRequest& request) override;
    PlayerStateGetSecretsResponse Invoke(const PlayerStateGetSecretsRequest& request) override;
    PlayerStateSetSecretsResponse Invoke(const PlayerStateSetSecretsRequest& request) override;

private:
    PlayerState& State() { return _system.MutableState(); }
    const PlayerState& State() const { return _system.MutableState(); }

    IPlayerStateRecord& _system;
    std::shared_ptr<platform::IPublisher<QuestTrackingMessage>> _questTrackingPublisher;
    std::shared_ptr<platform::IPublisher<ChapterScoreUpdatedMessage>> _chapterScorePublisher;
};

}  // namespace quorvex
