#pragma once

#include "platform/di/ContainerBuilder.h"

namespace quorvex {

// For the game scope: the profile popup, new per push, which the hub opens by its name, over the
// shipped profile pictures, frames and flags.
void RegisterProfileState(platform::ContainerBuilder& builder);

}  // namespace quorvex
