#pragma once

#include <memory>

#include "Data/Chapter/ChapterConfiguration.h"
#include "Level/Run/Rewards/ScoreConfiguration.h"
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
