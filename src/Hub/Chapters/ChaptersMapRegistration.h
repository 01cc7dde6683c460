#pragma once

#include <memory>

#include "Data/Chapter/ChapterConfiguration.h"
#include "platform/di/ContainerBuilder.h"

namespace quorvex {

// The game scope's chapter map and maps list states, new per push.
void RegisterChaptersMap(platform::ContainerBuilder& builder, std::shared_ptr<const ChapterConfiguration> chapterConfiguration);

}  // namespace quorvex
