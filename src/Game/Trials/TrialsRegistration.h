#pragma once

#include <memory>

#include "Game/Chapter/ChapterConfiguration.h"
#include "Game/Level/Rewards/ScoreConfiguration.h"
#include "platform/di/ContainerBuilder.h"

namespace quorvex {

struct TrialsConfigurations {
    std::shared_ptr<const ChapterConfiguration> chapterConfiguration;
    std::shared_ptr<const TrialRewardConfiguration> trialRewardConfiguration;
    std::shared_ptr<const TrialsConfiguration> trialsConfiguration;
};

// The game scope's trials system and the trial info popup state.
void RegisterTrials(platform::ContainerBuilder& builder, TrialsConfigurations configurations);

}  // namespace quorvex
