#pragma once

#include <memory>

#include "platform/di/ContainerBuilder.h"
#include "platform/kits/clouddb/ICloudDatabase.h"

#include "Data/BackendEnvironment.h"

namespace quorvex {

// For the game scope: the one leaderboard store, over the cloud database (none: the leaderboard is
// disabled), its caches aged by the time system's UTC clock; and the score push, made with the
// scope so that every recorded chapter score reaches the store; and the leaderboard popup, new per
// push, which the hub opens by its name.
void RegisterLeaderboard(platform::ContainerBuilder& builder, std::shared_ptr<platform::ICloudDatabase> cloudDatabase,
                         BackendEnvironment environment);

}  // namespace quorvex
