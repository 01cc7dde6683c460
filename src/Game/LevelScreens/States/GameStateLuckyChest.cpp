/*
 * Stores the dependencies it is given and finishes its run at once, ignoring the cancellation
 * token, so whoever awaits OnRun gets control back without any screen work.
 */
#include "Game/LevelScreens/States/GameStateLuckyChest.h"

#include <utility>

#include "Game/Level/IPlayerCollectingSystem.h"
#include "Game/Level/IPlayerStatsSystem.h"
#include "Game/Powerups/LuckyChest/ILuckyChestSystem.h"
#include "Game/Powerups/PowerupSystemConfiguration.h"

namespace quorvex {

GameStateLuckyChest::GameStateLuckyChest(Dependencies dependencies) : _deps(std::move(dependencies)) {}

GameStateLuckyChest::~GameStateLuckyChest() = default;

platform::Task<> GameStateLuckyChest::OnRun(platform::CancellationToken) { co_return; }

}  // namespace quorvex
