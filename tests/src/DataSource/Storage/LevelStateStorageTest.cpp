/*
 * Runs the storage of the level in progress against real files in a temporary folder. Levels are
 * told apart by their wave number, read back through the storage or straight from the file. Store
 * queues its write and Flush waits for it, so a direct look at the file after a queued write comes
 * after Flush. A failed write surfaces in Flush or, if nobody waits, in the next Store.
 */
#include "DataSource/Storage/LevelStateStorage.h"

#include <gtest/gtest.h>

#include "DataSource/Serialization/LevelStateSerializer.h"
#include "DataSource/Serialization/SaveReadException.h"
#include "platform/messaging/Broker.h"
#include "platform/io/File.h"
#include "platform/log/LogCapture.h"
#include "support/OddEntries.h"
#include "support/TempFolder.h"

using namespace quorvex;
namespace quorvex::tests::LevelStateStorageTest {

using platform::File;

namespace {

struct RestartRequested {};

// Declared before the storage in the tests, so the storage is destroyed first, while its folder
// and broker still exist. A second storage over the same folder plays the part of the next start.
struct Fixture {
    TempFolder folder;
    platform::Broker<RestartRequested> restartRequested;

    LevelStateStorage Storage(bool persist) { return LevelStateStorage(folder.Path(), persist, restartRequested); }
};

// Allocates new parts on each call, so building the next level can't alter one still queued for
// writing.
LevelState Level(int32_t wave) {
    LevelState state(std::make_shared<PlayerRelatedData>(), std::make_shared<LevelRelatedData>(),
                     std::make_shared<PowerupRelatedData>());
    state.levelRelatedData->currentWave = wave;
    state.gameVersion = "1.2.3";
    return state;
}

int32_t StoredWave(const std::filesystem::path& path) {
    return LevelStateSerializer::Deserialize(File::ReadAllBytes(path)).levelRelatedData->currentWave;
}

}  // namespace

TEST(LevelStateStorage, StoresReplacesAndClears) {
    Fixture f;
    auto storage = f.Storage(true);
    EXPECT_FALSE(storage.Has());
    storage.Store(Level(3));
    storage.Store(Level(4));
    ASSERT_TRUE(storage.Has());
    EXPECT_EQ(storage.Fetch().levelRelatedData->currentWave, 4);
    EXPECT_EQ(storage.Fetch().gameVersion, "1.2.3");
    EXPECT_FALSE(File::Exists(f.folder / "_current_level.bsv.tmp"));

    storage.Clear();
    EXPECT_FALSE(storage.Has());
    EXPECT_FALSE(File::Exists(f.folder / "_current_level.bsv"));
}

TEST(LevelStateStorage, PersistenceOffNeitherFindsNorWrites) {
    Fixture f;
    // A valid file, so Has can't be false merely because there is nothing readable to find.
    File::WriteAllBytes(f.folder / "_current_level.bsv", LevelStateSerializer::Serialize(Level(7)));
    auto storage = f.Storage(false);
    EXPECT_FALSE(storage.Has());
    storage.Store(Level(8));
    EXPECT_EQ(StoredWave(f.folder / "_current_level.bsv"), 7);
}

TEST(LevelStateStorage, StopsWritingOnceARestartIsRequested) {
    Fixture f;
    auto storage = f.Storage(true);
    storage.Store(Level(1));
    f.restartRequested.Publish({});
    storage.Store(Level(2));
    storage.Flush();
    EXPECT_EQ(StoredWave(f.folder / "_current_level.bsv"), 1);
    EXPECT_TRUE(storage.Has());
    storage.Clear();
    EXPECT_FALSE(storage.Has());

    storage.Dispose();
    EXPECT_EQ(f.restartRequested.SubscriberCount(), 0u);
}

TEST(LevelStateStorage, AnUnreadableFileFailsToFetch) {
    Fixture f;
    File::WriteAllBytes(f.folder / "_current_level.bsv", std::vector<uint8_t>{5, 0, 0});
    auto storage = f.Storage(true);
    // Has doesn't vouch for the content: it is true here although Fetch throws.
    EXPECT_TRUE(storage.Has());
    EXPECT_THROW(storage.Fetch(), SaveReadException);

    // Refused from its size alone, before gigabytes are read.
    File::Delete(f.folder / "_current_level.bsv");
    Make(OddEntry::SparseHugeFile, f.folder / "_current_level.bsv");
    EXPECT_THROW(storage.Fetch(), platform::UnreadableFileException);
}

// A run killed while it wrote the level leaves the temporary file: the next start removes it and
// keeps the level file, which holds the last complete image.
TEST(LevelStateStorage, AKilledRunsTemporaryFileIsRemovedAtTheNextStart) {
    Fixture f;
    File::WriteAllBytes(f.folder / "_current_level.bsv", LevelStateSerializer::Serialize(Level(5)));
    File::WriteAllBytes(f.folder / "_current_level.bsv.tmp", std::vector<uint8_t>{5, 0});
    {
        // The inner scope ends this storage before the persisting one opens the same folder.
        auto off = f.Storage(false);
        EXPECT_TRUE(File::Exists(f.folder / "_current_level.bsv.tmp")) << "a store that does not persist touches nothing";
    }
    auto storage = f.Storage(true);
    EXPECT_FALSE(File::EntryExists(f.folder / "_current_level.bsv.tmp"));
    EXPECT_EQ(storage.Fetch().levelRelatedData->currentWave, 5);
}

TEST(LevelStateStorage, WriteFailuresReachTheCallerUnchanged) {
    platform::LogCapture log;
    Fixture f;
    auto storage = f.Storage(true);
    storage.Store(Level(1));
    storage.Flush();
    // On Linux, writes to /dev/full fail for lack of space, so the link makes the write of the
    // temporary file fail. It is created after the storage, whose start would have removed it.
    std::filesystem::create_symlink("/dev/full", f.folder / "_current_level.bsv.tmp");
    storage.Store(Level(2));
    try {
        storage.Flush();
        FAIL() << "no failure";
    } catch (const platform::IOException& e) {
        EXPECT_TRUE(e.Message().starts_with("Disk Full")) << e.Message();
    }
    EXPECT_EQ(StoredWave(f.folder / "_current_level.bsv"), 1);

    // Not waited for, the failure comes with the next store, which is queued all the same.
    storage.Store(Level(3));
    EXPECT_EQ(storage.Fetch().levelRelatedData->currentWave, 1);
    // Removes the link, not the device. The next Store throws for level 3, yet its own level 4 is
    // written, as the last check shows.
    std::filesystem::remove(f.folder / "_current_level.bsv.tmp");
    EXPECT_THROW(storage.Store(Level(4)), platform::IOException);
    EXPECT_EQ(storage.Fetch().levelRelatedData->currentWave, 4);
}

}  // namespace quorvex::tests::LevelStateStorageTest
