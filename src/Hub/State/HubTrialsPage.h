#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "platform/scene/ObjectRef.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include "Data/Level/TrialDifficulty.h"
#include "Data/RemoteX/ChapterData.h"
#include "DataSource/IDataSource.h"
#include "Hub/State/HubPageHost.h"
#include "Messages/App/Localization.h"

namespace quorvex {

class IGameManager;
class IPlayerStateSystem;
class IRewardViewSystem;
class IScreenSystem;
class ITrialsSystem;
class TrialsScreen;

// The hub's trials page: its screen, the rows of the trial chapters with their locks and chests,
// the info popup that starts a trial, and the claim of a trial's reward.
class HubTrialsPage final : public IHubPage {
public:
    // What the page reads; a service left empty skips the step that needs it.
    struct Dependencies {
        std::shared_ptr<IGameManager> gameManager;
        std::shared_ptr<IScreenSystem> gameScreenSystem;
        std::shared_ptr<ITrialsSystem> trialsSystem;
        std::shared_ptr<IPlayerStateSystem> playerStateSystem;
        std::shared_ptr<IRewardViewSystem> rewardViewSystem;
        std::shared_ptr<IDataSource<ChapterData>> chapterData;
        HubPageHandler<LocalizedStringRequest, LocalizedStringResponse> localizedStringHandler;
    };

    // Both are the hub state's own and outlive the page.
    HubTrialsPage(Dependencies dependencies, IHubPageHost& host);

    platform::Task<> Enter(platform::CancellationToken token);
    platform::Task<> Enter(ActiveScreen, platform::CancellationToken token) override { return Enter(std::move(token)); }
    platform::Task<> PrepareForOutroAnimation();
    platform::Task<> Leave(ActiveScreen, platform::CancellationToken) override { return PrepareForOutroAnimation(); }
    platform::Task<bool> ProcessInput(std::string inputButtonName, platform::CancellationToken token) override;
    void RefreshContent();
    bool IsNormalChapterCompleted(int32_t chapterIndex);
    bool IsTrialDifficultyLocked(int32_t chapterIndex, TrialDifficulty trialDifficulty);
    // The claim is stored only once the reward is built, and in the same stretch as the grant: a
    // reward that cannot be built leaves the chest claimable on the next visit.
    platform::Task<> ClaimTrialReward(int32_t chapterIndex, TrialDifficulty difficulty, platform::CancellationToken token);

    // Null while the page is not shown.
    TrialsScreen* screen() const;

private:
    const Dependencies _deps;
    IHubPageHost& _host;
    platform::ObjectRef<TrialsScreen> _trialsScreen;
};

}  // namespace quorvex
