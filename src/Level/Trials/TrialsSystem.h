/*
 * Declares the trials system and the dependencies it is built from. The system holds nothing but
 * those dependencies, so each answer is worked out again from the player state, the live map and
 * the configurations. The two map methods at the end of the public part are not overrides; the
 * list of trials and the requirements text are built on them.
 */
#pragma once

#include <memory>

#include "platform/messaging/IRequestHandler.h"

#include "Contracts/ITrialsSystem.h"
#include "Data/Chapter/ChapterConfiguration.h"
#include "Data/RemoteX/ChapterData.h"
#include "DataSource/IDataSource.h"
#include "Game/PlayerState/IPlayerStateSystem.h"
#include "Game/ResourceConverterSystem/IResourceConverterSystem.h"
#include "Level/Run/Rewards/ScoreConfiguration.h"
#include "Messages/App/Localization.h"
#include "Messages/PlayerState/Chapter.h"
#include "Rewards/ResourceParser/IResourceParserSystem.h"

namespace quorvex {

// Some members may be empty and are checked before use; the others are used without a check and
// have to be set.
struct TrialsSystemDependencies {
    using DispenseHandler = platform::IRequestHandler<ResourceDispenseRequest, ResourceDispenseResponse>;
    using LocalizationHandler = platform::IRequestHandler<LocalizedStringRequest, LocalizedStringResponse>;
    using LiveMapHandler =
        platform::IRequestHandler<PlayerStateGetCurrentLiveMapAndChapterRequest, PlayerStateGetCurrentLiveMapAndChapterResponse>;

    // Has to be set: every completion and claim query goes to it.
    std::shared_ptr<IPlayerStateSystem> playerStateSystem;
    // May be empty; rewards then come out as the default TrialReward.
    std::shared_ptr<const TrialRewardConfiguration> trialRewardConfiguration;
    std::shared_ptr<IResourceParserSystem> resourceParserSystem;
    std::shared_ptr<IResourceConverterSystem> resourceConverterSystem;
    // Has to be set before DispenseTrialReward is called.
    std::shared_ptr<DispenseHandler> dispense;
    std::shared_ptr<IDataSource<ChapterData>> chapterDataSource;
    // May be empty; the map count is then 0 and no trial is listed.
    std::shared_ptr<const ChapterConfiguration> chapterConfiguration;
    // May be empty; localised texts then come out empty, and a map title keeps only its number.
    std::shared_ptr<LocalizationHandler> localization;
    // Has to be set: the highest unlocked map is worked out from its answer.
    std::shared_ptr<LiveMapHandler> liveMap;
};

// Keeps no state: every flag is in the profile.
class TrialsSystem final : public ITrialsSystem {
public:
    using Dependencies = TrialsSystemDependencies;

    explicit TrialsSystem(Dependencies dependencies);

    bool IsTrialRewardAvailable(int32_t trial, TrialDifficulty difficulty) override;
    bool IsTrialCompleted(int32_t trial, TrialDifficulty difficulty) override;
    bool IsTrialRewardClaimed(int32_t trial, TrialDifficulty difficulty) override;
    // Only sets the flag; the reward itself goes out through DispenseTrialReward.
    void MarkTrialRewardAsClaimed(int32_t trial, TrialDifficulty difficulty) override;
    int32_t GetCurrentLiveChapter() override;
    TrialReward GetTrialReward(int32_t chapterIndex, TrialDifficulty difficulty) override;
    // The result is null when no part of the reward reaches 1.
    platform::Task<std::shared_ptr<IResourceGroup>> ProcessTrialReward(int32_t chapterIndex, TrialDifficulty difficulty,
                                                                       platform::CancellationToken cancellationToken) override;
    // One row for each open map, in rising order, not one for each chapter.
    std::vector<TrialChapterData> GetAvailableTrialChapters() override;
    TrialData CreateTrialData(int32_t chapterIndex, TrialDifficulty difficulty) override;
    // Takes any chapter of a map and gives the title of the whole map.
    std::string GetLocalizedChapterName(int32_t chapterIndex) override;
    // In order: the text on unlocking, the text on waiting for an update, and whether every trial
    // map is open.
    std::tuple<std::string, std::string, bool> GetTrialRequirementsText() override;
    platform::Task<ResourceDispenseResponse> DispenseTrialReward(std::shared_ptr<IResourceGroup> group,
                                                                 platform::CancellationToken cancellationToken) override;

    // The chapter count divided by 3, rounded up.
    int32_t GetNumberOfMaps() const;
    // The first map whose trial is not done at all three difficulties, at most the live map.
    int32_t GetHighestUnlockedMap();

private:
    std::string Localize(const std::string& key);
    // Uses the index as given, so the caller rounds it to the map's first chapter.
    std::string MapTitle(int32_t trialIndex);

    Dependencies _deps;
};

}  // namespace quorvex
