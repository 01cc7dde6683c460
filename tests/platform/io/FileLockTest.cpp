/*
 * Checks that a folder lock excludes other processes but is shared within this one. A helper plays
 * the other process; its constructor throws when it can't get the lock, which is how a test sees
 * that a folder is still held.
 */
#include "platform/io/FileLock.h"

#include <gtest/gtest.h>

#include "platform/Exceptions.h"
#include "support/OtherProcessLock.h"
#include "support/TempFolder.h"

using platform::FileLock;

TEST(FileLock, AFolderHeldByAnotherProcessIsRefusedUntilItLetsGo) {
    TempFolder folder;
    OtherProcessLock other(folder.Path());
    // A folder held elsewhere is an expected outcome, reported as null and not as an exception.
    EXPECT_EQ(FileLock::TryAcquire(folder.Path()), nullptr);
    other.End();
    auto lock = FileLock::TryAcquire(folder.Path());
    ASSERT_NE(lock, nullptr);
    EXPECT_EQ(lock->path(), folder.Path());
}

TEST(FileLock, ThisProcessSharesItsLockAndFreesItWithTheLastHandle) {
    TempFolder folder;
    auto first = FileLock::TryAcquire(folder.Path());
    ASSERT_NE(first, nullptr);
    // Another spelling of the same folder is the same lock, not a conflict with it.
    auto second = FileLock::TryAcquire(folder.Path() / ".");
    EXPECT_EQ(second, first);
    EXPECT_THROW(OtherProcessLock{folder.Path()}, std::runtime_error) << "another process got a held folder";

    first.reset();
    EXPECT_THROW(OtherProcessLock{folder.Path()}, std::runtime_error) << "freed while a handle lives";
    second.reset();
    // The temporary takes the lock, which it can do now that the last handle is gone.
    EXPECT_NO_THROW(OtherProcessLock{folder.Path()});
}

TEST(FileLock, NothingToLockIsFileNotFound) {
    TempFolder folder;
    EXPECT_THROW(FileLock::TryAcquire(folder / "missing"), platform::FileNotFoundException);
}
