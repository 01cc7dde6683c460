/*
 * Creates a nested folder, lists its files and checks that unusable paths raise IOException.
 */
#include "platform/files/Directory.h"

#include <gtest/gtest.h>

#include "platform/Exceptions.h"
#include "platform/io/File.h"
#include "support/TempFolder.h"

using namespace platform;

TEST(Directory, CreatesNestedFoldersAndListsTheirFilesByName) {
    TempFolder folder;
    auto nested = folder / "a/b";
    EXPECT_FALSE(Directory::Exists(nested));
    Directory::CreateDirectory(nested);
    // Creating a folder that already exists is no error.
    Directory::CreateDirectory(nested);
    EXPECT_TRUE(Directory::Exists(nested));
    // Written out of order, so a sorted listing cannot simply mirror the order of creation.
    for (const char* name : {"c.txt", "a.txt", "b.txt"}) File::WriteAllText(nested / name, name);
    Directory::CreateDirectory(nested / "sub");
    EXPECT_EQ(Directory::EnumerateFiles(nested),
              (std::vector<std::filesystem::path>{nested / "a.txt", nested / "b.txt", nested / "c.txt"}));
    EXPECT_THROW(Directory::EnumerateFiles(folder / "missing"), IOException);
    // A file already holds this name.
    EXPECT_THROW(Directory::CreateDirectory(nested / "a.txt"), IOException);
}
