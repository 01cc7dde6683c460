#include <gtest/gtest.h>

#include <fstream>
#include <future>

#include "platform/kits/cloudstorage/CloudStorageServer.h"
#include "platform/kits/cloudstorage/EmbeddedCloudStorage.h"
#include "platform/kits/cloudstorage/HttpCloudStorage.h"
#include "platform/kits/cloudstorage/StorageException.h"
#include "platform/kits/cloudstorage/StorageReference.h"
#include "platform/log/LogCapture.h"
#include "platform/tasks/Tasks.h"
#include "support/RealTimeSteps.h"
#include "support/TempFolder.h"

using namespace platform;
namespace quorvex::tests::CloudStorageTest {

using testsupport::StepUntil;

namespace {

struct CloudStorageTest : ::testing::TestWithParam<const char*> {
    Runtime runtime;
    LogCapture log;
    TempFolder folder;
    std::unique_ptr<CloudStorageServer> server;
    std::shared_ptr<ICloudStorage> storage;

    void SetUp() override {
        if (std::string(GetParam()) == "embedded") {
            storage = std::make_shared<EmbeddedCloudStorage>(folder.Path() / "bucket");
        } else {
            server = std::make_unique<CloudStorageServer>(folder.Path() / "bucket");
            server->AddUser("token-1", "g-123 player");
            auto http = std::make_shared<HttpCloudStorage>(server->address());
            http->SetCredential([] { return std::string("token-1"); });
            storage = http;
        }
    }

    template <typename T>
    T Await(Task<T> task) {
        EXPECT_TRUE(StepUntil(runtime, [&] { return task.IsCompleted(); }));
        return task.GetResult();
    }
    void Await(Task<> task) {
        EXPECT_TRUE(StepUntil(runtime, [&] { return task.IsCompleted(); }));
        task.GetResult();
    }
    StorageErrorCode FailureOf(Task<> task) {
        EXPECT_TRUE(StepUntil(runtime, [&] { return task.IsCompleted(); }));
        try {
            task.GetResult();
        } catch (const StorageException& e) {
            return e.ErrorCode();
        }
        ADD_FAILURE() << "the call succeeded";
        return StorageErrorCode::Unknown;
    }
    std::string FileText(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
};

std::vector<uint8_t> Bytes(size_t size) {
    std::vector<uint8_t> bytes(size);
    for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<uint8_t>(i * 7 % 256);
    return bytes;
}

}  // namespace

TEST_P(CloudStorageTest, BytesAndMetadataRoundTrip) {
    auto saves = StorageReference(storage, "FileSavesV2");
    auto object = saves.Child("g-123 player");
    const std::map<std::string, std::string> metadata = {{"app_secret", "s3cr3t-setting-value"}, {"note", "ünïcode & = %"}};
    const auto bytes = Bytes(1 << 20);
    auto stored = Await(object.PutBytesAsync(bytes, metadata));
    EXPECT_EQ(stored.size, static_cast<int64_t>(bytes.size()));

    EXPECT_EQ(Await(object.GetBytesAsync()), bytes);
    auto read = Await(object.GetMetadataAsync());
    // The server keeps the secret but never hands it back.
    auto visible = metadata;
    if (server) visible.erase("app_secret");
    EXPECT_EQ(read.customMetadata, visible);
    if (server) {
        EXPECT_EQ(server->store().Get("FileSavesV2/g-123 player")->metadata.customMetadata, metadata);
    }
    EXPECT_EQ(read.size, static_cast<int64_t>(bytes.size()));
    EXPECT_EQ(read.path, "FileSavesV2/g-123 player");

    // A second write replaces bytes and metadata together.
    Await(object.PutBytesAsync({1, 2, 3}, {{"note", "second"}}));
    EXPECT_EQ(Await(object.GetBytesAsync()), (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_EQ(Await(object.GetMetadataAsync()).customMetadata, (std::map<std::string, std::string>{{"note", "second"}}));
    EXPECT_FALSE(log.Contains("s3cr3t"));
}

TEST_P(CloudStorageTest, AMissingObjectIsNotFoundAndLeavesAnEmptyFile) {
    auto local = folder.Write("downloaded.psv", "old contents");
    auto missing = StorageReference(storage, "FileSavesV2/g-123 player");
    auto download = missing.GetFileAsync(local);
    EXPECT_EQ(FileText(local), "");
    EXPECT_EQ(FailureOf(download), StorageErrorCode::ObjectNotFound);
    EXPECT_EQ(FailureOf(missing.GetMetadataAsync()), StorageErrorCode::ObjectNotFound);
    EXPECT_TRUE(std::filesystem::exists(local));
    EXPECT_EQ(FileText(local), "");

    Await(missing.PutBytesAsync({'s', 'a', 'v', 'e'}));
    Await(missing.GetFileAsync(local));
    EXPECT_EQ(FileText(local), "save");
}

TEST_P(CloudStorageTest, NamesThatCouldLeaveTheBucketAreRefused) {
    auto root = StorageReference(storage, "FileSavesV2");
    for (const char* name : {"../x", "..", ".", "a//b", "a\\b", "", "ok/../../x"}) {
        SCOPED_TRACE(name);
        EXPECT_THROW(root.Child(name), ArgumentException);
    }
    EXPECT_THROW(StorageReference(storage, "/etc/passwd"), ArgumentException);
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "x"));
}

INSTANTIATE_TEST_SUITE_P(Backends, CloudStorageTest, ::testing::Values("embedded", "http"));

TEST(CloudStorage, TransportFailuresAreToldApartFromMissingObjects) {
    Runtime runtime;
    LogCapture log;
    TempFolder folder;
    auto failureOf = [&](Task<std::vector<uint8_t>> task) {
        EXPECT_TRUE(StepUntil(runtime, [&] { return task.IsCompleted(); }));
        try {
            task.GetResult();
        } catch (const StorageException& e) {
            return e.ErrorCode();
        }
        return StorageErrorCode::Unknown;
    };

    CloudStorageServer server(folder.Path() / "bucket");
    auto http = std::make_shared<HttpCloudStorage>(server.address());
    server.server().Stop();
    EXPECT_EQ(failureOf(StorageReference(http, "a").GetBytesAsync()), StorageErrorCode::Unavailable);

    auto embedded = std::make_shared<EmbeddedCloudStorage>(folder.Path() / "local", 1);
    embedded->FailNext(EmbeddedCloudStorage::Operation::Get, StorageErrorCode::Unavailable, "network down");
    EXPECT_EQ(failureOf(StorageReference(embedded, "a").GetBytesAsync()), StorageErrorCode::Unavailable);
    EXPECT_EQ(failureOf(StorageReference(embedded, "a").GetBytesAsync()), StorageErrorCode::ObjectNotFound);

    CancellationTokenSource source;
    auto canceled = StorageReference(embedded, "a").GetBytesAsync(source.Token());
    source.Cancel();
    runtime.Step();
    EXPECT_EQ(canceled.Status(), TaskStatus::Canceled);
    EXPECT_EQ(embedded->calls().size(), 3u);
}


// The embedded storage's files are written and read on the runtime's workers, never in the call,
// and in the order of the calls: a read sees every write asked for before it.
TEST(EmbeddedCloudStorage, TheDiskIsTouchedOffTheMainThreadInTheOrderOfTheCalls) {
    Runtime runtime;
    TempFolder folder;
    auto storage = std::make_shared<EmbeddedCloudStorage>(folder.Path() / "bucket", 1);
    std::promise<void> release;
    std::shared_future<void> held = release.get_future().share();
    for (int i = 0; i < 2; ++i) runtime.threadPool().Post([held] { held.wait(); });
    auto first = storage->PutBytes("FileSavesV2/a", {1}, {});
    auto second = storage->PutBytes("FileSavesV2/a", {2, 2}, {{"note", "second"}});
    auto read = storage->GetBytes("FileSavesV2/a", {});
    auto metadata = storage->GetMetadata("FileSavesV2/a");
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "bucket" / "objects" / "FileSavesV2" / "a")) << "a call waited for the device";
    for (int i = 0; i < 5; ++i) runtime.Step();
    EXPECT_FALSE(read.IsCompleted()) << "an answer waits for its work, however late";
    release.set_value();
    EXPECT_TRUE(StepUntil(runtime, [&] { return read.IsCompleted() && metadata.IsCompleted(); }));
    EXPECT_EQ(first.GetResult().size, 1);
    EXPECT_EQ(read.GetResult(), (std::vector<uint8_t>{2, 2}));
    EXPECT_EQ(metadata.GetResult().customMetadata, (std::map<std::string, std::string>{{"note", "second"}}));
}

// An object larger than a profile can be is not read, and the read fails; it stays where it is, so
// that nobody takes it for a missing one and replaces it.
TEST(EmbeddedCloudStorage, AnObjectPastItsBoundIsRefusedUnreadAndKept) {
    Runtime runtime;
    TempFolder folder;
    auto storage = std::make_shared<EmbeddedCloudStorage>(folder.Path() / "bucket", 1);
    auto put = storage->PutBytes("FileSavesV2/a", {1}, {});
    EXPECT_TRUE(StepUntil(runtime, [&] { return put.IsCompleted(); }));
    const auto object = folder.Path() / "bucket" / "objects" / "FileSavesV2" / "a";
    std::filesystem::resize_file(object, uintmax_t{2} << 30);
    auto read = storage->GetBytes("FileSavesV2/a", {});
    EXPECT_TRUE(StepUntil(runtime, [&] { return read.IsCompleted(); }));
    try {
        read.GetResult();
        ADD_FAILURE() << "the read succeeded";
    } catch (const StorageException& error) {
        EXPECT_NE(error.ErrorCode(), StorageErrorCode::ObjectNotFound);
    }
    EXPECT_EQ(std::filesystem::file_size(object), uintmax_t{2} << 30);
    EXPECT_FALSE(std::filesystem::exists(object.string() + ".unreadable"));
    auto metadata = storage->GetMetadata("FileSavesV2/a");
    EXPECT_TRUE(StepUntil(runtime, [&] { return metadata.IsCompleted(); }));
    EXPECT_EQ(metadata.GetResult().size, int64_t{2} << 30) << "still there";
}

}  // namespace quorvex::tests::CloudStorageTest
