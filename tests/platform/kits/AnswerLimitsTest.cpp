// Every kit that reads a server's answer holds it to its cap and its deadline: a server that sends
// too much, trickles or never answers costs at most that, and the call fails as the kit fails.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/kits/clouddb/CloudDatabaseException.h"
#include "platform/kits/clouddb/HttpCloudDatabase.h"
#include "platform/kits/cloudstorage/HttpCloudStorage.h"
#include "platform/kits/cloudstorage/StorageException.h"
#include "platform/kits/cloudstorage/StorageReference.h"
#include "platform/kits/remoteconfig/HttpRemoteConfigProvider.h"
#include "platform/kits/remoteconfig/RemoteConfigException.h"
#include "platform/log/LogCapture.h"
#include "platform/runtime/Runtime.h"
#include "platform/web/LoopbackServer.h"
#include "support/HostileAnswers.h"
#include "support/TempFolder.h"

using namespace platform;
namespace quorvex::tests::AnswerLimitsTest {

using testsupport::AllHostile;
using testsupport::Hostile;
using testsupport::HostileAnswer;
using testsupport::HostileName;

namespace {

// Both limits are small so that running into them takes little time and data. With one second, the
// allowed time below comes to 1000 + 2500 = 3500 ms.
constexpr int32_t deadlineSeconds = 1;
constexpr uint64_t capBytes = 1024;
// The deadline plus room for a loaded machine; far below what any of the hostile answers takes.
constexpr std::chrono::milliseconds within{deadlineSeconds * 1000 + 2500};

// Shared by the tests of the three kits. Members are destroyed in reverse order, so the server
// goes away before the log and the runtime.
struct AnswerLimits : ::testing::Test {
    Runtime runtime;
    LogCapture log;
    LoopbackServer server;

    // Runs the call to its end and gives its failure, which must be of the kit's own kind.
    template <typename Failure, typename T>
    std::optional<Failure> FailureOf(Task<T> task) {
        // The runtime has to be stepped for the task to finish, and the time this takes is what
        // gets compared with the allowed limit.
        const auto took = testsupport::TimedStepUntil(runtime, [&] { return task.IsCompleted(); });
        EXPECT_LT(took, within);
        try {
            // GetResult throws the failure that the task ended with. Only the kit's own exception
            // type is caught here; another type leaves the function and fails the test.
            task.GetResult();
        } catch (const Failure& failure) {
            return failure;
        }
        ADD_FAILURE() << "the call succeeded";
        return std::nullopt;
    }
};

// Splits the hostile answers by the limit that ends them: these two run into the deadline, and the
// tests expect the remaining kinds to run into the byte cap.
bool IsTimeLimit(Hostile kind) { return kind == Hostile::Trickle || kind == Hostile::Never; }

TEST_F(AnswerLimits, TheCloudDatabaseFailsPastItsCapOrDeadline) {
    for (Hostile kind : AllHostile()) {
        SCOPED_TRACE(HostileName(kind));
        server.Route("GET", "/db/*", HostileAnswer(kind, capBytes));
        HttpCloudDatabase database(server.address(), deadlineSeconds, capBytes);
        DatabaseQueryParameters read;
        read.path = "leaderboard/players";
        const auto failure = FailureOf<CloudDatabaseException>(database.Get(read));
        // An assertion that stops the test is needed here, because the lines below read through
        // the optional.
        ASSERT_TRUE(failure);
        // A deadline maps to Unavailable and an answer over the cap to Unknown, so a caller can
        // tell a server it could not wait for from one that sent too much.
        EXPECT_EQ(failure->Error(), IsTimeLimit(kind) ? CloudDatabaseError::Unavailable : CloudDatabaseError::Unknown);
        EXPECT_NE(failure->Message().find(IsTimeLimit(kind) ? "Request timeout" : "exceeds the limit of 1024 bytes"), std::string::npos)
            << failure->Message();
    }
}

TEST_F(AnswerLimits, TheCloudStorageFailsPastItsCapOrDeadlineAndLeavesTheFileEmpty) {
    TempFolder folder;
    for (Hostile kind : AllHostile()) {
        SCOPED_TRACE(HostileName(kind));
        server.Route("GET", "/o/*", HostileAnswer(kind, capBytes, "PSV"));
        auto storage = std::make_shared<HttpCloudStorage>(server.address(), deadlineSeconds, capBytes);
        const auto file = folder.Path() / "download.part";
        const auto failure = FailureOf<StorageException>(StorageReference(storage, "FileSavesV2/p1").GetFileAsync(file));
        ASSERT_TRUE(failure);
        EXPECT_EQ(failure->ErrorCode(), IsTimeLimit(kind) ? StorageErrorCode::Unavailable : StorageErrorCode::Unknown);
        // file_size throws when the file is missing, so this also requires that the download left
        // a file behind, holding none of the bytes that arrived before the failure.
        EXPECT_EQ(std::filesystem::file_size(file), 0u);
    }
}

TEST_F(AnswerLimits, TheRemoteConfigurationFailsPastItsCapOrDeadline) {
    for (Hostile kind : AllHostile()) {
        SCOPED_TRACE(HostileName(kind));
        server.Route("POST", "/fetch", HostileAnswer(kind, capBytes, "{\"config\": {\"Globals\": \""));
        HttpRemoteConfigProvider provider(server.address(), nullptr, deadlineSeconds, capBytes);
        const auto failure = FailureOf<RemoteConfigException>(provider.Fetch(RemoteConfigRequest{}));
        ASSERT_TRUE(failure);
        // This test tells the two failures apart by their message alone. 1024 in the text is
        // capBytes, so changing the constant means changing the expected texts here and in the
        // database test.
        const std::string expected = IsTimeLimit(kind) ? "could not be reached: Request timeout" : "exceeds the limit of 1024 bytes";
        EXPECT_NE(failure->Message().find(expected), std::string::npos) << failure->Message();
    }
}

}  // namespace

}  // namespace quorvex::tests::AnswerLimitsTest
