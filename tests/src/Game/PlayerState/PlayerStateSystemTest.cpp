/*
 * Checks the system that owns the live player record: how it starts, when it writes to disk and
 * when it uploads. A change raises the revision, publishes a notice and leaves the record dirty;
 * the next frame writes it, and a timed loop later uploads it if an identity is linked. The
 * harness supplies storage that counts writes, a runtime that tests step by hand, and a recorder
 * for uploads. Other tests start from a stored profile with bad values, or with gear the content
 * does not know, and check what is mended, hidden or kept.
 */
#include "Game/PlayerState/PlayerStateSystem.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/Exceptions.h"
#include "platform/io/File.h"
#include "platform/log/LogCapture.h"
#include "platform/messaging/Broker.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/SystemLanguage.h"
#include "platform/tasks/Tasks.h"

#include "Data/Gear/GearType.h"
#include "DataSource/Player/DefaultPlayerState.h"
#include "DataSource/Serialization/PlayerStateSerializer.h"
#include "DataSource/Storage/PlayerStateStorage.h"
#include "DataSource/Storage/SaveProfileException.h"
#include "Game/PlayerState/Handlers/PlayerStateGearHandlers.h"
#include "Utils/Logging/GameLoggerCapture.h"
#include "src/Game/PlayerState/PlayerStateHarness.h"
#include "support/FakeDataSource.h"
#include "support/TempFolder.h"

using namespace quorvex;

namespace quorvex::tests::PlayerStateSystemTest {

// Holds no system of its own, because several tests must put a profile on disk before the
// constructor reads it. Each test builds its system when it is ready.
struct PlayerStateSystemTest : ::testing::Test, quorvex::test_support::PlayerStateHarness {};

using quorvex::test_support::LOCAL_NOW_MS;
using quorvex::test_support::UTC_NOW_MS;

TEST_F(PlayerStateSystemTest, FirstStartWritesTheNewProfileDuringConstruction) {
    auto system = Make();
    EXPECT_TRUE(system->GetIsNewProfile());
    EXPECT_EQ(storage->writes, 1);
    // The first write is not counted as a change. The upload tests build on this: a fresh profile
    // has nothing to send until something alters it.
    EXPECT_EQ(system->InternalRevision(), 0u);
    const auto stored = storage->inner.Fetch();
    EXPECT_EQ(stored.userId, "abcd1234");
    // The name is "Player" followed by the first four characters of the user id.
    EXPECT_EQ(stored.playerName, "Playerabcd");
    EXPECT_EQ(stored.currentSelectedLanguage, "German");
    EXPECT_EQ(stored.creationTime, LOCAL_NOW_MS);
    EXPECT_EQ(stored.modifiedTime, LOCAL_NOW_MS);
    // The energy refill time is in UTC, while the creation and modified times above use local
    // time.
    EXPECT_EQ(stored.lastEnergyRefillTimeSpan, UTC_NOW_MS);
    EXPECT_EQ(stored.lastDailyBonusTime, 1999);
    EXPECT_EQ(stored.coins, 999);
    EXPECT_EQ(stored.gems, 5);
    EXPECT_EQ(stored.energy, 100);
    EXPECT_EQ(stored.silverCrateKeys, 1);
    EXPECT_EQ(stored.playerLevel, 1);
    EXPECT_EQ(stored.reviveTimesAllowed, 1);
    EXPECT_TRUE(stored.enableMusic && stored.enableSfx && stored.enableHaptics && stored.enableShake);
    EXPECT_TRUE(stored.isTutorialFeatureEnabled);
    EXPECT_EQ(stored.equippedWeaponId, "none");
    EXPECT_EQ(stored.equippedEyewearId, "none");
    EXPECT_EQ(stored.trialsCompletionStatus, std::vector<uint8_t>(188, 0));
    EXPECT_EQ(stored.trialRewardsClaimed, std::vector<uint8_t>(188, 0));
    EXPECT_EQ(stored.gearData.size(), 0u);
}

TEST_F(PlayerStateSystemTest, SecondStartLoadsAndWritesNothingUntilAChange) {
    // Builds a system and destroys it at once, only to leave a profile on disk. The write count is
    // taken afterwards, so that nothing from this first run is included.
    Make().reset();
    const int writesBefore = storage->writes;
    auto system = Make();
    EXPECT_FALSE(system->GetIsNewProfile());
    RunFor(2);
    EXPECT_EQ(storage->writes, writesBefore);
    system->StoreSellX("[]");
    RunFor(0.5);
    EXPECT_EQ(storage->writes, writesBefore + 1);
    EXPECT_EQ(storage->inner.Fetch().sellXState, "[]");
}

TEST_F(PlayerStateSystemTest, ManyChangesInOneFrameCostOneWrite) {
    auto system = Make();
    const int writesBefore = storage->writes;
    // Clears the harness's count of change notices, so that only the ten below are counted.
    changes = 0;
    for (int i = 0; i < 10; ++i) system->StoreSellX(std::to_string(i));
    // Notices and revisions follow each change, but the disk write waits for the frame and covers
    // all ten together.
    EXPECT_EQ(changes, 10);
    EXPECT_EQ(system->InternalRevision(), 10u);
    runtime.Step();
    EXPECT_EQ(storage->writes, writesBefore + 1);
    EXPECT_FALSE(system->IsDirty());
    // A second frame with nothing new must not write again.
    runtime.Step();
    EXPECT_EQ(storage->writes, writesBefore + 1);
}

TEST_F(PlayerStateSystemTest, ChapterIndexesPastThePlayableRangeAreClampedAndWritten) {
    auto stored = DefaultPlayerState::GetDefault();
    stored.currentSelectedChapter = 12;
    stored.currentLiveChapter = -3;
    StoreProfile(stored);
    // Nine chapters give indexes 0 to 8, so the stored 12 comes down to 8 and -3 goes up to 0.
    auto system = Make(9);
    EXPECT_EQ(system->GetMaxPlayableChapterIndex(), 8);
    EXPECT_EQ(system->State().currentSelectedChapter, 8);
    EXPECT_EQ(system->State().currentLiveChapter, 0);
    // Clamping at load counts as a change; otherwise the bad index would stay on disk and be
    // clamped again at each start.
    EXPECT_TRUE(system->IsDirty());
    runtime.Step();
    EXPECT_EQ(storage->inner.Fetch().currentSelectedChapter, 8);
}

// A stored or downloaded profile is outside data: an amount or count out of its range falls back
// alone, named, and the rest of the profile stands.
TEST_F(PlayerStateSystemTest, AStoredOrDownloadedValueOutOfItsRangeFallsBackAloneAndIsNamed) {
    // plant puts one bad value into a profile, read fetches that field, fallback is what must
    // replace it, and named is how the log message must begin after its prefix. Some entries give
    // only the start of the message.
    struct Case {
        const char* name;
        std::function<void(PlayerState&)> plant;
        std::function<int64_t(const PlayerState&)> read;
        int64_t fallback;
        const char* named;
    };
    // Negative amounts fall to 0 and coins above the limit fall to the limit. The player level is
    // different: it goes to 1 from either side, so a level that is too high is not cut to a
    // maximum.
    const Case cases[] = {
        {"negative coins", [](PlayerState& s) { s.coins = -5; }, [](const PlayerState& s) { return s.coins; }, 0, "coins = -5 is out of range; 0 stands"},
        {"coins at the top of the range", [](PlayerState& s) { s.coins = INT64_MAX; }, [](const PlayerState& s) { return s.coins; },
         PlayerStateSystem::MaxStoredAmount, "coins = 9223372036854775807 is out of range; 1000000000000000 stands"},
        {"negative gems", [](PlayerState& s) { s.gems = INT64_MIN; }, [](const PlayerState& s) { return s.gems; }, 0, "gems = -9223372036854775808"},
        {"negative energy", [](PlayerState& s) { s.energy = -1; }, [](const PlayerState& s) { return s.energy; }, 0, "energy = -1"},
        {"negative keycards", [](PlayerState& s) { s.silverCrateKeys = -2; }, [](const PlayerState& s) { return s.silverCrateKeys; }, 0,
         "silverCrateKeys = -2 is out of range; 0 stands"},
        {"negative revive tokens", [](PlayerState& s) { s.reviveTokens = INT32_MIN; }, [](const PlayerState& s) { return s.reviveTokens; }, 0,
         "reviveTokens = -2147483648"},
        {"negative player level", [](PlayerState& s) { s.playerLevel = -3; }, [](const PlayerState& s) { return s.playerLevel; }, 1,
         "playerLevel = -3 is out of range; 1 stands"},
        {"player level at the top", [](PlayerState& s) { s.playerLevel = INT32_MAX; }, [](const PlayerState& s) { return s.playerLevel; }, 1,
         "playerLevel = 2147483647 is out of range; 1 stands"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto stored = DefaultPlayerState::GetDefault();
        // These values differ from the fallbacks, so a repair that reset more than the planted
        // field would show up in the comparison below.
        stored.playerLevel = 7;
        stored.coins = 120;
        stored.gems = 33;
        stored.silverCrateKeys = 2;
        c.plant(stored);
        // Kept with the bad value still in it, for the comparison and for the overwrite later in
        // the round.
        const PlayerState planted = stored;

        // Stored on this device.
        StoreProfile(stored);
        // Must be open before Make, because the stored profile is checked and the errors are
        // logged during construction.
        GameLoggerCapture log;
        auto system = Make();
        EXPECT_EQ(c.read(system->State()), c.fallback);
        // Everything but the planted value is as stored.
        PlayerState rest = system->State();
        // Puts the bad value back into the mended copy, so the two profiles can be compared whole.
        // The modified time is then copied across to leave it out of the comparison.
        c.plant(rest);
        rest.modifiedTime = planted.modifiedTime;
        EXPECT_EQ(PlayerStateSerializer::Serialize(rest), PlayerStateSerializer::Serialize(planted));
        const auto errors = log.Messages(LogLevel::Error);
        ASSERT_EQ(errors.size(), 1u);
        // rfind with position 0 finds a match only at the very start, so this tests that the
        // message begins with the expected text.
        EXPECT_EQ(errors[0].rfind(std::string("[PlayerStateSystem] The stored profile's ") + c.named, 0), 0u) << errors[0];
        EXPECT_TRUE(system->IsDirty()) << "the mended profile is written";

        // Downloaded and chosen: the same.
        log.Clear();
        // An overwrite goes through the same range check as a load, and the message says "new"
        // instead of "stored".
        system->Invoke(PlayerStateOverwriteRequest{planted});
        EXPECT_EQ(c.read(system->State()), c.fallback);
        ASSERT_EQ(log.Messages(LogLevel::Error).size(), 1u);
        EXPECT_EQ(log.Messages(LogLevel::Error)[0].rfind(std::string("[PlayerStateSystem] The new profile's ") + c.named, 0), 0u);
        system.reset();
    }
    // A profile in range is read as it stands, with nothing named.
    GameLoggerCapture log;
    auto fine = DefaultPlayerState::GetDefault();
    fine.playerLevel = 3;
    // The limit itself is still in range; only amounts above it are replaced.
    fine.coins = PlayerStateSystem::MaxStoredAmount;
    // The check mends the profile it is given in place and returns what it found, so it works on a
    // copy that is then compared with the original.
    PlayerState copy = fine;
    EXPECT_TRUE(PlayerStateSystem::CheckStoredValues(copy).empty());
    EXPECT_EQ(PlayerStateSerializer::Serialize(copy), PlayerStateSerializer::Serialize(fine));
}

TEST_F(PlayerStateSystemTest, PauseEventWritesAtOnce) {
    auto system = Make();
    system->StoreSellX("x");
    // Taken after the change and before any frame, so the one extra write can only come from the
    // pause event.
    const int writesBefore = storage->writes;
    // No frame is run after this. A paused app may get no further frame, so the write cannot wait
    // for one.
    lifetime->Publish(AppLifetimeEventMessage{AppLifetimeEvent::Paused});
    EXPECT_EQ(storage->writes, writesBefore + 1);
    EXPECT_FALSE(system->IsDirty());
}

TEST_F(PlayerStateSystemTest, FailedWriteIsRetriedNextFrame) {
    auto system = Make();
    platform::LogCapture log;
    storage->failWrites = true;
    system->StoreSellX("x");
    runtime.Step();
    // A failed write must leave the record dirty, since that is what makes the next frame try
    // again.
    EXPECT_TRUE(system->IsDirty());
    EXPECT_TRUE(log.Contains("write refused"));
    storage->failWrites = false;
    // No new change is made here; the retry alone brings the value to disk.
    runtime.Step();
    EXPECT_FALSE(system->IsDirty());
    EXPECT_EQ(storage->inner.Fetch().sellXState, "x");
}

TEST_F(PlayerStateSystemTest, UnreadableProfileIsKeptAsideAndANewOneStarted) {
    // Three bytes that cannot be read as a profile. They are kept unchanged under a second file
    // name, so starting a new profile does not destroy them.
    platform::File::WriteAllBytes(folder / "_player.psv", std::vector<uint8_t>{1, 2, 3});
    auto system = Make();
    EXPECT_TRUE(system->GetIsNewProfile());
    EXPECT_EQ(platform::File::ReadAllBytes(folder / "_player.unreadable.psv"), (std::vector<uint8_t>{1, 2, 3}));
}

TEST_F(PlayerStateSystemTest, NewProfileUploadsOnlyChangesMadeAfterConstruction) {
    auto system = Make();
    auto state = system->State();
    // Only the local copy gets the id here. The live record has no identity until the overwrite
    // below.
    state.googleId = "g-1";
    system->SetRemoteFlushEndpoint(Recorder());
    RunFor(61);
    EXPECT_TRUE(uploads.empty());
    system->Invoke(PlayerStateOverwriteRequest{state});
    RunFor(60);
    ASSERT_EQ(uploads.size(), 1u);
    EXPECT_EQ(uploads[0].socialId, "g-1");
    // The upload carries the same bytes as the profile file on disk.
    EXPECT_EQ(uploads[0].bytes, platform::File::ReadAllBytes(folder / "_player.psv"));
    EXPECT_EQ(system->LastSyncedRevision(), system->InternalRevision());
    // After a successful upload the synced revision has caught up, so another minute sends
    // nothing.
    RunFor(60);
    EXPECT_EQ(uploads.size(), 1u);
}

TEST_F(PlayerStateSystemTest, UploadWaitsForAnIdentityAndRetriesARefusedOrFailedUpload) {
    auto system = Make();
    system->SetRemoteFlushEndpoint(Recorder());
    GameLoggerCapture log;
    platform::LogCapture errors;
    system->StoreSellX("a");
    RunFor(60);
    // Without a linked id the loop comes round and logs its flush, but does not call the endpoint.
    EXPECT_TRUE(uploads.empty());
    EXPECT_TRUE(log.Contains("[PlayerStateSystem] Flushing state to backend"));

    auto state = system->State();
    state.facebookId = "f-1";
    state.googleId = "g-1";
    // The endpoint will answer false, which must leave the change unsynced just as a thrown error
    // does.
    uploadAnswer = false;
    system->Invoke(PlayerStateOverwriteRequest{state});
    RunFor(60);
    ASSERT_EQ(uploads.size(), 1u);
    // Both ids are set and the Facebook one is used.
    EXPECT_EQ(uploads[0].socialId, "f-1");
    EXPECT_NE(system->LastSyncedRevision(), system->InternalRevision());

    // Throws from the call itself, before there is a task to wait for. The error has to be caught
    // and logged, or the upload loop would end here.
    system->SetRemoteFlushEndpoint([](std::string, std::vector<uint8_t>, platform::CancellationToken) -> platform::Task<bool> {
        throw platform::InvalidOperationException("network down");
    });
    RunFor(60);
    EXPECT_TRUE(errors.Contains("network down"));

    uploadAnswer = true;
    system->SetRemoteFlushEndpoint(Recorder());
    RunFor(60);
    // Two, because the throwing endpoint recorded nothing: the refused upload and this last one.
    // No new change was needed for the retry.
    EXPECT_EQ(uploads.size(), 2u);
    EXPECT_EQ(system->LastSyncedRevision(), system->InternalRevision());
}

// While the cloud save is unsettled (a sign-in or the player's choice unanswered) an upload under
// the linked id could replace the save the player still wants.
TEST_F(PlayerStateSystemTest, AHeldUploadWaitsWithTheChangeUnsyncedAndGoesOutOnceReleased) {
    auto system = Make();
    bool held = true;
    system->SetRemoteFlushEndpoint(Recorder());
    // The lambda holds a reference to the local flag, and the system asks it again on later
    // rounds, so changing the flag is enough to release the upload.
    system->SetRemoteFlushHold([&held] { return held; });
    GameLoggerCapture log;
    auto state = system->State();
    state.googleId = "g-1";
    system->Invoke(PlayerStateOverwriteRequest{state});
    // Two minutes are enough for more than one upload round, so the hold has to last and not just
    // delay the first try.
    RunFor(120);
    EXPECT_TRUE(uploads.empty());
    EXPECT_NE(system->LastSyncedRevision(), system->InternalRevision());
    EXPECT_TRUE(log.Contains("[PlayerStateSystem] Upload held until the cloud save is settled"));

    held = false;
    RunFor(60);
    ASSERT_EQ(uploads.size(), 1u);
    EXPECT_EQ(uploads[0].socialId, "g-1");
    EXPECT_EQ(system->LastSyncedRevision(), system->InternalRevision());
}

TEST_F(PlayerStateSystemTest, WholeRecordRequests) {
    auto system = Make();
    auto replacement = system->State();
    replacement.coins = 42;
    system->Invoke(PlayerStateOverwriteRequest{replacement});
    EXPECT_EQ(system->Invoke(FetchPlayerStateRequest{}).state.coins, 42);
    EXPECT_EQ(system->Invoke(PlayerStateGetStateRequest{}).playerState.coins, 42);
    EXPECT_EQ(system->Invoke(PlayerStateGetPlayerIdRequest{}).userId, "abcd1234");
    // Moves the harness's local clock, to show that a change stamps the modified time with the
    // moment it is made.
    services->localNowMs = LOCAL_NOW_MS + 5;
    system->StoreSellX("s");
    EXPECT_EQ(system->State().modifiedTime, LOCAL_NOW_MS + 5);
    const int writesBefore = storage->writes;
    // A flush request writes within the call, without waiting for a frame.
    system->Invoke(PlayerStateFlushRequest{});
    EXPECT_EQ(storage->writes, writesBefore + 1);
    EXPECT_EQ(storage->inner.Fetch().coins, 42);
    EXPECT_EQ(system->FetchSellX(), "s");
}

TEST_F(PlayerStateSystemTest, DisposeWritesAChangedRecordAndStopsTheLoops) {
    auto system = Make();
    system->SetRemoteFlushEndpoint(Recorder());
    system->StoreSellX("last");
    // The change has not had a frame yet, so without a write during Dispose it would be lost.
    system->Dispose();
    EXPECT_EQ(storage->inner.Fetch().sellXState, "last");
    RunFor(120);
    EXPECT_TRUE(uploads.empty());
}

namespace {

// Builds a table row with the type "Weapon" whatever the key. The hat gets this type too when it
// returns below and is still worn as headwear, so its slot comes from the stored profile and not
// from this row.
GearData KnownModel(const std::string& key) { return GearData{key, "Weapon", {}, {}}; }

}  // namespace

// A stored profile names a gear model the content no longer has: the profile loads, that gear's
// record stays stored (and worn in its slot as stored) for a content update that brings the model
// back, and meanwhile nothing sees it; the rest of the profile stands. Told once.
TEST_F(PlayerStateSystemTest, AStoredGearTheGearDataDoesNotKnowIsKeptOutOfSightAndTheRestStands) {
    auto stored = DefaultPlayerState::GetDefault();
    stored.coins = 120;
    stored.gems = 33;
    // The first field is the gear's own id, which the equipped slots refer to; the second is the
    // model name, which is looked up in the gear table.
    const PlayerStateGearData gun{"g-gun", "handgun", "rare", "Weapon", "fire", 2, false, 0};
    const PlayerStateGearData hat{"g-hat", "retired_hat", "epic", "Headwear", "acid", 3, false, 1};
    // The game's own starter weapon is in no gear table, and is no stranger.
    const PlayerStateGearData starter{"g-starter", "bananagun", "common", "Weapon", "plant", 1, false, 0};
    stored.gearData = {gun, hat, starter};
    stored.equippedWeaponId = gun.id;
    stored.equippedHeadwearId = hat.id;
    StoreProfile(stored);
    // the gear table as far as the profile asks it: a model is known or raises as the content's does
    auto gear = std::make_shared<fakes::DataTable<std::string, GearData>>();
    // Only the handgun is known at first, so retired_hat is the one stored model that must be
    // hidden.
    gear->rows = {{"handgun", KnownModel("handgun")}};
    GameLoggerCapture log;
    // Built directly instead of through Make, so that this test's own gear table can be handed in.
    auto system = std::make_unique<PlayerStateSystem>(
        PlayerStateSystemDependencies{storage, services, services, services, changed, lifetime, services,
                                      fakes::RecordTable<ChapterData>::Blank(9), folder.Path(), gear});

    // Asks the same questions three times, so that the single error expected below proves repeated
    // reads do not log it again.
    for (int pass = 0; pass < 3; ++pass) {
        EXPECT_EQ(system->GetGearData(), (std::vector<PlayerStateGearData>{gun, starter}));
        // Looking up a hidden gear gives a record with an empty id, the same sort of answer as for
        // a gear that is not there.
        EXPECT_TRUE(system->GetSpecificGear(hat.id).id.empty());
        // The slot reads "none" although the profile still stores the hat's id in it, as the check
        // on equippedHeadwearId shows.
        EXPECT_EQ(system->Gear().GetEquippedGearId(GearType::Headwear), "none");
        EXPECT_EQ(system->Gear().GetEquippedGearId(GearType::Weapon), gun.id);
        EXPECT_EQ(system->GetEquippedGear(GearType::Headwear), nullptr);
        // Stops the test on null, because the next line dereferences the pointer.
        ASSERT_NE(system->GetEquippedGear(GearType::Weapon), nullptr);
        EXPECT_EQ(*system->GetEquippedGear(GearType::Weapon), gun);
    }
    EXPECT_EQ(system->State().coins, 120);
    EXPECT_EQ(system->State().gems, 33);
    // State gives the record with all three entries, while GetGearData leaves out the unknown one.
    // Code that saves or copies a profile has to start from State, or the hidden gear would be
    // lost.
    EXPECT_EQ(system->State().gearData, stored.gearData) << "the record is kept as stored";
    EXPECT_EQ(system->State().equippedHeadwearId, hat.id);
    const auto errors = log.Messages(LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "[PlayerStateSystem] The profile's gear retired_hat is not in the gear data: its records are kept, neither shown nor worn");

    // The content names the model again: the gear is back, worn where it was.
    gear->rows["retired_hat"] = KnownModel("retired_hat");
    // The same system sees the new row without a reload, so a model found unknown earlier is not
    // remembered as unknown for good. The hat also returns to its stored place between the other
    // two.
    EXPECT_EQ(system->GetGearData(), (std::vector<PlayerStateGearData>{gun, hat, starter}));
    EXPECT_EQ(system->Gear().GetEquippedGearId(GearType::Headwear), hat.id);
    ASSERT_NE(system->GetEquippedGear(GearType::Headwear), nullptr);
    EXPECT_EQ(*system->GetEquippedGear(GearType::Headwear), hat);
}

}  // namespace quorvex::tests::PlayerStateSystemTest
