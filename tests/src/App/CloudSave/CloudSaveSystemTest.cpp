/*
 * Uploads and downloads player saves through a cloud save system backed by an embedded storage in
 * a temporary folder. Await steps the runtime until a task completes, and the tests then compare
 * three places: the calls and objects in the storage, the downloaded file on disk, and the
 * captured log. Failures are injected into the storage one operation at a time.
 */
#include "App/CloudSave/CloudSaveSystem.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "platform/io/File.h"
#include "platform/kits/cloudstorage/EmbeddedCloudStorage.h"
#include "platform/kits/cloudstorage/StorageException.h"
#include "platform/runtime/Runtime.h"

#include "Utils/Logging/GameLoggerCapture.h"
#include "support/TempFolder.h"

using namespace quorvex;
namespace quorvex::tests::CloudSaveSystemTest {

using platform::EmbeddedCloudStorage;
using platform::StorageErrorCode;

namespace {

constexpr const char* kSecret = "s3cr3t-s3cr3t-s3cr3t-s3cr";

// Member order matters: folder comes first because storage and saves build their paths from it,
// and saves takes the storage made just before it.
struct CloudSaves : ::testing::Test {
    TempFolder folder;
    // Each frame waits for the workers, as the runner's does: the storage's files are theirs.
    platform::Runtime runtime{[] {
        platform::RuntimeOptions options;
        options.lockstepWorkers = true;
        return options;
    }()};
    std::shared_ptr<EmbeddedCloudStorage> storage = std::make_shared<EmbeddedCloudStorage>(folder / "storage");
    CloudSaveSystem saves{storage, CloudSaveSettings{"FileSavesV2", "_playerServerDownloaded.psv", kSecret}, folder.Path()};
    GameLoggerCapture log;

    // Steps frames until the task is done, within a bound of 120. It uses EXPECT because ASSERT
    // needs a void function, so GetResult is reached even after a timeout.
    template <typename T>
    T Await(platform::Task<T> task) {
        EXPECT_TRUE(runtime.RunUntil([&] { return task.IsCompleted(); }, 120));
        return task.GetResult();
    }
    std::filesystem::path Downloaded() const { return saves.DownloadFilePath(); }
    // Looks for a .part file left in the folder, the trace of a download that was begun but not
    // finished or cleaned up.
    bool AnyPartialFile() const {
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
            if (entry.path().extension() == ".part") return true;
        return false;
    }
};

}  // namespace

TEST_F(CloudSaves, AnUploadNeedsBytesAndAPlainIdAndCarriesTheSecret) {
    struct Case {
        std::string id;
        std::vector<uint8_t> bytes;
        bool stored;
        bool idLine;
    };
    // Empty bytes are refused silently, whereas an id that is empty, holds a path step or holds a
    // control character is refused with a log line. In "a\x01z" the escape ends before z, which is
    // not a hex digit.
    const Case cases[] = {
        {"g1", {}, false, false},        {"", {1}, false, true},      {"a/../b", {1}, false, true},
        {"..", {1}, false, true},        {"a\x01z", {1}, false, true}, {"g1", {1, 2, 3}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("id '" + c.id + "'");
        log.Clear();
        EXPECT_EQ(Await(saves.SaveFileToServer(c.id, c.bytes, {})), c.stored);
        EXPECT_EQ(log.Contains("[CloudSaveSystem] Social ID is required for filename"), c.idLine);
        if (!c.stored && !c.idLine) {
            EXPECT_TRUE(log.Lines().empty());
        }
    }
    // Nothing but the accepted upload reached the storage.
    ASSERT_EQ(storage->calls().size(), 1u);
    EXPECT_EQ(storage->calls()[0].path, "FileSavesV2/g1");
    auto object = storage->store().Get("FileSavesV2/g1");
    ASSERT_TRUE(object);
    EXPECT_EQ(object->bytes, (std::vector<uint8_t>{1, 2, 3}));
    // The secret travels as object metadata, and the loop below makes sure it does not appear in
    // the log.
    EXPECT_EQ(object->metadata.customMetadata.at("app_secret"), kSecret);
    for (const auto& line : log.Lines()) EXPECT_EQ(line.message.find(kSecret), std::string::npos) << line.message;
}

TEST_F(CloudSaves, ADownloadWritesTheWholeObjectOrNoFile) {
    storage->store().Put("FileSavesV2/g1", {7, 8, 9}, {});
    auto found = Await(saves.DownloadFileSaveFromServer("g1", {}));
    EXPECT_TRUE(found.IsSuccess());
    // IsSuccess tells whether the request worked and value whether a save was found, so an account
    // without a save is a success with value false.
    EXPECT_TRUE(found.value);
    EXPECT_EQ(platform::File::ReadAllBytes(Downloaded()), (std::vector<uint8_t>{7, 8, 9}));

    // An account without a save: no error, and the earlier account's file is gone too.
    auto missing = Await(saves.DownloadFileSaveFromServer("g2", {}));
    EXPECT_TRUE(missing.IsSuccess());
    EXPECT_FALSE(missing.value);
    EXPECT_FALSE(std::filesystem::exists(Downloaded()));
    EXPECT_FALSE(AnyPartialFile());
}

TEST_F(CloudSaves, EveryFailureButAMissingObjectIsAnError) {
    struct Case {
        StorageErrorCode code;
        uint32_t errorCode;
    };
    // The object exists, so a failure below can come only from the injected error, not from a
    // missing save.
    storage->store().Put("FileSavesV2/g1", {7}, {});
    for (const Case& c : {Case{StorageErrorCode::Unavailable, TimedResultErrorCodes::ERROR_CODE_SERVER_ISSUE},
                          Case{StorageErrorCode::Unknown, TimedResultErrorCodes::ERROR_CODE_UNKNOWN},
                          Case{StorageErrorCode::Canceled, TimedResultErrorCodes::ERROR_CODE_UNKNOWN}}) {
        SCOPED_TRACE(static_cast<int>(c.code));
        // Planted anew for each case, so its absence afterwards shows that a failed download also
        // removes the earlier file.
        platform::File::WriteAllText(Downloaded(), "old");
        // Applies to the next Get alone, so it is set again for each case.
        storage->FailNext(EmbeddedCloudStorage::Operation::Get, c.code, "the wire broke");
        auto result = Await(saves.DownloadFileSaveFromServer("g1", {}));
        EXPECT_FALSE(result.IsSuccess());
        EXPECT_FALSE(result.value);
        EXPECT_EQ(result.errorCode, c.errorCode);
        EXPECT_FALSE(std::filesystem::exists(Downloaded()));
        EXPECT_FALSE(AnyPartialFile());
        EXPECT_TRUE(log.Contains("[CloudSaveSystem] Download failed for: g1, Error: the wire broke"));
    }
    // A bad id is refused before any storage call.
    const size_t calls = storage->calls().size();
    for (const char* id : {"", "a/../b", "x\ny"}) EXPECT_FALSE(Await(saves.DownloadFileSaveFromServer(id, {})).IsSuccess());
    // An unchanged count shows that the ids were turned down locally.
    EXPECT_EQ(storage->calls().size(), calls);
}

}  // namespace quorvex::tests::CloudSaveSystemTest
