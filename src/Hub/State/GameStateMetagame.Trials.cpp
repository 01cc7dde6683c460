/*
 * Passes the trials page's calls to the page object and starts the trial that was chosen. The
 * tasks are returned without being awaited here, so their failures belong to the caller.
 */
#include "Hub/State/GameStateMetagame.h"

#include <string>
#include <utility>

namespace quorvex {

using platform::CancellationToken;
using platform::Task;

Task<> GameStateMetagame::VirtualOnRunTrials(CancellationToken token) { return _trialsPage->Enter(std::move(token)); }

Task<> GameStateMetagame::PrepareTrialsForOutroAnimation() { return _trialsPage->PrepareForOutroAnimation(); }

Task<bool> GameStateMetagame::ProcessTrialsInput(std::string inputButtonName, CancellationToken token) {
    return _trialsPage->ProcessInput(std::move(inputButtonName), std::move(token));
}

void GameStateMetagame::RefreshTrialsContent() { _trialsPage->RefreshContent(); }

std::shared_ptr<void> GameStateMetagame::HubLifetime() { return shared_from_this(); }

// The level start reads the chosen trial from the context.
Task<> GameStateMetagame::EnterChosenTrial(TrialData trialData, CancellationToken token) {
    mutableContext().trialData = std::move(trialData);
    // The trial is taken from the context because the parameter was emptied by the move above; the
    // store must therefore come first.
    return _levelStart->EnterTrial(context().trialData, std::move(token));
}

}  // namespace quorvex
