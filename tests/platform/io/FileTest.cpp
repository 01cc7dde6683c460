/*
 * Exercises file reading, writing, moving and deleting on a real file system, with attention to
 * failures. Each test works in its own temporary folder and uses odd entries such as pipes,
 * dangling links and a full device to provoke errors. Failures are told apart by exception type
 * and message text, and afterwards the tests look at what is left on disk. Exists answers for
 * regular files, while EntryExists also sees folders, pipes and links that lead nowhere.
 */
#include "platform/io/File.h"

#include <gtest/gtest.h>

#include "platform/Exceptions.h"
#include "support/FileSizeLimit.h"
#include "support/OddEntries.h"
#include "support/TempFolder.h"

using namespace platform;

namespace quorvex::tests::FileTest {

namespace {
std::vector<uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }
}  // namespace

TEST(File, WriteReadAndDelete) {
    TempFolder folder;
    const auto path = folder / "a.bin";
    EXPECT_FALSE(File::Exists(path));
    // The first contents are longer on purpose: a write that did not truncate would leave their
    // tail after "second".
    File::WriteAllBytes(path, Bytes("first, longer"));
    File::WriteAllBytes(path, Bytes("second"));
    EXPECT_EQ(File::ReadAllBytes(path), Bytes("second"));
    File::Delete(path);
    EXPECT_FALSE(File::Exists(path));
    // Deleting a file that is already gone is not an error, so callers need not check first.
    EXPECT_NO_THROW(File::Delete(path));
    EXPECT_FALSE(File::Exists(folder.Path())) << "a folder is not a file";
}

TEST(File, TextRoundTripsAsUtf8) {
    TempFolder folder;
    File::WriteAllText(folder / "t.txt", "Grüße \xF0\x9F\x8E\xAE");
    EXPECT_EQ(File::ReadAllText(folder / "t.txt"), "Grüße \xF0\x9F\x8E\xAE");
    EXPECT_THROW(File::ReadAllText(folder / "missing"), FileNotFoundException);
}

TEST(File, MoveRefusesAnExistingDestinationUnlessReplacing) {
    TempFolder folder;
    File::WriteAllBytes(folder / "src", Bytes("new"));
    File::WriteAllBytes(folder / "dst", Bytes("old"));
    EXPECT_THROW(File::Move(folder / "src", folder / "dst"), IOException);
    // A refused move must leave the destination's contents as they were.
    EXPECT_EQ(File::ReadAllBytes(folder / "dst"), Bytes("old"));

    File::Move(folder / "src", folder / "dst", true);
    EXPECT_EQ(File::ReadAllBytes(folder / "dst"), Bytes("new"));
    EXPECT_FALSE(File::Exists(folder / "src"));
}

TEST(File, FailuresCarryTheirKindAndText) {
    TempFolder folder;
    const auto missing = folder / "missing";
    // Caught by hand instead of with EXPECT_THROW because the message and file name are checked
    // too.
    try {
        File::ReadAllBytes(missing);
        FAIL() << "no failure";
    } catch (const FileNotFoundException& e) {
        EXPECT_EQ(e.Message(), "Could not find file '" + missing.string() + "'.");
        EXPECT_EQ(e.FileName(), missing.string());
    }
    EXPECT_THROW(File::Move(missing, folder / "x"), FileNotFoundException);

    // Every write to /dev/full fails with ENOSPC.
    try {
        File::WriteAllBytes("/dev/full", Bytes("x"));
        // FileNotFoundException is caught ahead of IOException because it is the more specific
        // kind; in the other order its handler would never be reached.
        FAIL() << "no failure";
    } catch (const FileNotFoundException&) {
        FAIL() << "wrong kind";
    } catch (const IOException& e) {
        EXPECT_TRUE(e.Message().starts_with("Disk Full")) << e.Message();
    }

    EXPECT_THROW(File::WriteAllBytes(folder / "no-such-folder" / "f", Bytes("x")), IOException);
}

TEST(File, ReadRefusesWhatIsNotARegularFile) {
    TempFolder folder;
    // Opening a pipe for reading would normally block until a writer appears, so the entry's kind
    // has to be settled without waiting on its contents.
    for (auto entry : {OddEntry::Pipe, OddEntry::Folder, OddEntry::LinkToZero}) {
        const auto path = folder / Name(entry);
        Make(entry, path);
        try {
            File::ReadAllBytes(path);
            FAIL() << path;
        } catch (const UnreadableFileException& e) {
            EXPECT_EQ(e.Message(), "Not a regular file: '" + path.string() + "'.");
            // The C++ type is narrower than the name it reports: TypeName still says
            // "IOException".
            EXPECT_STREQ(e.TypeName(), "IOException");
        }
        EXPECT_TRUE(File::EntryExists(path)) << path;
        EXPECT_FALSE(File::Exists(path)) << path;
    }
    const auto dangling = folder / "dangling";
    Make(OddEntry::LinkToNothing, dangling);
    // The link itself is an entry although its target is missing, so the check must not follow it;
    // reading does follow it and finds no file.
    EXPECT_TRUE(File::EntryExists(dangling));
    EXPECT_THROW(File::ReadAllBytes(dangling), FileNotFoundException);
}

TEST(File, ReadRefusesAFileAboveTheBoundBeforeReadingIt) {
    TempFolder folder;
    const auto path = folder / "f";
    File::WriteAllBytes(path, Bytes("12345"));
    // The bound is inclusive: five bytes pass a bound of 5 and fail a bound of 4.
    EXPECT_EQ(File::ReadAllBytes(path, 5), Bytes("12345"));
    EXPECT_EQ(File::ReadAllText(path, 5), "12345");
    try {
        File::ReadAllBytes(path, 4);
        FAIL() << "no failure";
    } catch (const UnreadableFileException& e) {
        EXPECT_EQ(e.Message(), "File is larger than 4 bytes: '" + path.string() + "'.");
    }
    EXPECT_THROW(File::ReadAllText(path, 4), UnreadableFileException);

    // Refused from its size alone: reading it would take seconds and gigabytes.
    const auto sparse = folder / "sparse";
    Make(OddEntry::SparseHugeFile, sparse);
    // The bound is 64 MiB, 67,108,864 bytes.
    EXPECT_THROW(File::ReadAllBytes(sparse, 64u << 20), UnreadableFileException);
}

TEST(File, AFailedWriteLeavesNoPartialFile) {
    TempFolder folder;
    // Larger than the 1000-byte limit set below, so the write fails partway and not at opening.
    const std::vector<uint8_t> large(4096, 'x');
    for (bool existed : {false, true}) {
        const auto path = folder / "partial";
        if (existed) File::WriteAllBytes(path, Bytes("old"));
        {
            // The inner block confines the limit to this one write, so the next round can create
            // its "old" file without it.
            FileSizeLimit limit(1000);
            EXPECT_THROW(File::WriteAllBytes(path, large), IOException);
        }
        // Holds in both rounds: where a file existed before, its old contents are gone too. A
        // caller that must keep them has to write to another path and move the result into place.
        EXPECT_FALSE(File::EntryExists(path)) << "existed: " << existed;
    }
    // A device at the path is written to, never removed.
    EXPECT_THROW(File::WriteAllBytes("/dev/full", large), IOException);
    EXPECT_TRUE(File::EntryExists("/dev/full"));
}

TEST(File, MoveEntryIfAbsentMovesAnyEntryButReplacesNothing) {
    TempFolder folder;
    for (auto entry : {OddEntry::Pipe, OddEntry::Folder, OddEntry::LinkToNothing}) {
        // The same source name serves every round, which works because a successful move frees it.
        // The destinations stay and are used again below.
        const auto source = folder / "source";
        const auto destination = folder / Name(entry);
        Make(entry, source);
        ASSERT_TRUE(File::MoveEntryIfAbsent(source, destination)) << Name(entry);
        EXPECT_FALSE(File::EntryExists(source)) << Name(entry);
        EXPECT_TRUE(IsStill(entry, destination)) << Name(entry);
    }
    File::WriteAllBytes(folder / "a", Bytes("a"));
    std::filesystem::create_directory(folder / "empty");
    // A taken destination gives false and leaves both sides alone, whereas a missing source
    // throws.
    EXPECT_FALSE(File::MoveEntryIfAbsent(folder / "a", folder / "pipe"));
    EXPECT_FALSE(File::MoveEntryIfAbsent(folder / "pipe", folder / "empty")) << "an empty folder is not replaced";
    EXPECT_EQ(File::ReadAllBytes(folder / "a"), Bytes("a"));
    EXPECT_TRUE(IsStill(OddEntry::Pipe, folder / "pipe"));
    EXPECT_THROW(File::MoveEntryIfAbsent(folder / "missing", folder / "b"), FileNotFoundException);
}

}  // namespace quorvex::tests::FileTest
