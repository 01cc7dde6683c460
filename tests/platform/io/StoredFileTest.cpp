/*
 * Checks bounded reading of stored files, where a file that is too large or not a regular file is
 * moved aside under a new name and the read still throws. That frees the original path for the
 * next write and keeps the bad data for inspection. Copies are numbered in the order they came and
 * pruned to a fixed maximum. The tests drive this both through the read calls, which use default
 * names, and through SetAside with names of their own.
 */
#include "platform/io/StoredFile.h"

#include <gtest/gtest.h>

#include "platform/Exceptions.h"
#include "platform/io/File.h"
#include "support/OddEntries.h"
#include "support/TempFolder.h"

using namespace platform;

namespace quorvex::tests::StoredFileTest {

namespace {
std::vector<uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }
}  // namespace

TEST(StoredFile, ReadsAFileWithinItsBoundAndLeavesAMissingOneAlone) {
    TempFolder folder;
    File::WriteAllText(folder / "cache", "12345678");
    EXPECT_EQ(StoredFile::ReadAllText(folder / "cache", 8), "12345678");
    EXPECT_TRUE(StoredFile::SetAsideCopies(folder / "cache").empty());
    // A missing file has nothing to set aside, so the failure passes through and no copy appears.
    EXPECT_THROW(StoredFile::ReadAllBytes(folder / "missing", 8), FileNotFoundException);
    EXPECT_TRUE(StoredFile::SetAsideCopies(folder / "missing").empty());
}

TEST(StoredFile, SetsAsideWhatIsPastItsBoundOrNoFileBeforeReadingIt) {
    for (OddEntry entry : {OddEntry::SparseHugeFile, OddEntry::Folder, OddEntry::Pipe, OddEntry::LinkToZero}) {
        // A new folder for each entry keeps the count of copies at one.
        TempFolder folder;
        const auto path = folder / "datax.cache";
        Make(entry, path);
        EXPECT_THROW(StoredFile::ReadAllBytes(path, 8u << 20), UnreadableFileException) << Name(entry);
        EXPECT_FALSE(File::EntryExists(path)) << Name(entry) << ": the next write finds its place free";
        const auto copies = StoredFile::SetAsideCopies(path);
        ASSERT_EQ(copies.size(), 1u) << Name(entry);
        EXPECT_EQ(copies[0].filename(), "datax.cache.unreadable");
        // The oversized file is left out because it is cut to its head, as checked next; the other
        // entries are moved whole.
        EXPECT_TRUE(IsStill(entry, copies[0]) || entry == OddEntry::SparseHugeFile) << Name(entry) << " is kept as it was";
        if (entry == OddEntry::SparseHugeFile) {
            EXPECT_EQ(std::filesystem::file_size(copies[0]), StoredFile::keptHeadBytes) << "only its head is kept";
        }
    }
}

TEST(StoredFile, KeepsTheNewestThreeCopiesInTheOrderTheyCame) {
    TempFolder folder;
    const auto path = folder / "plan.txt";
    // The first copy has no number and later ones get .2, .3 and so on. After five rounds 3, 4 and
    // 5 remain, listed oldest first.
    for (int i = 1; i <= 5; ++i) {
        File::WriteAllText(path, "copy " + std::to_string(i) + " is too long");
        EXPECT_THROW(StoredFile::ReadAllText(path, 4), UnreadableFileException);
    }
    const auto copies = StoredFile::SetAsideCopies(path);
    ASSERT_EQ(copies.size(), StoredFile::maxSetAside);
    EXPECT_EQ(copies[0].filename(), "plan.txt.unreadable.3");
    EXPECT_EQ(File::ReadAllText(copies[0]), "copy 3 is too long");
    EXPECT_EQ(File::ReadAllText(copies[2]), "copy 5 is too long");

    // A folder in the way of a name is passed over and never deleted.
    std::filesystem::create_directory(folder / "plan.txt.unreadable.6");
    // Number 6 is taken by the folder, so this copy becomes 7. Copy 3 is pruned to make room and 4
    // stays, which shows that the folder does not count towards the three.
    File::WriteAllBytes(path, Bytes("copy 6 is too long"));
    EXPECT_THROW(StoredFile::ReadAllText(path, 4), UnreadableFileException);
    EXPECT_TRUE(std::filesystem::is_directory(folder / "plan.txt.unreadable.6"));
    EXPECT_EQ(File::ReadAllText(folder / "plan.txt.unreadable.7"), "copy 6 is too long");
    EXPECT_FALSE(File::EntryExists(folder / "plan.txt.unreadable.3"));
    EXPECT_TRUE(File::Exists(folder / "plan.txt.unreadable.4"));
}

TEST(StoredFile, OwnNamesKeepTheirSuffixLastAndTheCutBoundIsTheCallers) {
    TempFolder folder;
    // The number goes between the two parts, as in save.unreadable.2.dat, so the file keeps its
    // extension.
    const StoredFile::AsideNames names{"save.unreadable", ".dat"};
    // Copies of another suffix, and the default names, are neither counted nor pruned.
    File::WriteAllText(folder / "save.unreadable.log", "other");
    File::WriteAllText(folder / "save.dat.unreadable", "default");
    // Longer than the head kept from an oversized file, so the test can tell a whole copy from a
    // cut one.
    const std::string whole(StoredFile::keptHeadBytes + 100, 'w');
    for (int i = 1; i <= 4; ++i) {
        File::WriteAllText(folder / "save.dat", i == 4 ? whole : "copy " + std::to_string(i));
        // SetAside moves the file away without reading it first and returns its new path, so the
        // next round can write save.dat afresh.
        EXPECT_EQ(StoredFile::SetAside(folder / "save.dat", names, 1u << 20).filename(),
                  i == 1 ? std::string("save.unreadable.dat") : "save.unreadable." + std::to_string(i) + ".dat");
    }
    const auto copies = StoredFile::SetAsideCopies(folder / "save.dat", names);
    ASSERT_EQ(copies.size(), StoredFile::maxSetAside);
    EXPECT_EQ(copies[0].filename(), "save.unreadable.2.dat");
    EXPECT_EQ(File::ReadAllText(copies[2]), whole) << "within the caller's bound, kept whole";
    EXPECT_EQ(File::ReadAllText(folder / "save.unreadable.log"), "other");
    // The default names find just the file written by hand above and none of the copies made with
    // the custom names.
    EXPECT_EQ(StoredFile::SetAsideCopies(folder / "save.dat").size(), 1u);

    File::WriteAllText(folder / "save.dat", whole);
    // A bound one byte below the size is enough to have the copy cut, which here drops the last
    // 100 characters.
    EXPECT_EQ(std::filesystem::file_size(StoredFile::SetAside(folder / "save.dat", names, whole.size() - 1)),
              StoredFile::keptHeadBytes);
}

}  // namespace quorvex::tests::StoredFileTest
