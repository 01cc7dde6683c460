/*
 * Replaces the live player record through the startup profile and checks that the system, the
 * profile and the storage all show the new one.
 */
#include "Game/PlayerState/PlayerStateStartupProfile.h"

#include <gtest/gtest.h>

#include <memory>

#include "src/Game/PlayerState/PlayerStateHarness.h"

using namespace quorvex;

struct PlayerStateStartupProfileTest : ::testing::Test, quorvex::test_support::PlayerStateHarness {};

// A downloaded profile taken as current replaces the live record and is on disk at once.
TEST_F(PlayerStateStartupProfileTest, OverwriteReplacesTheLiveRecordAndWritesIt) {
    // The profile takes shared ownership, so the system is held in a shared_ptr here.
    std::shared_ptr<PlayerStateSystem> system = Make();
    PlayerStateStartupProfile profile(system);
    auto downloaded = profile.GetState();
    downloaded.userId = "downloaded-9";
    downloaded.coins = 77;
    downloaded.currentSelectedLanguage = "ro";
    const int writesBefore = storage->writes;

    profile.OverwriteState(downloaded);

    EXPECT_EQ(system->State().userId, "downloaded-9");
    EXPECT_EQ(profile.GetState().coins, 77);
    EXPECT_EQ(profile.GetActiveLanguage(), "ro");
    // No frame is run after the overwrite, so the write has to happen inside the call itself.
    EXPECT_GT(storage->writes, writesBefore);
    EXPECT_EQ(storage->inner.Fetch().userId, "downloaded-9");
}
