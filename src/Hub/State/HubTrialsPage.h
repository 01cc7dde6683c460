#pragma once

#include <cstdint>
#include <string>

#include "platform/scene/ObjectRef.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include "Data/Level/TrialDifficulty.h"
#include "Hub/State/GameStateMetagameServices.h"
#include "Hub/State/HubPageHost.h"

namespace quorvex {

class TrialsScreen;

// The hub's trials page: its screen, the rows of the trial chapters with their locks and chests,
// the info popup that starts a trial, and the claim of a trial's reward.
class HubTrialsPage {
public:
    // Both are the hub state's own and outlive the page.
    HubTrialsPage(const GameStateMetagameServices& services, IHubPageHost& host);

    platform::Task<> Enter(platform::CancellationToken token);
    platform::Task<> PrepareForOutroAnimation();
    platform::Task<bool> ProcessInput(std::string inputButtonName, platform::CancellationToken token);
    void RefreshContent();
    bool IsNormalChapterCompleted(int32_t chapterIndex);
    bool IsTrialDifficultyLocked(int32_t chapterIndex, TrialDifficulty trialDifficulty);
    // The claim is stored only once the reward is built, and in the same stretch as the grant: a
    // reward that cannot be built leaves the chest claimable on the next visit.
    platform::Task<> ClaimTrialReward(int32_t chapterIndex, TrialDifficulty difficulty, platform::CancellationToken token);

    // Null while the page is not shown.
    TrialsScreen* screen() const;

private:
    const GameStateMetagameServices& _services;
    IHubPageHost& _host;
    platform::ObjectRef<TrialsScreen> _trialsScreen;
};

}  // namespace quorvex
