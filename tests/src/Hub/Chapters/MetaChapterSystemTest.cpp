/*
 * Drives a MetaChapterSystem through showing, downloading, preloading and swapping chapter scenes,
 * with fakes standing in for its collaborators. A test scripts bundles or a download in the
 * fixture, calls the system, and steps the runtime by hand wherever the work spans frames. What
 * the system did is then read from the requests the fake handlers recorded, the reference counts
 * in the fake bundles and the scene object under the background. Those recordings pile up over the
 * life of a fixture, so tests that loop over cases clear the ones they check at the start of each
 * pass.
 */
#include <gtest/gtest.h>

#include <any>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Exceptions.h"
#include "platform/assets/AssetBundle.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "platform/tasks/TaskCompletionSource.h"

#include "../../App/Scopes/MetagameFakes.h"
#include "Hub/Chapters/MetaChapterSystem.h"
#include "support/FakeAssetBundles.h"
#include "support/FakeHandlers.h"

using namespace quorvex;
namespace quorvex::tests::MetaChapterSystemTest {

using platform::AssetBundle;
using platform::ObjectRef;
using platform::Task;

namespace {

// Bundles of scene templates: only those listed are on the device, and a bundle with a scripted
// download answers the foreground preload with that status.
class ChapterBundles final : public fakes::AssetBundles {
public:
    ChapterBundles() { everyBundleOnDevice = false; }
    std::shared_ptr<DownloadStatus> PreloadInForeground(const AssetBundleLocation& location, bool failOnCacheError) override {
        // These two expectations sit in the fake, so they hold for every foreground preload of
        // every test here, including tests that look only at scenes or dialogs.
        EXPECT_TRUE(failOnCacheError);
        EXPECT_EQ(location.group, AssetLocationGroup::ChapterAssets);
        return AssetBundles::PreloadInForeground(location, failOnCacheError);
    }
};

using LoadingHandler = fakes::Handler<LoadingScreenRequest, LoadingScreenResponse>;
using DialogHandler = fakes::Handler<ShowDialogRequest, ShowDialogResponse>;
using ResetHandler = fakes::Handler<AppResetRequest, AppResetResponse>;
using AnalyticsHandler = fakes::Handler<AnalyticsReportEventRequest, AnalyticsReportEventResponse>;
using BatchHandler = fakes::Handler<LocalizedBatchRequest, LocalizedBatchResponse>;
using RootHandler = fakes::Handler<UIRootRequest, UIRootResponse>;

// Reads one analytics property with its exact type. any_cast does not convert, so a value stored
// as int64_t but read as int32_t throws, just as an absent key does. The type named at each call
// is therefore part of what the test checks.
template <typename T>
T Property(const AnalyticsReportEventRequest& report, const std::string& key) {
    auto it = report.properties.find(key);
    if (it == report.properties.end()) throw std::out_of_range("no property " + key);
    return std::any_cast<T>(it->second);
}

struct MetaChapterSystemTest : ::testing::Test {
    // Declared first, so it exists before the background object below is created and is destroyed
    // after the system, which is the last member and goes first.
    platform::Runtime runtime;
    std::shared_ptr<metafakes::ChapterTable> chapters = metafakes::MakeChapters();
    std::shared_ptr<ChapterBundles> bundles = std::make_shared<ChapterBundles>();
    std::shared_ptr<LoadingHandler> loading = std::make_shared<LoadingHandler>();
    std::shared_ptr<DialogHandler> dialog = std::make_shared<DialogHandler>();
    std::shared_ptr<ResetHandler> reset = std::make_shared<ResetHandler>();
    std::shared_ptr<AnalyticsHandler> analytics = std::make_shared<AnalyticsHandler>();
    std::shared_ptr<BatchHandler> texts = std::make_shared<BatchHandler>();
    std::shared_ptr<RootHandler> roots = std::make_shared<RootHandler>();
    platform::GameObject* background = platform::GameObject::Create("Background");
    // Stands for the player's button press: the dialog counts as open until a test sets a result
    // here.
    platform::TaskCompletionSource<int32_t> dialogPressed;
    std::shared_ptr<MetaChapterSystem> system;

    MetaChapterSystemTest() {
        // Nine chapters, indices 0 to 8, so the loop registers meta_0 to meta_8. No level_ bundle
        // is registered; tests that care about one name it themselves.
        chapters->length = 9;
        for (int chapter = 0; chapter < chapters->GetDataCollectionLength(); ++chapter) AddSceneBundle(chapter);
        // Each key is answered with itself, so expected texts can be written as keys. The progress
        // text is the exception, because it needs its two placeholders to show how the amounts are
        // formatted.
        texts->answer = [](const LocalizedBatchRequest& request) {
            LocalizedBatchResponse response;
            for (const auto& key : request.keys) response.results[key] = key;
            response.results["GENERIC.DOWNLOADING_CHAPTER"] = "{0} of {1} MB";
            return response;
        };
        roots->answer = [this](const UIRootRequest& request) {
            EXPECT_EQ(request.rootType, UIRootRequest::RootType::Background);
            return UIRootResponse{background->transform()};
        };
        // The member is read when the dialog is requested, not when this lambda is made. A test
        // can thus put a fresh completion source in place between cases and the next dialog will
        // wait on that one.
        dialog->answer = [this](const ShowDialogRequest&) { return ShowDialogResponse{dialogPressed.GetTask(), {}}; };
        MetaChapterSystem::Dependencies d{chapters, loading, dialog, reset, analytics, texts, roots, bundles};
        system = std::make_shared<MetaChapterSystem>(std::move(d));
    }

    void AddSceneBundle(int chapter) {
        bundles->bundles["meta_" + std::to_string(chapter)] = metafakes::ChapterScene(chapter);
    }
    // Scripts a foreground download for a bundle. The returned status is the same object the fake
    // hands out, so a test moves the download along by changing its fields and then stepping
    // frames. Length is in bytes, and scripting the same bundle again replaces the earlier status.
    std::shared_ptr<DownloadStatus> Download(const std::string& bundle, int64_t length, std::string url = "https://cdn.test/b") {
        auto status = std::make_shared<DownloadStatus>();
        status->location = AssetBundleLocation{bundle, AssetLocationGroup::ChapterAssets};
        status->state = DownloadStatus::State::Started;
        status->length = length;
        status->url = std::move(url);
        bundles->downloads[bundle] = status;
        return status;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) runtime.Step();
    }
    std::vector<std::string> Events() const {
        std::vector<std::string> names;
        for (const auto& report : analytics->requests) names.push_back(report.eventName);
        return names;
    }
    // Gives the empty string both when no scene was ever shown and when the shown one has been
    // destroyed, so tests compare names without a null check.
    std::string ShownScene() const {
        platform::GameObject* shown = system->instantiatedChapterObject().Get();
        return shown ? shown->name : "";
    }
};

}  // namespace

TEST_F(MetaChapterSystemTest, BothBundlesOnTheDeviceShowTheSceneWithoutLoadingScreenOrAnalytics) {
    auto initialized = system->InitializeChapter(0, {});
    // No frame has been stepped yet: with nothing to download, initialisation must finish within
    // the call itself.
    ASSERT_TRUE(initialized.IsCompleted());
    EXPECT_TRUE(initialized.GetResult());
    EXPECT_TRUE(loading->requests.empty());
    EXPECT_TRUE(analytics->requests.empty());
    EXPECT_TRUE(dialog->requests.empty());
    EXPECT_EQ(ShownScene(), "meta_0");
    EXPECT_EQ(system->instantiatedChapterObject()->transform()->parent(), background->transform());
    // One reference stays held for as long as the scene is shown; the swap tests below check that
    // it is given back.
    EXPECT_EQ(bundles->held["meta_0"], 1);
}

TEST_F(MetaChapterSystemTest, AMissingLevelBackgroundDownloadsBehindTheLoadingScreenAndReportsWithoutTheQuery) {
    // 2097152 is 2 * 1024 * 1024, which gives round figures in both texts: "2 MB" in analytics and
    // "2.0" on the loading screen. The address carries a port, a query and a fragment so that the
    // reported location shows all three dropped.
    auto status = Download("level_3", 2097152, "https://cdn.test:8443/chapters/level_3?sig=SECRET&exp=9#part");
    auto initialized = system->InitializeChapter(3, {});
    ASSERT_FALSE(initialized.IsCompleted());
    ASSERT_EQ(Events(), std::vector<std::string>{"chapter foreground download started"});
    const AnalyticsReportEventRequest& started = analytics->requests[0];
    EXPECT_FALSE(started.immediate);
    EXPECT_EQ(Property<std::string>(started, "asset_id"), "level_3");
    // Analytics count chapters from one, so index 3 is reported as 4.
    EXPECT_EQ(Property<int32_t>(started, "downloaded_chapter_id"), 4);
    EXPECT_EQ(Property<std::string>(started, "download_location"), "https://cdn.test/chapters/level_3");
    EXPECT_EQ(Property<int64_t>(started, "package_size_bytes"), 2097152);
    EXPECT_EQ(Property<std::string>(started, "package_size"), "2 MB");
    // The error and restart texts are fetched in the same single batch as the progress text,
    // before it is known whether the download will fail. The comparison depends on the order of
    // the keys.
    ASSERT_EQ(texts->requests.size(), 1u);
    EXPECT_EQ(texts->requests[0].keys,
              (std::vector<std::string>{"GENERIC.DOWNLOADING_CHAPTER", "SYSTEM.EXCEPTION", "SYSTEM.CHAPTER_DOWNLOAD_ERROR_TITLE",
                                        "SYSTEM.CHAPTER_DOWNLOAD_ERROR", "SYSTEM.CHAPTER_DOWNLOAD_STORAGE_ERROR_TITLE",
                                        "SYSTEM.CHAPTER_DOWNLOAD_STORAGE_ERROR", "GENERIC.RESTART"}));

    // Half of the length: 1048576 / 2097152 gives the progress of 0.5 and the text "1.0 of 2.0 MB"
    // after the next frame.
    status->downloaded = 1048576;
    Frames(1);
    // Refers into the recorded requests, which can grow with each frame, so all checks on it come
    // before frames are stepped again.
    const LoadingScreenRequest& halfWay = loading->requests.back();
    EXPECT_EQ(halfWay.action, LoadingScreenRequest::ScreenAction::Show);
    EXPECT_EQ(halfWay.backgroundMode, LoadingScreenRequest::BackgroundMode::SetSplashImage);
    EXPECT_EQ(halfWay.message, "1.0 of 2.0 MB");
    EXPECT_FALSE(halfWay.localize);
    EXPECT_TRUE(halfWay.showProgress);
    EXPECT_TRUE(halfWay.overrideSplash);
    EXPECT_FLOAT_EQ(halfWay.progress, 0.5f);

    status->downloaded = status->length;
    status->state = DownloadStatus::State::Complete;
    Frames(2);
    ASSERT_TRUE(initialized.IsCompleted());
    EXPECT_TRUE(initialized.GetResult());
    // After the download the loading screen stays up for the scene load: same picture, but no
    // message and no progress bar.
    const LoadingScreenRequest& kept = loading->requests.back();
    EXPECT_EQ(kept.backgroundMode, LoadingScreenRequest::BackgroundMode::UseExisting);
    EXPECT_FALSE(kept.showProgress);
    EXPECT_TRUE(kept.message.empty());
    ASSERT_EQ(Events(), (std::vector<std::string>{"chapter foreground download started", "chapter foreground downloaded completed"}));
    const AnalyticsReportEventRequest& completed = analytics->requests[1];
    EXPECT_EQ(Property<std::string>(completed, "asset_id"), "level_3");
    EXPECT_EQ(Property<std::string>(completed, "download_location"), "https://cdn.test/chapters/level_3");
    // Measured from real elapsed time, so only its type and sign can be checked.
    EXPECT_GE(Property<float>(completed, "download_time"), 0.0f);
    EXPECT_EQ(ShownScene(), "meta_3");
}

TEST_F(MetaChapterSystemTest, ADownloadOfAtMost1500BytesShowsNoProgress) {
    // 1500 tests the limit itself and 10 a size well below it.
    for (int64_t length : {1500, 10}) {
        loading->requests.clear();
        auto status = Download("level_1", length);
        auto initialized = system->InitializeChapter(1, {});
        // For 1500 these are 750 and 1500 bytes, which would otherwise show as progress 0.5 and
        // 1.0.
        for (int64_t done : {length / 2, length}) {
            status->downloaded = done;
            Frames(1);
        }
        status->state = DownloadStatus::State::Complete;
        Frames(2);
        ASSERT_TRUE(initialized.IsCompleted()) << length;
        // A request may still ask for the progress bar, but then its value has to stay at zero.
        for (const auto& request : loading->requests)
            if (request.showProgress) {
                EXPECT_EQ(request.progress, 0.0f) << length;
            }
        // Keeps the loop above from passing on an empty list: the loading screen must have been
        // updated while the small download ran.
        EXPECT_GT(loading->requests.size(), 2u) << length;
    }
}

TEST_F(MetaChapterSystemTest, AFailedDownloadShowsItsRestartDialogThenResetsTheAppAndAnswersFalse) {
    // The kind of exception picks the dialog: a caching failure gets the storage texts, while an
    // ordinary I/O failure gets the general download texts.
    struct Case {
        std::exception_ptr failure;
        std::string title;
        std::string text;
    } cases[] = {
        {std::make_exception_ptr(platform::AssetCachingException("Caching Asset Failed")), "SYSTEM.CHAPTER_DOWNLOAD_STORAGE_ERROR_TITLE",
         "SYSTEM.CHAPTER_DOWNLOAD_STORAGE_ERROR"},
        {std::make_exception_ptr(platform::IOException("timed out")), "SYSTEM.CHAPTER_DOWNLOAD_ERROR_TITLE", "SYSTEM.CHAPTER_DOWNLOAD_ERROR"},
    };
    for (const Case& c : cases) {
        dialog->requests.clear();
        reset->requests.clear();
        analytics->requests.clear();
        // The source from the previous case is already completed; left in place, it would answer
        // the next dialog at once and the reset would not wait.
        dialogPressed = platform::TaskCompletionSource<int32_t>();
        auto status = Download("meta_2", 4096);
        // Complete only means the download has ended; the result tells success from failure. As it
        // has ended before initialisation starts, the dialog is requested within the call, without
        // a frame.
        status->state = DownloadStatus::State::Complete;
        status->result = Result<std::vector<uint8_t>>::FromException(c.failure);
        auto initialized = system->InitializeChapter(2, {});
        ASSERT_EQ(dialog->requests.size(), 1u) << c.title;
        EXPECT_EQ(dialog->requests[0].header, c.title);
        EXPECT_EQ(dialog->requests[0].text, c.text);
        EXPECT_EQ(dialog->requests[0].buttonText, "GENERIC.RESTART");
        EXPECT_FALSE(dialog->requests[0].showCloseButton);
        EXPECT_TRUE(reset->requests.empty()) << "the reset waits for the button";
        dialogPressed.TrySetResult(0);
        Frames(1);
        ASSERT_TRUE(initialized.IsCompleted()) << c.title;
        // The failure is reported as a plain false, so GetResult must not throw here.
        EXPECT_FALSE(initialized.GetResult());
        EXPECT_EQ(reset->requests.size(), 1u);
        // The completed event belongs to successful downloads, so only the start is reported.
        EXPECT_EQ(Events(), std::vector<std::string>{"chapter foreground download started"});
        EXPECT_EQ(ShownScene(), "");
        bundles->downloads.clear();
    }
}

TEST_F(MetaChapterSystemTest, PreloadingQueuesTheMissingBundlesOfTheChaptersUpToTheOneGiven) {
    struct Case {
        // The bound is inclusive: 0 queues both bundles of chapter 0, scene before level, and -1
        // queues nothing.
        int32_t upTo;
        std::vector<std::string> preloaded;
    } cases[] = {{0, {"meta_0", "level_0"}}, {-1, {}}, {1, {"meta_0", "level_0", "meta_1"}}};
    // Being on the device already, level_1 is skipped, which is why the case for 1 ends with
    // meta_1.
    bundles->onDevice = {"level_1"};
    for (const Case& c : cases) {
        bundles->preloaded.clear();
        system->PreloadAllChaptersUpToCurrentChapter(c.upTo);
        EXPECT_EQ(bundles->preloaded, c.preloaded) << c.upTo;
    }
    bundles->preloaded.clear();
    // The length, 9, is one past the last index. Such a chapter is ignored rather than queued or
    // refused with an exception.
    system->PreloadChapter(chapters->GetDataCollectionLength());
    EXPECT_TRUE(bundles->preloaded.empty());
}

TEST_F(MetaChapterSystemTest, ASwappedSceneReplacesTheShownOneAndGivesBackItsReference) {
    auto initialized = system->InitializeChapter(2, {});
    ASSERT_TRUE(initialized.IsCompleted());
    // Keeps track of the first scene object so that its destruction can be seen after the swap.
    ObjectRef<platform::GameObject> second = system->instantiatedChapterObject();
    auto swapped = system->LoadChapterAsset("meta_5", 5, {});
    ASSERT_TRUE(swapped.IsCompleted());
    EXPECT_EQ(swapped.GetResult()->name, "meta_5");
    Frames(1);
    EXPECT_TRUE(second.IsNull()) << "the scene of chapter 2 is destroyed";
    EXPECT_EQ(ShownScene(), "meta_5");
    // LoadChapterAsset changes what is shown but not which chapter is selected; that stays as
    // InitializeChapter set it.
    EXPECT_EQ(system->currentChapterIndex(), 2);
    EXPECT_EQ(bundles->held["meta_2"], 0);
    EXPECT_EQ(bundles->held["meta_5"], 1);

    // Back to the selected chapter, as the chapter map does on closing, then the hub scope goes.
    auto back = system->LoadChapterAsset("meta_2", 2, {});
    ASSERT_TRUE(back.IsCompleted());
    EXPECT_EQ(bundles->held["meta_5"], 0);
    // Disposing removes the shown scene and returns the last reference, so no bundle used here
    // stays held.
    system->Dispose();
    Frames(1);
    EXPECT_EQ(ShownScene(), "");
    EXPECT_EQ(bundles->held["meta_2"], 0);
}

TEST_F(MetaChapterSystemTest, ASecondInitialisationUnloadsTheFirstAndABadBundleFailsWithoutKeepingAReference) {
    // The second call follows without a Dispose between them, so InitializeChapter itself has to
    // release meta_0.
    ASSERT_TRUE(system->InitializeChapter(0, {}).IsCompleted());
    ASSERT_TRUE(system->InitializeChapter(4, {}).IsCompleted());
    EXPECT_EQ(bundles->held["meta_0"], 0);
    EXPECT_EQ(bundles->held["meta_4"], 1);

    bundles->bundles.erase("meta_6");
    auto missing = system->LoadChapterAsset("meta_6", 6, {});
    ASSERT_TRUE(missing.IsCompleted());
    // A failed load still completes its task; the exception surfaces only when the result is read.
    EXPECT_THROW(missing.GetResult(), platform::IOException);
    EXPECT_EQ(bundles->held["meta_6"], 0);
    // A bundle without the chapter's template.
    auto wrong = system->LoadChapterAsset("meta_7", 8, {});
    ASSERT_TRUE(wrong.IsCompleted());
    // The bundle meta_7 loads, but it holds the scene made for chapter 7 while chapter 8 was asked
    // for. The try block is there because the message is checked as well as the type.
    try {
        wrong.GetResult();
        ADD_FAILURE() << "no template, no scene";
    } catch (const platform::InvalidOperationException& error) {
        EXPECT_STREQ(error.what(), "Loaded chapter ChapterAssets/meta_7 is null!");
    }
    EXPECT_EQ(bundles->held["meta_7"], 0);
    // Neither failed load disturbs the scene that was already up.
    EXPECT_EQ(ShownScene(), "meta_4");
}

TEST(MetaChapterSystemAddress, AnalyticsSeeSchemeHostAndPathOnly) {
    // User info, port, query and fragment are dropped, even when the port is the scheme's default,
    // as with 443. The colons inside an IPv6 host's brackets belong to the host and stay, and an
    // address without a path gains no trailing slash.
    struct Case {
        const char* url;
        const char* expected;
    } cases[] = {
        {"https://cdn.test/a/b.bundle?token=abc", "https://cdn.test/a/b.bundle"},
        {"https://user:pw@cdn.test:443/a#x", "https://cdn.test/a"},
        {"http://[::1]:8080/b?x", "http://[::1]/b"},
        {"https://cdn.test", "https://cdn.test"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(MetaChapterSystem::AddressForAnalytics(c.url), c.expected) << c.url;
}

}  // namespace quorvex::tests::MetaChapterSystemTest
