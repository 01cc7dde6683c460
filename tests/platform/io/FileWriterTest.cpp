#include "platform/io/FileWriter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/Exceptions.h"
#include "platform/io/File.h"
#include "platform/log/LogCapture.h"
#include "support/TempFolder.h"
#include "support/WriterGate.h"

namespace quorvex::tests::FileWriterTest {

using platform::File;
using platform::FileWriter;

namespace {

std::vector<uint8_t> WriterBytes(const std::string& text) { return {text.begin(), text.end()}; }

using Gate = WriterGate;

std::string Text(const std::filesystem::path& path) { return File::ReadAllText(path); }

}  // namespace

// While the writer is busy, later requests wait; a newer one for the same file replaces the
// older, which is never tried, and the files are done in the order of their latest requests.
TEST(FileWriter, NewerRequestsReplaceWaitingOnesAndKeepTheirOrder) {
    platform::LogCapture log;
    TempFolder folder;
    File::WriteAllText(folder / "c", "before");
    FileWriter writer;
    Gate gate(writer, folder);

    // Tried, this one would fail: its swap file's folder does not exist.
    writer.Write(folder / "a", folder / "missing" / "a.swp", WriterBytes("old"));
    writer.Write(folder / "c", folder / "c.swp", WriterBytes("never"));
    writer.Write(folder / "b", folder / "b.swp", WriterBytes("b"));
    writer.Write(folder / "a", folder / "a.swp", WriterBytes("new"));
    writer.Remove(folder / "c", folder / "c.swp");
    gate.Release();

    writer.Wait(folder / "a");
    EXPECT_EQ(Text(folder / "a"), "new");
    EXPECT_EQ(Text(folder / "b"), "b") << "b was asked for after a's first request but before its last";
    EXPECT_EQ(writer.TakeFailure(folder / "a"), nullptr);
    EXPECT_FALSE(log.Contains("Could not save " + (folder / "a").string()));

    writer.Wait(folder / "c");
    EXPECT_FALSE(File::EntryExists(folder / "c"));
    EXPECT_FALSE(File::EntryExists(folder / "c.swp"));
    EXPECT_FALSE(File::EntryExists(folder / "a.swp"));
    EXPECT_NE(writer.TakeFailure(folder / "gate"), nullptr);
}

// A failed write leaves the destination as it was, is reported once, and is tried again at the
// next Flush, not at a mere Wait.
TEST(FileWriter, AFailedWriteIsReportedOnceAndTriedAgainAtFlush) {
    platform::LogCapture log;
    TempFolder folder;
    FileWriter writer;
    File::WriteAllText(folder / "a", "kept");
    std::filesystem::create_symlink("/dev/full", folder / "a.swp");

    writer.Write(folder / "a", folder / "a.swp", WriterBytes("new"));
    writer.Wait(folder / "a");
    auto failure = writer.TakeFailure(folder / "a");
    ASSERT_NE(failure, nullptr);
    try {
        std::rethrow_exception(failure);
    } catch (const platform::IOException& e) {
        EXPECT_TRUE(e.Message().starts_with("Disk Full")) << e.Message();
    }
    EXPECT_EQ(writer.TakeFailure(folder / "a"), nullptr);
    EXPECT_EQ(Text(folder / "a"), "kept");
    EXPECT_TRUE(log.Contains("Could not save " + (folder / "a").string() + ": Disk Full"));

    std::filesystem::remove(folder / "a.swp");
    writer.Wait(folder / "a");
    EXPECT_EQ(Text(folder / "a"), "kept");
    writer.Flush();
    EXPECT_EQ(Text(folder / "a"), "new");
    EXPECT_EQ(writer.TakeFailure(folder / "a"), nullptr);
}

TEST(FileWriter, FinishesEveryRequestBeforeItGoes) {
    TempFolder folder;
    const std::vector<uint8_t> big(4 << 20, 7);
    {
        FileWriter writer;
        for (const char* name : {"a", "b", "c"}) writer.Write(folder / name, folder / (std::string(name) + ".swp"), big);
    }
    for (const char* name : {"a", "b", "c"}) EXPECT_EQ(File::ReadAllBytes(folder / name), big) << name;
}

// Bytes the file already holds from the writer's last write are not written again (a write would
// fail here: the swap file leads to a full disk); a file changed or removed behind the writer's
// back is written again.
TEST(FileWriter, SkipsOnlyWritesOfWhatTheFileStillHolds) {
    platform::LogCapture log;
    TempFolder folder;
    FileWriter writer;
    const auto a = folder / "a";
    writer.Write(a, folder / "a.swp", WriterBytes("same"));
    writer.Wait(a);
    std::filesystem::create_symlink("/dev/full", folder / "a.swp");

    writer.Write(a, folder / "a.swp", WriterBytes("same"));
    writer.Wait(a);
    EXPECT_EQ(writer.TakeFailure(a), nullptr);
    writer.Write(a, folder / "a.swp", WriterBytes("changed"));
    writer.Wait(a);
    EXPECT_NE(writer.TakeFailure(a), nullptr) << "a change is written";
    std::filesystem::remove(folder / "a.swp");
    writer.Flush();
    EXPECT_EQ(Text(a), "changed");

    File::WriteAllText(a, "edited elsewhere");
    writer.Write(a, folder / "a.swp", WriterBytes("changed"));
    writer.Wait(a);
    EXPECT_EQ(Text(a), "changed");
    std::filesystem::remove(a);
    writer.Write(a, folder / "a.swp", WriterBytes("changed"));
    writer.Wait(a);
    EXPECT_EQ(Text(a), "changed");
}

}  // namespace quorvex::tests::FileWriterTest
