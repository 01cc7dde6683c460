/*
 * Runs the first-load asset download against fake bundle, text, loading-screen, dialog and reset
 * services, so that a test decides when a download advances or fails. The fixture's Make() wires
 * the system to the same fake objects the test reads afterwards. A test registers pending
 * downloads with Remote(), starts the system and then calls runtime.Step() to let the waiting task
 * go on. The outcome is read from the returned task and from the requests the fakes recorded. No
 * result is there before the first step, because the connection check answers on a later frame.
 */
#include "App/Startup/InitialAssetsDownloadSystem.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Exceptions.h"
#include "platform/kits/remoteconfig/FakeRemoteConfigProvider.h"
#include "platform/kits/remoteconfig/RemoteConfigService.h"
#include "platform/runtime/Runtime.h"
#include "platform/tasks/TaskCompletionSource.h"

#include "support/FakeAssetBundles.h"
#include "support/FakeHandlers.h"

using namespace quorvex;

namespace quorvex::tests::InitialAssetsDownloadSystemTest {

namespace {

struct Download : ::testing::Test {
    // Each frame waits for the workers, as the runner's does: the connection check is theirs.
    platform::Runtime runtime{[] {
        platform::RuntimeOptions options;
        options.lockstepWorkers = true;
        return options;
    }()};
    // Bundles with a download status need a download, which the test moves along.
    std::shared_ptr<fakes::AssetBundles> bundles = [] {
        auto bundles = std::make_shared<fakes::AssetBundles>();
        bundles->onDeviceUnlessDownloading = true;
        return bundles;
    }();
    std::shared_ptr<platform::FakeRemoteConfigProvider> provider = std::make_shared<platform::FakeRemoteConfigProvider>();
    std::shared_ptr<fakes::Handler<LocalizedBatchRequest, LocalizedBatchResponse>> texts = [] {
        auto handler = std::make_shared<fakes::Handler<LocalizedBatchRequest, LocalizedBatchResponse>>();
        handler->answer = [](const LocalizedBatchRequest& request) {
            LocalizedBatchResponse response;
            // Only the progress text gets placeholders; any other key comes back as itself, so the
            // dialog assertions can compare keys instead of translations.
            for (const auto& key : request.keys) response.results[key] = key == "GENERIC.DOWNLOADING_INITIAL_ASSETS" ? "{0} of {1} MB" : key;
            return response;
        };
        return handler;
    }();
    std::shared_ptr<fakes::Handler<LoadingScreenRequest, LoadingScreenResponse>> loading =
        std::make_shared<fakes::Handler<LoadingScreenRequest, LoadingScreenResponse>>();
    std::shared_ptr<fakes::Handler<ShowDialogRequest, ShowDialogResponse>> dialog = [] {
        auto handler = std::make_shared<fakes::Handler<ShowDialogRequest, ShowDialogResponse>>();
        // The answer is a task that is already complete with button 0, so the restart follows the
        // dialog without another frame.
        handler->answer = [](const ShowDialogRequest&) { return ShowDialogResponse{platform::Task<int32_t>::FromResult(0), nullptr}; };
        return handler;
    }();
    std::shared_ptr<fakes::Handler<AppResetRequest, AppResetResponse>> reset = std::make_shared<fakes::Handler<AppResetRequest, AppResetResponse>>();

    // A download in the foreground always fails on a cache error.
    ~Download() override { EXPECT_TRUE(bundles->foregroundedPastCacheErrors.empty()); }

    InitialAssetsDownloadSystem Make() {
        InitialAssetsDownloadSystem::Dependencies deps;
        // One gear bundle and two enemies, in this order: the tests compare the foregrounded names
        // as an ordered list.
        deps.firstLoadItems.gearItems = {{"gear_bananagun", AssetLocationGroup::GearAssets}};
        deps.firstLoadItems.enemies = {{"enemy_slime", AssetLocationGroup::ChapterAssets}, {"enemy_bat", AssetLocationGroup::ChapterAssets}};
        deps.assetBundleService = bundles;
        deps.localization = texts;
        deps.loadingScreen = loading;
        deps.dialog = dialog;
        deps.appReset = reset;
        deps.remoteConfig = platform::RemoteConfigService::Create(provider);
        return InitialAssetsDownloadSystem(std::move(deps));
    }
    // The returned status is the same object the fake bundles hold, so changing its fields later
    // is what moves the download along for the system.
    std::shared_ptr<DownloadStatus> Remote(const std::string& name, int64_t length) {
        auto status = std::make_shared<DownloadStatus>();
        status->length = length;
        bundles->downloads[name] = status;
        return status;
    }
};

}  // namespace

TEST(InitialAssetsDownloadProgress, ShowsMegabytesAndAProgressOnlyAboveTheSmallestSizes) {
    // 1048576 bytes are one megabyte here, so 3145728 / 1048576 gives the 3.0.
    EXPECT_EQ(InitialAssetsDownloadSystem::ProgressMessage("{0} of {1}", 1048576, 3145728), "1.0 of 3.0");
    EXPECT_NEAR(InitialAssetsDownloadSystem::ProgressOf(1048576, 3145728), 0.3333f, 0.0001f);
    // 700 of 1500 bytes is nearly half, yet the progress stays 0 for so small a download; a total
    // of 0 also gives 0 instead of a division by zero.
    EXPECT_EQ(InitialAssetsDownloadSystem::ProgressOf(700, 1500), 0.0f);
    EXPECT_EQ(InitialAssetsDownloadSystem::ProgressOf(0, 0), 0.0f);
}

TEST_F(Download, EverythingLocalOrNoConnectionAsksNothingAndSucceeds) {
    auto system = Make();
    auto local = system.TryDownloadInitialAssets({});
    EXPECT_FALSE(local.IsCompleted()) << "the connection check answers at the next frame";
    runtime.Step();
    ASSERT_TRUE(local.IsCompleted());
    EXPECT_TRUE(local.GetResult());
    // Bundles already on the device are still brought to the foreground, gear first and then the
    // enemies in list order.
    EXPECT_EQ(bundles->foregrounded, (std::vector<std::string>{"gear_bananagun", "enemy_slime", "enemy_bat"}));

    bundles->foregrounded.clear();
    // With a bundle now waiting for download, the missing connection alone explains why nothing is
    // asked for below.
    Remote("enemy_slime", 5000);
    provider->SetHasInternet(false);
    auto offline = system.TryDownloadInitialAssets({});
    runtime.Step();
    ASSERT_TRUE(offline.IsCompleted());
    EXPECT_TRUE(offline.GetResult());
    EXPECT_TRUE(bundles->foregrounded.empty());
    EXPECT_TRUE(loading->requests.empty());
    EXPECT_TRUE(texts->requests.empty());
    EXPECT_TRUE(dialog->requests.empty());
}

TEST_F(Download, ADownloadShowsItsProgressThenAFailureAsksForARestartAndStops) {
    struct Case {
        std::exception_ptr failure;
        std::string header;
    };
    const Case cases[] = {
        {std::make_exception_ptr(platform::AssetCachingException("Caching Asset Failed")), "SYSTEM.CHAPTER_DOWNLOAD_STORAGE_ERROR_TITLE"},
        {std::make_exception_ptr(platform::IOException("HTTP 500")), "SYSTEM.CHAPTER_DOWNLOAD_ERROR_TITLE"},
    };
    // The fixture's fakes live through both passes, so their records are cleared before each one;
    // otherwise the size checks would count the first pass again.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.header);
        bundles->downloads.clear();
        bundles->foregrounded.clear();
        loading->requests.clear();
        dialog->requests.clear();
        reset->requests.clear();
        auto slime = Remote("enemy_slime", 3145728);
        auto system = Make();
        auto result = system.TryDownloadInitialAssets({});
        runtime.Step();
        EXPECT_FALSE(result.IsCompleted());
        ASSERT_EQ(loading->requests.size(), 1u);
        EXPECT_EQ(loading->requests[0].message, "0.0 of 3.0 MB");
        EXPECT_TRUE(loading->requests[0].overrideSplash);
        // A third of the 3145728 bytes: the message turns to 1.0 of 3.0 and the progress to
        // 0.3333.
        slime->downloaded = 1048576;
        runtime.Step();
        EXPECT_EQ(loading->requests.back().message, "1.0 of 3.0 MB");
        EXPECT_NEAR(loading->requests.back().progress, 0.3333f, 0.0001f);

        // State and exception are both set before the next step, so the system sees a finished
        // download together with its failure.
        slime->state = DownloadStatus::State::Complete;
        slime->result.exception = c.failure;
        runtime.Step();
        ASSERT_TRUE(result.IsCompleted());
        EXPECT_FALSE(result.GetResult());
        // The last loading request withdraws the text and the splash override, so the dialog is
        // not left behind a progress message.
        EXPECT_EQ(loading->requests.back().message, "");
        EXPECT_FALSE(loading->requests.back().overrideSplash);
        ASSERT_EQ(dialog->requests.size(), 1u);
        EXPECT_EQ(dialog->requests[0].header, c.header);
        EXPECT_EQ(dialog->requests[0].buttonText, "GENERIC.RESTART");
        EXPECT_EQ(reset->requests.size(), 1u);
        // The bundle after the failed one is never looked at.
        EXPECT_EQ(bundles->foregrounded, (std::vector<std::string>{"gear_bananagun", "enemy_slime"}));
    }
}

}  // namespace quorvex::tests::InitialAssetsDownloadSystemTest
