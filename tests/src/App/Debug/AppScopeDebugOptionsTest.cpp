#include "App/Debug/AppScopeDebugOptions.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/io/File.h"
#include "platform/runtime/Runtime.h"

#include "DataSource/Serialization/PlayerStateSerializer.h"
#include "Game/Startup/StandIns/StandInServices.h"
#include "Messages/App/Reset.h"
#include "src/App/Fakes/FakeHandlers.h"
#include "support/TempFolder.h"

using namespace quorvex;
using platform::File;

namespace {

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

struct DebugOptions : ::testing::Test {
    TempFolder folder;
    platform::Runtime runtime{[this] {
        platform::RuntimeOptions options;
        options.persistentDataFolder = folder.Path();
        return options;
    }()};
    std::shared_ptr<fakes::Handler<AppResetRequest, AppResetResponse>> reset = std::make_shared<fakes::Handler<AppResetRequest, AppResetResponse>>();
    std::shared_ptr<Quality> quality = std::make_shared<Quality>();
    std::shared_ptr<platform::Container> container = platform::Container::Build([this](platform::ContainerBuilder& builder) {
        builder.RegisterInstance(quality).As<IQualityLevelService>();
        builder.RegisterInstance(reset).As<platform::IRequestHandler<AppResetRequest, AppResetResponse>>();
        builder.RegisterInstance(std::make_shared<StandInCloudSaveSystem>(folder.Path() / "cloud")).As<ICloudSaveSystem>();
    });
    AppScopeDebugOptions options{container};
    std::vector<std::string> changed;
    platform::Subscription changes = options.PropertyChanged.Subscribe([this](const std::string& name) { changed.push_back(name); });

    std::filesystem::path Local() const { return folder.Path() / AppScopeDebugOptions::LocalFileName; }
    std::filesystem::path Downloaded() const { return folder.Path() / AppScopeDebugOptions::DownloadedFileName; }
    static std::vector<uint8_t> Image(int64_t coins) {
        PlayerState state;
        state.coins = coins;
        return PlayerStateSerializer::Serialize(state);
    }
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
    EXPECT_EQ(changed, (std::vector<std::string>{"TimeScaleValue", "TimeScaleValue"}));
}

TEST_F(DebugOptions, ADownloadedProfileIsTakenAsCurrentOnlyWhenItDecodes) {
    File::WriteAllBytes(Local(), Image(10));
    const auto original = File::ReadAllBytes(Local());

    options.LoadDownloadedFileAsCurrent();
    EXPECT_EQ(File::ReadAllBytes(Local()), original);
    EXPECT_TRUE(reset->requests.empty());

    File::WriteAllText(Downloaded(), "not a profile");
    options.LoadDownloadedFileAsCurrent();
    EXPECT_EQ(File::ReadAllBytes(Local()), original);
    EXPECT_FALSE(File::Exists(Downloaded()));
    EXPECT_TRUE(reset->requests.empty());

    File::WriteAllBytes(Downloaded(), Image(500));
    options.LoadDownloadedFileAsCurrent();
    EXPECT_EQ(PlayerStateSerializer::Deserialize(File::ReadAllBytes(Local())).coins, 500);
    EXPECT_EQ(reset->requests.size(), 1u);
}

TEST_F(DebugOptions, AProfileGoesToTheCloudAndBackByFileId) {
    File::WriteAllBytes(Local(), Image(77));
    auto noId = options.UploadSpecificFileToCloud();
    EXPECT_TRUE(noId.IsCompleted());
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "cloud"));

    options.FileIdToUpload = "save-1";
    auto upload = options.UploadSpecificFileToCloud();
    ASSERT_TRUE(upload.IsCompleted());
    options.FileIdToDownload = "save-1";
    auto download = options.DownloadSpecificFileFromCloud();
    ASSERT_TRUE(download.IsCompleted());
    EXPECT_EQ(PlayerStateSerializer::Deserialize(File::ReadAllBytes(Downloaded())).coins, 77);
}
