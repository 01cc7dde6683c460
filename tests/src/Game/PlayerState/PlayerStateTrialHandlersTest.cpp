/*
 * Checks the player-state handlers for trials, introduced enemies and patrol times against a real
 * PlayerStateSystem. Calls go through the handlers, and results are read back through them,
 * through system->State() for the raw storage layout, or through InternalRevision(), which shows
 * whether a call really changed the state. Trial completion and reward claims live in two separate
 * bit arrays with the same indexing, so a reward is available while its completion bit is set and
 * its claim bit is not.
 */
#include "Game/PlayerState/Handlers/PlayerStateTrialHandlers.h"

#include <gtest/gtest.h>

#include <vector>

#include "src/Game/PlayerState/PlayerStateHarness.h"

using namespace quorvex;

namespace quorvex::tests::PlayerStateTrialHandlersTest {

namespace {

struct PlayerStateTrialHandlersTest : ::testing::Test, test_support::PlayerStateHarness {
    std::unique_ptr<PlayerStateSystem> system = Make();
    // Built from *system, so it must stay declared after system.
    PlayerStateTrialHandlers handlers{*system};
};

}  // namespace

TEST_F(PlayerStateTrialHandlersTest, TrialBitsSitAtTrialTimesThreePlusDifficulty) {
    struct Case {
        int32_t trial;
        TrialDifficulty difficulty;
        size_t byte;
        uint8_t mask;
    };
    // The bit index is trial * 3 + difficulty, with Medium as 1 and Hard as 2. Trial 500 on Hard
    // gives 1502, which is byte 187 (187 * 8 = 1496) and bit 6, mask 0x40.
    const Case cases[] = {{2, TrialDifficulty::Hard, 1, 0x01}, {0, TrialDifficulty::Medium, 0, 0x02},
                          {500, TrialDifficulty::Hard, 187, 0x40}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.trial);
        // Clears the bit of the previous case, because the whole byte is compared with a single
        // mask below.
        handlers.ResetTrialRewards();
        handlers.SetTrialCompleted(c.trial, c.difficulty);
        const auto bits = system->State().trialsCompletionStatus;
        // The full array is there even when a low trial is set: 188 bytes hold 1504 bits, enough
        // for index 1502.
        ASSERT_EQ(bits.size(), 188u);
        EXPECT_EQ(bits[c.byte], c.mask);
        EXPECT_TRUE(handlers.IsTrialCompleted(c.trial, c.difficulty));
        EXPECT_TRUE(handlers.IsTrialRewardAvailable(c.trial, c.difficulty));
    }
}

TEST_F(PlayerStateTrialHandlersTest, ClaimsMarkOnceAndResetClearsBoth) {
    handlers.SetTrialCompleted(4, TrialDifficulty::Easy);
    const auto revision = system->InternalRevision();
    handlers.MarkTrialRewardAsClaimed(4, TrialDifficulty::Easy);
    handlers.MarkTrialRewardAsClaimed(4, TrialDifficulty::Easy);
    // The second claim finds its bit already set and must not count as a change, so two calls
    // raise the revision by one.
    EXPECT_EQ(system->InternalRevision(), revision + 1);
    EXPECT_FALSE(handlers.IsTrialRewardAvailable(4, TrialDifficulty::Easy));
    handlers.ResetTrialRewards();
    EXPECT_FALSE(handlers.IsTrialCompleted(4, TrialDifficulty::Easy));
    EXPECT_FALSE(handlers.IsTrialRewardClaimed(4, TrialDifficulty::Easy));
}

TEST_F(PlayerStateTrialHandlersTest, ShortStoredArraysReadFalseAndGrowWhenSet) {
    auto state = system->State();
    // Bits 0 to 7 are set and nothing is stored after them. Trial 2 on Easy is bit 6 and reads
    // true, while trial 3 on Easy is bit 9, past the end, and must read false.
    state.trialsCompletionStatus = {0xFF};
    state.trialRewardsClaimed.clear();
    system->Invoke(PlayerStateOverwriteRequest{state});
    EXPECT_TRUE(handlers.IsTrialCompleted(2, TrialDifficulty::Easy));
    EXPECT_FALSE(handlers.IsTrialCompleted(3, TrialDifficulty::Easy));
    EXPECT_FALSE(handlers.IsTrialRewardClaimed(400, TrialDifficulty::Hard));
    handlers.MarkTrialRewardAsClaimed(10, TrialDifficulty::Medium);
    // Trial 10 on Medium is bit 31, the last bit of byte 3, so the empty array grows to just 4
    // bytes and not to the full 188.
    EXPECT_EQ(system->State().trialRewardsClaimed.size(), 4u);
    EXPECT_TRUE(handlers.IsTrialRewardClaimed(10, TrialDifficulty::Medium));
}

TEST_F(PlayerStateTrialHandlersTest, EnemiesAreIntroducedPerElement) {
    EXPECT_TRUE(handlers.Invoke(PlayerStateGetAllIntroducedEnemiesRequest{}).enemyIds.empty());
    handlers.Invoke(PlayerStateIntroduceIntroEnemyRequest{"slime", ElementType::Fire});
    handlers.Invoke(PlayerStateIntroduceIntroEnemyRequest{"slime", ElementType::Acid});
    const auto revision = system->InternalRevision();
    handlers.Invoke(PlayerStateIntroduceIntroEnemyRequest{"slime", ElementType::Acid});
    handlers.Invoke(PlayerStateIntroduceIntroEnemyRequest{"", ElementType::Acid});
    // Neither a repeated pair nor an empty enemy id may touch the state.
    EXPECT_EQ(system->InternalRevision(), revision);
    handlers.MarkEnemyIntroduced("bat", ElementType::Plant);
    // One mask per enemy, in the same order as the ids, with one bit per element. Slime has the
    // Fire and Acid bits, and bat has Plant as bit 0.
    EXPECT_EQ(system->State().introducedEnemyElementsMask, (std::vector<uint64_t>{0b1100, 0b0001}));
    EXPECT_TRUE(handlers.Invoke(PlayerStateHasIntroducedEnemyRequest{"slime", ElementType::Fire}).hasIntroducedEnemy);
    EXPECT_FALSE(handlers.Invoke(PlayerStateHasIntroducedEnemyRequest{"slime", ElementType::Plant}).hasIntroducedEnemy);
    EXPECT_FALSE(handlers.Invoke(PlayerStateHasIntroducedEnemyRequest{"wolf", ElementType::Plant}).hasIntroducedEnemy);
    EXPECT_EQ(handlers.Invoke(PlayerStateGetAllIntroducedEnemiesRequest{}).enemyIds,
              (std::vector<std::string>{"slime", "bat"}));
}

TEST_F(PlayerStateTrialHandlersTest, PatrolTimes) {
    handlers.Invoke(PlayerStateSetPatrolTimesRequest{100, 200});
    auto times = handlers.Invoke(PlayerStateGetPatrolTimesRequest{});
    EXPECT_EQ(times.timeSincePatrolWasActivated, 100);
    EXPECT_EQ(times.timeSincePatrolRewardsClaimed, 200);
    handlers.Invoke(PlayerStateResetPatrolRewardsRequest{});
    EXPECT_EQ(handlers.Invoke(PlayerStateGetPatrolTimesRequest{}).timeSincePatrolRewardsClaimed, 0);
    const auto revision = system->InternalRevision();
    handlers.Invoke(PlayerStateResetPatrolTimerRequest{});
    EXPECT_EQ(handlers.Invoke(PlayerStateGetPatrolTimesRequest{}).timeSincePatrolWasActivated, 0);
    // The timer reset is a single change of the state.
    EXPECT_EQ(system->InternalRevision(), revision + 1);
}

}  // namespace quorvex::tests::PlayerStateTrialHandlersTest
