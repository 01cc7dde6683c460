/*
 * Checks how the bundle roots are read from AssetBundles.json and how the bundle and asset
 * services are registered in a container. The settings tests write small JSON files into a
 * temporary folder and compare the parsed roots or the exact error text. The registration test
 * then runs the whole path: a settings file points at a loopback server, the container builds both
 * services, and an asset load goes through the bundle download to a live object. Runtime frames
 * must be stepped for that load to finish, and disposing the container ends the asset's life.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "AssetManagement/AssetBundleService.h"
#include "AssetManagement/AssetBundleSettings.h"
#include "AssetManagement/AssetManagementRegistration.h"
#include "AssetManagement/AssetService.h"
#include "platform/Exceptions.h"
#include "platform/di/Container.h"
#include "platform/runtime/Runtime.h"
#include "platform/scene/GameObject.h"
#include "platform/tasks/Tasks.h"
#include "platform/web/LoopbackServer.h"
#include "support/FakeTimingService.h"
#include "support/RealTimeSteps.h"
#include "support/RepoContent.h"
#include "support/TempFolder.h"

using namespace quorvex;
namespace quorvex::tests::AssetManagementRegistrationTest {

using platform::AssetBundle;
using platform::LoopbackResponse;

namespace {

// Keeps only the event names, in the order they were reported, because the registration test asks
// no more than whether a download was reported as completed.
class RecordingAnalytics final : public AnalyticsReportHandler {
public:
    std::vector<std::string> names;
    AnalyticsReportEventResponse Invoke(const AnalyticsReportEventRequest& request) override {
        names.push_back(request.eventName);
        return {};
    }
};

}  // namespace

TEST(AssetBundleSettings, ReadsTheRootsAndRefusesWhatCannotBeOne) {
    TempFolder folder;
    EXPECT_EQ(AssetBundleSettings::Load(folder.Path()).development, "") << "no file: no remote bundles";

    // An empty root is valid and means that environment has no remote bundles, while plain http is
    // accepted here because the host is the loopback address.
    folder.Write("AssetBundles.json", R"({"developmentRoot": "https://dev.example/bundles",
        "qualityAssuranceRoot": "", "productionRoot": "http://127.0.0.1:8080"})");
    auto roots = AssetBundleSettings::Load(folder.Path());
    EXPECT_EQ(roots.development, "https://dev.example/bundles");
    EXPECT_EQ(roots.qualityAssurance, "");
    EXPECT_EQ(roots.production, "http://127.0.0.1:8080");

    struct Case {
        const char* text;
        const char* message;
    };
    // Each text breaks one rule, and the message must name the file and, where there is one, the
    // member. The host "127.0.0.1.example" starts like the loopback address but is a different
    // host, so a prefix comparison would wrongly accept it. "developmentroot" shows that member
    // names are case sensitive and that unknown ones are refused instead of ignored.
    const Case cases[] = {
        {R"([])", "AssetBundles.json: expected a JSON object"},
        {R"({"developmentRoot": 3})", R"(AssetBundles.json: "developmentRoot" must be a text)"},
        {R"({"productionRoot": "http://bundles.example"})",
         R"(AssetBundles.json: "productionRoot" must be an https:// address, not "http://bundles.example")"},
        {R"({"productionRoot": "http://127.0.0.1.example"})",
         R"(AssetBundles.json: "productionRoot" must be an https:// address, not "http://127.0.0.1.example")"},
        {R"({"qualityAssuranceRoot": "https://qa.example/"})",
         R"(AssetBundles.json: "qualityAssuranceRoot" must not end with "/")"},
        {R"({"developmentroot": ""})", R"(AssetBundles.json: unknown member "developmentroot")"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        folder.Write("AssetBundles.json", c.text);
        try {
            AssetBundleSettings::Load(folder.Path());
            ADD_FAILURE() << "expected FormatException";
        } catch (const platform::FormatException& e) {
            EXPECT_EQ(e.Message(), c.message);
        }
    }
    // The JSON stops after the colon. Only the file name prefix is compared, since the rest of the
    // message may carry the JSON parser's own wording.
    folder.Write("AssetBundles.json", "{\"developmentRoot\": ");
    try {
        AssetBundleSettings::Load(folder.Path());
        ADD_FAILURE() << "expected FormatException for broken JSON";
    } catch (const platform::FormatException& e) {
        EXPECT_TRUE(e.Message().starts_with("AssetBundles.json: ")) << e.Message();
    }
}

TEST(AssetBundleSettings, TheShippedFileHasNoRemoteBundles) {
    auto roots = AssetBundleSettings::Load(support::RepoContentFolder() / "Settings");
    // The joined string is empty only when all three roots are empty, so one comparison covers
    // them.
    EXPECT_EQ(roots.development + roots.qualityAssurance + roots.production, "");
}

TEST(AssetManagementRegistration, BuildsTheServicesFromTheScopeAndTheSettings) {
    TempFolder folder;
    // The options are filled by a lambda that is called at once, so the runtime starts with all
    // its folders inside the temporary folder and leaves no files elsewhere.
    platform::Runtime runtime{[&] {
        platform::RuntimeOptions options;
        options.persistentDataFolder = folder.Path();
        options.temporaryCacheFolder = folder.Path();
        options.packageDataFolder = folder.Path();
        return options;
    }()};
    platform::LoopbackServer server;
    auto offer = AssetBundle::Pack(
        "offer", {{"Assets/Export/Templates/offer.prefab", "GameObject",
                   nlohmann::ordered_json::parse(R"({"kind": "prefab", "name": "offer", "root": {"name": "offer"}})")}});
    // The route is the configured root "/qa" followed by version, platform, group and bundle name.
    // A service that picked another environment's root would never reach it.
    server.Route("GET", "/qa/V1/Android/SellX/offer", LoopbackResponse::Of(200, offer));
    // The staging environment must pick the quality-assurance root, not the others.
    folder.Write("settings/AssetBundles.json", R"({"developmentRoot": "https://dev.invalid", "qualityAssuranceRoot": ")" +
                                                   server.Url("/qa") + R"(", "productionRoot": ""})");
    auto configuration = std::make_shared<BackendConfiguration>();
    configuration->environment = BackendEnvironment::Staging;
    auto analytics = std::make_shared<RecordingAnalytics>();

    auto container = platform::Container::Build([&](platform::ContainerBuilder& builder) {
        builder.RegisterInstance(std::make_shared<support::FakeTimingService>()).As<ITimingService>();
        builder.RegisterInstance(analytics).As<AnalyticsReportHandler>();
        // The settings are read from the "settings" subfolder, apart from the runtime's own
        // folders, which are the temporary folder itself.
        RegisterAssetBundleService(builder, configuration, folder.Path() / "settings");
        RegisterAssetService(builder);
    });
    auto bundles = container->Resolve<IAssetBundleService>();
    // Two resolves give the same instance, so every user of this container shares one set of
    // loaded bundles.
    EXPECT_EQ(bundles, container->Resolve<IAssetBundleService>());
    auto assets = container->Resolve<IAssetService>();

    const AssetLocation location{AssetLocationGroup::SellX, "offer", AssetType::SellXTemplate, {}};
    auto load = assets->LoadAsset<platform::GameObject>(location, {});
    // The download runs over a real socket, so the number of frames it takes is not fixed and the
    // test steps until the task completes.
    ASSERT_TRUE(testsupport::StepUntil(runtime, [&] { return load.IsCompleted(); }));
    ASSERT_TRUE(load.GetResult().IsSuccess());
    auto asset = load.GetResult().value;
    EXPECT_EQ(asset->name, "offer");
    EXPECT_EQ(bundles->GetAllBundles().size(), 1u) << "the asset service shares the registered bundle service";
    EXPECT_NE(std::find(analytics->names.begin(), analytics->names.end(), "asset completed downloading"),
              analytics->names.end());

    // Disposing the scope unloads what the bundle service still holds.
    container->Dispose();
    // The local reference outlives the unloaded object, so it has to report null instead of
    // pointing at a dead asset.
    EXPECT_TRUE(asset.IsNull());
}

TEST(AssetManagementRegistration, ABadSettingsFileFailsTheRegistration) {
    TempFolder folder;
    folder.Write("AssetBundles.json", R"({"productionRoot": "ftp://bundles"})");
    platform::ContainerBuilder builder;
    EXPECT_THROW(RegisterAssetBundleService(builder, std::make_shared<BackendConfiguration>(), folder.Path()),
                 platform::FormatException);
    // The settings are checked before anything is added, so a failed registration leaves the
    // builder as it was.
    EXPECT_TRUE(builder.registrations().empty());
    // The bad file is still in the folder, yet the null configuration is what gets reported, so
    // that argument is checked before the file is read.
    EXPECT_THROW(RegisterAssetBundleService(builder, nullptr, folder.Path()), platform::ArgumentNullException);
}

}  // namespace quorvex::tests::AssetManagementRegistrationTest
