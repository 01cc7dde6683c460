#include "platform/io/File.h"

#include <gtest/gtest.h>

#include "platform/Exceptions.h"
#include "support/TempFolder.h"

using namespace platform;

namespace {
std::vector<uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }
}  // namespace

TEST(File, WriteReadAndDelete) {
    TempFolder folder;
    const auto path = folder / "a.bin";
    EXPECT_FALSE(File::Exists(path));
    File::WriteAllBytes(path, Bytes("first, longer"));
    File::WriteAllBytes(path, Bytes("second"));
    EXPECT_EQ(File::ReadAllBytes(path), Bytes("second"));
    File::Delete(path);
    EXPECT_FALSE(File::Exists(path));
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
    EXPECT_EQ(File::ReadAllBytes(folder / "dst"), Bytes("old"));

    File::Move(folder / "src", folder / "dst", true);
    EXPECT_EQ(File::ReadAllBytes(folder / "dst"), Bytes("new"));
    EXPECT_FALSE(File::Exists(folder / "src"));
}

TEST(File, FailuresCarryTheirKindAndText) {
    TempFolder folder;
    const auto missing = folder / "missing";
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
        FAIL() << "no failure";
    } catch (const FileNotFoundException&) {
        FAIL() << "wrong kind";
    } catch (const IOException& e) {
        EXPECT_TRUE(e.Message().starts_with("Disk Full")) << e.Message();
    }

    EXPECT_THROW(File::WriteAllBytes(folder / "no-such-folder" / "f", Bytes("x")), IOException);
}
