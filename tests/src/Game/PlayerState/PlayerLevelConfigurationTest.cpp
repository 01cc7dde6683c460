/*
 * Checks the level table shipped with the repository content for gaps and ordering, and checks
 * that the setter discards earlier entries.
 */
#include "Game/PlayerState/PlayerLevelConfiguration.h"

#include <gtest/gtest.h>

#include "platform/assets/BuiltinAssets.h"
#include "platform/assets/ContentAssets.h"
#include "platform/runtime/Runtime.h"

#include "support/RepoContent.h"

using namespace quorvex;

TEST(PlayerLevelConfiguration, ContentListsConsecutiveLevelsWithRisingExperienceAndARewardEach) {
    platform::Runtime runtime;
    platform::ContentAssets::Current().SetRoot(support::RepoContentFolder());
    auto config = platform::BuiltinAssets::Load<PlayerLevelConfiguration>("Player/PlayerLevelConfiguration");
    ASSERT_FALSE(config.IsNull());
    const auto& levels = config->levels;
    ASSERT_GE(levels.Count(), 10u);
    // Starting from 0 means that the first level, too, must need more than zero experience.
    int64_t previousXp = 0;
    for (size_t i = 0; i < levels.Count(); ++i) {
        SCOPED_TRACE(i);
        // Keys start at 1 and have no gaps: index 0 holds level 1, index 9 level 10.
        EXPECT_EQ(levels.Keys()[i], static_cast<int32_t>(i) + 1);
        EXPECT_GT(levels.Values()[i].XpRequired, previousXp);
        EXPECT_NE(levels.Values()[i].Reward.find(':'), std::string::npos) << "a resource string";
        previousXp = levels.Values()[i].XpRequired;
    }
}

TEST(PlayerLevelConfiguration, SetPlayerLevelDataReplacesTheWholeTable) {
    PlayerLevelConfiguration config;
    config.SetPlayerLevelData(PlayerLevelDictionary({1, 2, 3}, {{10, "coins:1"}, {20, "coins:2"}, {30, "coins:3"}}));
    // The second table shares no key with the first, so a merge would leave four entries instead
    // of one.
    config.SetPlayerLevelData(PlayerLevelDictionary({5}, {{99, "gems:1"}}));
    ASSERT_EQ(config.levels.Count(), 1u);
    EXPECT_EQ(config.levels.At(5), (PlayerLevelData{99, "gems:1"}));
    EXPECT_FALSE(config.levels.ContainsKey(1));
}
