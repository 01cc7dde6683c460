/*
 * Drives the on-disk caches for DataX, LocX and SellX through saving, restarting, clearing and
 * damage. Each test saves through one cache object, waits for the writer's thread, then builds a
 * second object over the same folder and initialises it with a version, which is when the files
 * are read back. DataX and LocX are dropped when the version differs or the file is damaged,
 * whereas SellX is kept across versions and a SellX file that does not parse stays on disk.
 */
#include "DataSource/Remote/Cache/CacheSystem.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Exceptions.h"
#include "platform/io/BinaryWriter.h"
#include "platform/io/File.h"
#include "platform/io/FileWriter.h"
#include "platform/io/StoredFile.h"

#include "Utils/Logging/GameLoggerCapture.h"
#include "support/FakeTimingService.h"
#include "support/FileSizeLimit.h"
#include "support/OddEntries.h"
#include "support/TempFolder.h"

using namespace quorvex;
namespace quorvex::tests::CacheSystemTest {

using platform::File;

namespace {

// The folder and the timing service are declared before the cache because Make uses both while the
// members are being initialised.
struct CacheFixture : ::testing::Test {
    TempFolder folder;
    std::shared_ptr<support::FakeTimingService> timing = std::make_shared<support::FakeTimingService>();
    std::unique_ptr<CacheSystem> cache = Make();

    std::unique_ptr<CacheSystem> Make() { return std::make_unique<CacheSystem>(nullptr, timing, folder.Path()); }
    // Files are written on the shared writer's thread; a test looks at them once it is done.
    void Settled() const {
        // A path with no write pending can be waited on as well, so tests call this whichever
        // cache they saved.
        for (const auto& path : {cache->DataXPath(), cache->LocXPath(), cache->SellXPath()}) platform::FileWriter::Shared().Wait(path);
    }
    // Stands for a new start of the game. The first wait lets the old object's writes reach the
    // disk before they are read, and the second lets file work begun by InitializeCache finish
    // before a test looks at the folder.
    void Restart(const std::string& version) {
        Settled();
        cache = Make();
        cache->InitializeCache(version);
        Settled();
    }
    // Waits first, so that a write still under way cannot replace the bytes put here.
    void WriteBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
        Settled();
        File::WriteAllBytes(path, bytes);
    }

    // One row has some texts left empty and the other has none at all, so the round trip covers
    // empty texts beside filled ones.
    static LocXCacheInfo Table() {
        Language hello{"Hello", "Bonjour", "Hallo", "", "Olá", "", "Hola", "Halo"};
        return LocXCacheInfo("1.2.3 (45)", "Test LocX name", {{"GREETING.HELLO", hello}, {"EMPTY", Language{}}});
    }
    // Fills many kinds of field: a negative order, an absent badge value, fractions, nested maps
    // and a campaign without a hash. Each call builds new objects, so a loaded campaign can be
    // compared with a second, untouched copy.
    static SellXCampaigns Campaigns() {
        auto campaign = std::make_shared<SellX_Campaign>();
        campaign->Name = "Summer";
        campaign->StartTime = platform::DateTime(2026, 6, 1, 10, 30, 0);
        campaign->EndTime = platform::DateTime(2026, 7, 1, 0, 0, 0);
        SellX_Event event;
        event.EventId = 4;
        event.Name = "popup";
        event.Order = -2;
        event.SegmentData = platform::Json::Parse(R"({"DailyQuestsTemplateId":"d"})");
        event.Badge = SellX_Badge{"Left", true, std::nullopt, 1};
        event.PopupPlacements = {{1, "Hub", 2, 3, 0.25f, "key"}};
        event.StartTriggers = {{"ChapterWon", {{"Value", "3"}}}};
        event.Duration = 1.5f;
        event.TemplateData = {{"Title", {{"Text", "Hi"}}}};
        campaign->Events = {event};
        campaign->Hash = std::nullopt;
        SellXCampaigns campaigns;
        campaigns["Summer"] = campaign;
        return campaigns;
    }
};

}  // namespace

// Only a restart loads the record, since saving DataX leaves what the cache holds in memory as it
// was.
TEST_F(CacheFixture, DataXRoundTripsAndAnotherVersionClearsIt) {
    cache->InitializeCache("1.2.3 (45)");
    EXPECT_FALSE(cache->GetDataXCacheInfo().has_value());
    cache->CacheDataX({"1.2.3 (45)", "assignment-7", R"({"Globals":{"A":"1"}})"});
    EXPECT_FALSE(cache->GetDataXCacheInfo().has_value()) << "a save changes only the file";

    Restart("1.2.3 (45)");
    ASSERT_TRUE(cache->GetDataXCacheInfo().has_value());
    EXPECT_EQ(cache->GetDataXCacheInfo()->name, "assignment-7");
    EXPECT_EQ(cache->GetDataXCacheInfo()->data, R"({"Globals":{"A":"1"}})");

    GameLoggerCapture log;
    // The build number in brackets alone differs, 46 against 45, and that is enough to drop the
    // record and its file.
    Restart("1.2.3 (46)");
    EXPECT_FALSE(cache->GetDataXCacheInfo().has_value());
    EXPECT_FALSE(File::Exists(cache->DataXPath()));
    EXPECT_TRUE(log.Contains("[CacheSystem] : DataX cache version mismatch. Clearing cache."));
}

TEST_F(CacheFixture, LocXRoundTripsAbsentTextsAsEmptyAndHonoursTheVersion) {
    cache->CacheLocX(Table());
    Restart("1.2.3 (45)");
    ASSERT_TRUE(cache->GetLocXCacheInfo().has_value());
    EXPECT_EQ(cache->GetLocXCacheInfo()->name, "Test LocX name");
    const auto& table = cache->GetLocXCacheInfo()->locXData;
    ASSERT_EQ(table.size(), 2u);
    EXPECT_EQ(table.at("GREETING.HELLO").French, "Bonjour");
    EXPECT_EQ(table.at("GREETING.HELLO").Italian, "");
    EXPECT_EQ(table.at("EMPTY").Indonesian, "");

    // A version mismatch removes the LocX file too, not just the loaded table.
    Restart("2.0.0 (1)");
    EXPECT_FALSE(cache->GetLocXCacheInfo().has_value());
    EXPECT_FALSE(File::Exists(cache->LocXPath()));
}

TEST_F(CacheFixture, DamagedBinaryFilesReadAsNotFoundAndAreRemoved) {
    // Writes the start of a LocX file by hand, in the order version, name, row count, so that the
    // count can disagree with the rows that follow.
    const auto header = [](int32_t count) {
        platform::BinaryWriter writer;
        writer.WriteString("v1");
        writer.WriteString("Test LocX name");
        writer.WriteInt32(count);
        return writer;
    };
    std::vector<uint8_t> whole = CacheSystem::EncodeLocX(LocXCacheInfo("v1", "n", {{"K", Language{"a", "b", "c", "d", "e", "f", "g", "h"}}}));
    // Three bytes short, so the file ends while the texts of its only row are still being read.
    std::vector<uint8_t> cutInLastRow(whole.begin(), whole.end() - 3);
    // The count is the largest 32-bit signed number and no row follows, so the count cannot be
    // relied on before the bytes are there.
    auto hugeCount = header(0x7fffffff).TakeBuffer();
    auto hugePrefix = header(1);
    // Announces a text of almost 2 GiB, though only a few bytes come after it.
    hugePrefix.Write7BitEncodedInt(0x7ffffff0u);
    hugePrefix.WriteString("K");
    auto repeatedKey = header(2);
    for (int row = 0; row < 2; ++row) {
        // A row is nine texts, the key and then eight languages, so both rows are complete and
        // differ in nothing: the repeated key is the only fault.
        for (int text = 0; text < 9; ++text) repeatedKey.WriteString("K");
    }
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
    };
    const Case cases[] = {{"cut inside the last row", cutInLastRow},
                          {"row count beyond the bytes", hugeCount},
                          {"length prefix beyond the bytes", hugePrefix.TakeBuffer()},
                          {"repeated key", repeatedKey.TakeBuffer()},
                          {"empty file", {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(cache->LocXPath(), c.bytes);
        GameLoggerCapture log;
        Restart("v1");
        EXPECT_FALSE(cache->GetLocXCacheInfo().has_value());
        EXPECT_FALSE(File::Exists(cache->LocXPath()));
        // All five kinds of damage end in the same state as a missing file, so the next save
        // starts from nothing.
        EXPECT_TRUE(log.Contains("[CacheSystem] : LocX cache not found."));
    }

    // A count of 0 is a valid file. It gives a record with an empty table, which is different from
    // having no record.
    WriteBytes(cache->LocXPath(), header(0).TakeBuffer());
    Restart("v1");
    ASSERT_TRUE(cache->GetLocXCacheInfo().has_value());
    EXPECT_TRUE(cache->GetLocXCacheInfo()->locXData.empty());

    auto dataX = CacheSystem::EncodeDataX({"v1", "name", "document"});
    // Without its last byte, the document text is shorter than its length announces, and the file
    // is dropped in the same way.
    dataX.resize(dataX.size() - 1);
    WriteBytes(cache->DataXPath(), dataX);
    Restart("v1");
    EXPECT_FALSE(cache->GetDataXCacheInfo().has_value());
    EXPECT_FALSE(File::Exists(cache->DataXPath()));
}

// A cache file past its bound, or something that is no file, is set aside unread: a 2 GB file would
// otherwise be read whole at every start.
TEST_F(CacheFixture, ACacheFilePastItsBoundIsSetAsideUnread) {
    for (OddEntry entry : {OddEntry::SparseHugeFile, OddEntry::Folder, OddEntry::LinkToZero}) {
        SCOPED_TRACE(Name(entry));
        Settled();
        // The leading colons are needed: inside the fixture a plain Make would find its own
        // member, which takes no arguments and builds a cache.
        for (const auto& path : {cache->DataXPath(), cache->LocXPath(), cache->SellXPath()}) ::Make(entry, path);
        Restart("v1");
        EXPECT_FALSE(cache->GetDataXCacheInfo().has_value());
        EXPECT_FALSE(cache->GetLocXCacheInfo().has_value());
        EXPECT_FALSE(cache->GetSellXCacheInfo().has_value());
        for (const auto& path : {cache->DataXPath(), cache->LocXPath(), cache->SellXPath()}) {
            EXPECT_FALSE(File::EntryExists(path)) << path;
            EXPECT_FALSE(platform::StoredFile::SetAsideCopies(path).empty()) << path;
        }
    }
    // What is set aside stays within its bound too.
    EXPECT_EQ(platform::StoredFile::SetAsideCopies(cache->DataXPath()).size(), 3u);

    // Nor is a cache written that could not be read back.
    DataXCacheInfo huge{"v1", "name", std::string(CacheSystem::MAX_FILE_BYTES, 'x')};
    // The document alone fills the bound, and the version and name take it over. The refusal comes
    // from the save call itself, before anything is queued, so no file appears.
    EXPECT_THROW(cache->CacheDataX(huge), platform::Exception);
    Settled();
    EXPECT_FALSE(File::EntryExists(cache->DataXPath()));
}

// A write fails on the writer's thread: the previous file stays, nothing is left beside it, and
// the next save of that cache raises the failure and writes again.
TEST_F(CacheFixture, AFailedWriteKeepsThePreviousFile) {
    cache->CacheDataX({"v1", "old", "small"});
    cache->CacheLocX(LocXCacheInfo("v1", "Test LocX name", {{"OLD", Language{}}}));
    Settled();
    {
        // 64 KiB of text cannot fit under a limit of 4096 bytes, so both writes fail. The wait has
        // to stay inside this block, or the writes might run after the limit has ended.
        FileSizeLimit limit(4096);
        cache->CacheDataX({"v1", "new", std::string(64 * 1024, 'x')});
        Language big;
        big.English = std::string(64 * 1024, 'y');
        cache->CacheLocX(LocXCacheInfo("v1", "Test LocX name", {{"NEW", big}}));
        Settled();
    }
    // Loading gives the old records, so a failed write did not cut short the files already there.
    Restart("v1");
    ASSERT_TRUE(cache->GetDataXCacheInfo().has_value());
    EXPECT_EQ(cache->GetDataXCacheInfo()->name, "old");
    ASSERT_TRUE(cache->GetLocXCacheInfo().has_value());
    EXPECT_EQ(cache->GetLocXCacheInfo()->locXData.count("OLD"), 1u);
    // The two entries are the DataX and the LocX file; SellX is not saved in this test. A
    // temporary file left by a failed write would make it three.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 2) << "nothing left aside";

    // This call throws because of the earlier write, not its own. Its own record is still written,
    // as the restart below reads "newer".
    try {
        cache->CacheDataX({"v1", "newer", "small"});
        ADD_FAILURE() << "the failed write went unreported";
    } catch (const platform::Exception& e) {
        EXPECT_EQ(e.Message().rfind("Failed to save DataX cache file. Ex : IOException: ", 0), 0u) << e.Message();
    }
    // Each cache keeps its own failure, so the DataX save that reported one did not use up the one
    // of LocX.
    EXPECT_THROW(cache->CacheLocX(LocXCacheInfo("v1", "Test LocX name", {{"NEWER", Language{}}})), platform::Exception);
    Restart("v1");
    EXPECT_EQ(cache->GetDataXCacheInfo()->name, "newer");
    EXPECT_EQ(cache->GetLocXCacheInfo()->locXData.count("NEWER"), 1u);
}

// SellX differs from the other two in that a save also replaces the record held in memory, and the
// version given at the start does not matter.
TEST_F(CacheFixture, SellXRoundTripsWhateverTheVersion) {
    cache->CacheSellX(Campaigns());
    ASSERT_TRUE(cache->GetSellXCacheInfo().has_value()) << "the new record is current at once";
    EXPECT_EQ(cache->GetSellXCacheInfo()->campaignsHashes.at("Summer"), std::nullopt);
    Settled();

    // The text itself is checked, since reading back what was written would not notice a changed
    // format: an absent hash is written as null, times have no zone, and the placement type is a
    // name.
    const std::string text = File::ReadAllText(cache->SellXPath());
    EXPECT_NE(text.find(R"("Hash":null)"), std::string::npos);
    EXPECT_NE(text.find(R"("StartTime":"2026-06-01T10:30:00")"), std::string::npos);
    EXPECT_NE(text.find(R"("PlacementType":"Hub")"), std::string::npos);

    Restart("any other version");
    ASSERT_TRUE(cache->GetSellXCacheInfo().has_value());
    const auto& loaded = cache->GetSellXCacheInfo()->campaigns;
    ASSERT_EQ(loaded.size(), 1u);
    // Compares the campaigns themselves and not the pointers, which always differ here.
    EXPECT_EQ(*loaded.at("Summer"), *Campaigns().at("Summer"));
}

TEST_F(CacheFixture, SellXFileOfNullGivesEmptyMapsAndABadFileIsKept) {
    File::WriteAllText(cache->SellXPath(), "null");
    Restart("v");
    ASSERT_TRUE(cache->GetSellXCacheInfo().has_value());
    EXPECT_TRUE(cache->GetSellXCacheInfo()->campaigns.empty());

    // A null campaign, text that is not JSON and a time that is not a date each leave no record.
    // The file is kept, unlike a damaged DataX or LocX file.
    for (const char* text : {R"({"Summer":null})", "{broken", R"({"Summer":{"StartTime":"soon"}})"}) {
        SCOPED_TRACE(text);
        File::WriteAllText(cache->SellXPath(), text);
        GameLoggerCapture log;
        Restart("v");
        EXPECT_FALSE(cache->GetSellXCacheInfo().has_value());
        EXPECT_TRUE(File::Exists(cache->SellXPath()));
        EXPECT_TRUE(log.Contains("[CacheSystem] Could not load cached SellX: "));
    }
}

TEST_F(CacheFixture, ClearsForgetTheRecordAndTheFileAndEveryStepIsTimed) {
    cache->CacheSellX(Campaigns());
    // The record in memory goes along with the file, so the cache answers nothing without a
    // restart.
    cache->ClearCachedSellX();
    Settled();
    EXPECT_FALSE(cache->GetSellXCacheInfo().has_value());
    EXPECT_FALSE(File::Exists(cache->SellXPath()));
    // Clearing what was never saved is allowed.
    cache->ClearCachedDataX();
    cache->ClearCachedLocX();
    // Emptied so that the list below holds only the steps of InitializeCache.
    timing->started.clear();
    cache->InitializeCache("v");
    // DataX and LocX have no file, so each load is followed by a clear. SellX is loaded between
    // them and is not cleared when nothing is found.
    EXPECT_EQ(timing->started, (std::vector<std::string>{"Cache/Load DataX", "Cache/Clear DataX", "Cache/Load SellX",
                                                         "Cache/Load LocX", "Cache/Clear LocX"}));
    // The list of ended steps was not emptied, so it still counts the four that ended before
    // InitializeCache.
    EXPECT_EQ(timing->ended.size(), timing->started.size() + 4);
}

}  // namespace quorvex::tests::CacheSystemTest
