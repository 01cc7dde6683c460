/*
 * Presses and edits the developer options of the app scope and checks their effect on the time
 * scale, the local profile file, the cloud storage, the render pipeline and the process itself.
 * The options find their services in a container that holds fakes for quality and reset and a real
 * cloud save system over an embedded storage. That system and the options share one temporary
 * folder, so a profile passes between them as the downloaded file, and the requests recorded by
 * the reset fake show whether a profile was taken over.
 */
#include "App/Debug/AppScopeDebugOptions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/io/File.h"
#include "platform/render/RenderPipeline.h"
#include "platform/runtime/Runtime.h"

#include "DataSource/Serialization/PlayerStateSerializer.h"
#include "App/CloudSave/CloudSaveSystem.h"
#include "platform/kits/cloudstorage/EmbeddedCloudStorage.h"
#include "Messages/App/Reset.h"
#include "Shared/QuorvexRenderPipeline/QuorvexRenderPipelineAsset.h"
#include "support/FakeHandlers.h"
#include "support/TempFolder.h"

using namespace quorvex;
namespace quorvex::tests::AppScopeDebugOptionsTest {

using platform::File;

namespace {

// Keeps the applied level and reason in memory, so no real quality setting is touched.
struct Quality final : IQualityLevelService {
    GameQualityLevel level = GameQualityLevel::High;
    std::string reason;
    std::pair<GameQualityLevel, std::string> DetectOptimalQualityLevel() override { return {level, "test"}; }
    GameQualityLevel GetCurrentQualityLevel() override { return level; }
    std::optional<std::string> GetCurrentQualityLevelReason() override { return reason; }
    void ApplyQualityLevel(GameQualityLevel l, const std::string& r) override {
        level = l;
        reason = r;
    }
};

// Members are built top to bottom and depend on that order: the runtime needs folder, the
// container needs quality and reset, and options needs the container. The subscription comes last
// and so ends first, before the list it writes to is gone.
struct DebugOptions : ::testing::Test {
    // Not the default name: the options follow the cloud-save settings.
    static constexpr const char* DownloadName = "options_download.psv";
    TempFolder folder;
    platform::Runtime runtime{[this] {
        platform::RuntimeOptions options;
        options.persistentDataFolder = folder.Path();
        // Each frame waits for the workers, as the runner's does: the storage's files are theirs.
        options.lockstepWorkers = true;
        return options;
    }()};
    std::shared_ptr<fakes::Handler<AppResetRequest, AppResetResponse>> reset = std::make_shared<fakes::Handler<AppResetRequest, AppResetResponse>>();
    std::shared_ptr<Quality> quality = std::make_shared<Quality>();
    std::shared_ptr<platform::Container> container = platform::Container::Build([this](platform::ContainerBuilder& builder) {
        builder.RegisterInstance(quality).As<IQualityLevelService>();
        builder.RegisterInstance(reset).As<platform::IRequestHandler<AppResetRequest, AppResetResponse>>();
        // The download folder is the runtime's persistent data folder and the file name is
        // DownloadName, so this system writes exactly the file that Downloaded() names.
        builder.RegisterInstance(std::make_shared<CloudSaveSystem>(std::make_shared<platform::EmbeddedCloudStorage>(folder.Path() / "cloud"),
                                                                   CloudSaveSettings{"FileSavesV2", DownloadName, ""}, folder.Path()))
            .As<ICloudSaveSystem>();
    });
    AppScopeDebugOptions options{container};
    std::vector<std::string> changed;
    platform::Subscription changes = options.PropertyChanged.Subscribe([this](const std::string& name) { changed.push_back(name); });

    std::filesystem::path Local() const { return folder.Path() / AppScopeDebugOptions::LocalFileName; }
    std::filesystem::path Downloaded() const { return folder.Path() / DownloadName; }
    // Serializes a profile that can be recognized by its coins after a trip through files or the
    // cloud.
    static std::vector<uint8_t> Image(int64_t coins) {
        PlayerState state;
        state.coins = coins;
        return PlayerStateSerializer::Serialize(state);
    }
    // Returns after the first option of that name, so FAIL is reached only when none matches.
    void Press(const std::string& name) {
        for (auto& option : options.options())
            if (option.name() == name) return option.Press();
        FAIL() << "no option " << name;
    }
};

}  // namespace

TEST_F(DebugOptions, TimeScalePresetsApplyAtOnceAndAnnounceTheValue) {
    Press("SuperFast");
    EXPECT_EQ(runtime.timeScale(), 5.0f);
    Press("Stop");
    EXPECT_EQ(runtime.timeScale(), 0.0f);
    // One entry per press, both naming the value option rather than the preset that was pressed.
    EXPECT_EQ(changed, (std::vector<std::string>{"TimeScaleValue", "TimeScaleValue"}));
}

TEST_F(DebugOptions, ADownloadedProfileIsTakenAsCurrentOnlyWhenItDecodes) {
    File::WriteAllBytes(Local(), Image(10));
    const auto original = File::ReadAllBytes(Local());

    options.LoadDownloadedFileAsCurrent();
    // With no downloaded file the local profile keeps its bytes and no reset is requested.
    EXPECT_EQ(File::ReadAllBytes(Local()), original);
    EXPECT_TRUE(reset->requests.empty());

    File::WriteAllText(Downloaded(), "not a profile");
    options.LoadDownloadedFileAsCurrent();
    EXPECT_EQ(File::ReadAllBytes(Local()), original);
    // A file that does not decode is deleted, so it cannot be picked up by a later call.
    EXPECT_FALSE(File::Exists(Downloaded()));
    EXPECT_TRUE(reset->requests.empty());

    File::WriteAllBytes(Downloaded(), Image(500));
    options.LoadDownloadedFileAsCurrent();
    EXPECT_EQ(PlayerStateSerializer::Deserialize(File::ReadAllBytes(Local())).coins, 500);
    // The two earlier calls left the list empty, so the single request belongs to the profile that
    // decoded.
    EXPECT_EQ(reset->requests.size(), 1u);
}

TEST_F(DebugOptions, AProfileGoesToTheCloudAndBackByFileId) {
    File::WriteAllBytes(Local(), Image(77));
    auto noId = options.UploadSpecificFileToCloud();
    // Without a file id the task is already complete on return, and the storage folder was not
    // even created.
    EXPECT_TRUE(noId.IsCompleted());
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "cloud"));

    options.FileIdToUpload = "save-1";
    auto upload = options.UploadSpecificFileToCloud();
    ASSERT_TRUE(runtime.RunUntil([&] { return upload.IsCompleted(); }, 60));
    options.FileIdToDownload = "save-1";
    auto download = options.DownloadSpecificFileFromCloud();
    ASSERT_TRUE(runtime.RunUntil([&] { return download.IsCompleted(); }, 60));
    // The profile comes back to the downloaded file, not the local one; taking it as current is a
    // separate step.
    EXPECT_EQ(PlayerStateSerializer::Deserialize(File::ReadAllBytes(Downloaded())).coins, 77);
}

TEST_F(DebugOptions, PipelineEntriesActOnTheGamePipelineOnlyAndShowDefaultsWithoutIt) {
    // Returns a reference to the option, so a missing name has to throw: FAIL needs a void
    // function.
    auto find = [this](const std::string& name) -> platform::DevOption& {
        for (auto& option : options.options())
            if (option.name() == name) return option;
        throw std::runtime_error("no option " + name);
    };
    // The expected text comes from an option that returns the default, so the check does not
    // depend on how floats are formatted.
    EXPECT_EQ(find("RenderScale").GetText(), platform::DevOption::Float("", "x", [] { return 1.0f; }).GetText());
    EXPECT_EQ(find("VariableResolutionPace").GetText(), "2");
    // Without a current pipeline the edit has nothing to act on and is dropped, so the option
    // still reads as false.
    find("EnableMSAA").SetText("true");
    EXPECT_EQ(find("EnableMSAA").GetText(), platform::DevOption::Bool("", "x", [] { return false; }).GetText());

    auto pipeline = QuorvexRenderPipelineAsset{}.CreatePipeline();
    platform::RenderPipeline::SetCurrent(pipeline);
    find("RenderScale").SetText("0.05");
    find("LowResRenderScale").SetText("0.25");
    find("EnableMSAA").SetText("true");
    find("EnableVariableResolution").SetText("true");
    find("VariableResolutionPace").SetText("4");
    find("EnableInstancing").SetText("true");
    find("EnableSRPBatching").SetText("true");
    // The entered 0.05 is raised to the lower bound of 0.1, while the low resolution factor of
    // 0.25 is kept as entered.
    EXPECT_FLOAT_EQ(pipeline->scaleFactor(), 0.1f);
    EXPECT_FLOAT_EQ(pipeline->lowResScaleFactor(), 0.25f);
    EXPECT_TRUE(pipeline->enableMSAA);
    EXPECT_TRUE(pipeline->variableResolutionSettings.enabled);
    EXPECT_EQ(pipeline->variableResolutionSettings.framePace, 4);
    EXPECT_TRUE(pipeline->batchingSettings.instancing);
    // Turning on instancing and SRP batching must leave this neighbouring flag alone.
    EXPECT_FALSE(pipeline->batchingSettings.dynamicBatching);
    EXPECT_TRUE(pipeline->batchingSettings.SRPBatching);
    EXPECT_EQ(find("EnableMSAA").GetText(), platform::DevOption::Bool("", "x", [] { return true; }).GetText());
    // The current pipeline is global state, so it is cleared to keep it from reaching later tests.
    platform::RenderPipeline::SetCurrent(nullptr);
}

TEST_F(DebugOptions, TheCrashModeChoosesAmongTheEngineCategoriesBeforeTheTimeScale) {
    std::vector<std::string> names;
    for (auto& option : options.options()) names.push_back(option.name());
    // Gives the position of a name in the list, or the list's size when it is absent.
    const auto at = [&names](const char* name) { return std::find(names.begin(), names.end(), name) - names.begin(); };
    // Each check requires the two options to be direct neighbours, so inserting one between them
    // breaks the order expected here.
    EXPECT_EQ(at("CrashMode"), at("LogException") + 1);
    EXPECT_EQ(at("Crash"), at("CrashMode") + 1);
    EXPECT_EQ(at("TimeScaleValue"), at("Crash") + 1);
    EXPECT_EQ(at("RenderScale"), at("QualityLevel") + 1);
    EXPECT_EQ(at("FileIdToDownload"), at("EnableSRPBatching") + 1);

    auto& mode = options.options()[static_cast<size_t>(at("CrashMode"))];
    EXPECT_EQ(mode.GetText(), "AccessViolation");
    mode.SetText("Abort");
    EXPECT_EQ(options.CrashMode, platform::ForcedCrashCategory::Abort);
    // One name per category, so a category added without a name is noticed.
    EXPECT_EQ(mode.enumNames().size(), static_cast<size_t>(platform::ForcedCrashCategoryCount));
}

#ifndef NDEBUG
TEST(DebugOptionsCrashDeathTest, TheCrashButtonEndsTheProcessWithTheChosenCategory) {
    // Under qemu-user the child cannot exec the binary again, so emulated runs fork it.
    GTEST_FLAG_SET(death_test_style, std::getenv("QUORVEX_EMULATED") ? "fast" : "threadsafe");
    // The whole setup sits inside the statement, so the runtime and the crash belong to the child
    // process. The child must die and its error output must match the text below.
    EXPECT_DEATH(
        {
            platform::Runtime runtime{platform::RuntimeOptions{}};
            auto container = platform::Container::Build([](platform::ContainerBuilder& builder) {
                // Quality is the only service registered, so the options must be constructible
                // without the reset handler and the cloud save system.
                builder.RegisterInstance(std::make_shared<Quality>()).As<IQualityLevelService>();
            });
            AppScopeDebugOptions options{container};
            options.CrashMode = platform::ForcedCrashCategory::Abort;
            for (auto& option : options.options())
                if (option.name() == "Crash") option.Press();
        },
        "Forced crash: Abort");
}
#endif

}  // namespace quorvex::tests::AppScopeDebugOptionsTest
