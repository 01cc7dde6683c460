#pragma once

#include <memory>
#include <string>

#include "Contracts/IHudScreen.h"
#include "Contracts/IResourceHudScreen.h"
#include "Data/Level/TrialData.h"
#include "Game/Leaderboard/GameStateLeaderboardContext.h"
#include "Hub/Profile/GameStateProfileContext.h"
#include "Utils/IResourceLocatorsController.h"

namespace quorvex {

// The contexts of the hub's popups whose states stand above the hub and are pushed by name
// (GameStateNames); each state runs with the record of its name here.

struct GameStateExtraEnergyContext {
    std::shared_ptr<IResourceHudScreen> resourceHudScreen;
    std::shared_ptr<IHudScreen> hudScreen;
    // May be empty.
    std::shared_ptr<IHudScreen> bottomHudScreen;
    std::shared_ptr<IResourceLocatorsController> resourceLocatorsController;
};

struct GameStateTrialsInfoContext {
    std::string chapterName;
    // Its shouldEnterTrial is the outcome; shared because the manager runs the state on a copy.
    std::shared_ptr<TrialData> trialData = std::make_shared<TrialData>();
    bool isRewardClaimed = false;
};

}  // namespace quorvex
