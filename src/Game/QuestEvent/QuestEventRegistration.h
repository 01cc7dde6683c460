#pragma once

#include <memory>

#include "platform/di/ContainerBuilder.h"

#include "Shared/Templates/QuestEventConfiguration.h"

namespace quorvex {

// The live-ops proxy, the quest counters (built with the scope, so counting starts at once) and
// the quests event system, all over one quest configuration.
void RegisterQuestEvent(platform::ContainerBuilder& builder, std::shared_ptr<const QuestEventConfiguration> configuration);

}  // namespace quorvex
