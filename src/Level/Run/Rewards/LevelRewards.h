#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "platform/messaging/IRequestHandler.h"
#include "platform/scene/ObjectRef.h"

#include "Data/Chapter/ChapterConfiguration.h"
#include "Level/Enemies/IWaveSystem.h"
#include "Level/Interfaces/ITimerSystem.h"
#include "Messages/PlayerState/PlayerLevel.h"

namespace quorvex {

// The experience and gear duplicates a finished run earns, by the chapter's reward table.
class LevelRewards {
public:
    using PlayerLevelHandler =
        std::shared_ptr<platform::IRequestHandler<PlayerStateGetCurrentLevelRequest, PlayerStateGetCurrentLevelResponse>>;

    // Duplicates are rolled only for runs of at least this many seconds on the level clock.
    static constexpr int32_t MinimumSecondsForDups = 900;

    LevelRewards(platform::ObjectRef<ChapterConfiguration> chapterConfiguration, std::shared_ptr<IWaveSystem> waveSystem,
                 std::shared_ptr<ITimerSystem> timerSystem, PlayerLevelHandler playerLevelHandler);

    // A first-level player, or any player in the tutorial flow, who earned less than the next
    // level needs gets exactly that.
    int32_t GetExperienceWon(int32_t chapterIndex, bool isTutorialFlow, int32_t requirement);
    // Rarity word ("common", "uncommon", "rare", "epic") to count; only positive counts appear.
    std::map<std::string, int32_t> GetDupsWon(int32_t chapterIndex);

    // Waves a run must reach for the first-third and two-thirds rewards.
    static int32_t FirstThirdThreshold(int32_t totalWaves);
    static int32_t SecondThirdThreshold(int32_t totalWaves);

private:
    const LevelRewardConfiguration& RewardsOf(int32_t chapterIndex) const;

    platform::ObjectRef<ChapterConfiguration> _chapterConfiguration;
    std::shared_ptr<IWaveSystem> _waveSystem;
    std::shared_ptr<ITimerSystem> _timerSystem;
    PlayerLevelHandler _playerLevelHandler;
};

}  // namespace quorvex
