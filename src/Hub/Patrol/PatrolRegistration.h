#pragma once

#include <memory>

#include "Data/Gear/AllGearsConfiguration.h"
#include "Data/Chapter/ChapterConfiguration.h"
#include "platform/di/ContainerBuilder.h"

namespace quorvex {

// The game scope's two patrol popup states, new per push.
void RegisterPatrol(platform::ContainerBuilder& builder, std::shared_ptr<const ChapterConfiguration> chapterConfiguration,
                    std::shared_ptr<const AllGearsConfiguration> allGearsConfiguration);

}  // namespace quorvex
