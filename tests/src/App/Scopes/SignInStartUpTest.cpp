#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "platform/kits/cloudstorage/EmbeddedCloudStorage.h"
#include "platform/kits/signin/StandInGamesService.h"

#include "DataSource/Serialization/PlayerStateSerializer.h"
#include "Game/PlayerState/PlayerStateSystem.h"
#include "src/App/Startup/RunningApp.h"
#include "support/TempFolder.h"

using namespace quorvex;

// A player signed in to the games service on a fresh device: the loading state links the account
// in the background, and the profile's periodic upload puts it in the cloud under the player's id.
TEST(SignInStartUp, ASignedInPlayersProfileReachesTheCloudWithinAMinute) {
    TempFolder folder;
    const auto data = folder.Path() / "data";
    const auto cache = folder.Path() / "cache";
    std::filesystem::create_directories(data);
    std::filesystem::create_directories(cache);
    auto storage = std::make_shared<platform::EmbeddedCloudStorage>(data / "cloud/storage");
    quorvex::testing::RunningApp app(data, cache, [&](AppScopeConfiguration& device) {
        device.cloudStorage = storage;
        device.cloudSave.appSecret = "start-up-secret";
        device.gamesService = std::make_shared<platform::StandInGamesService>();
    }, /*lockstepWorkers=*/true);  // the frames wait for the storage's writes, as the runner's do
    auto linkedId = [&] {
        auto game = app.Game();
        auto player = game ? game->TryResolve<PlayerStateSystem>() : nullptr;
        return player ? player->State().googleId : std::string();
    };
    ASSERT_TRUE(app.RunUntil([&] { return linkedId() == "local-player"; }));
    ASSERT_TRUE(app.RunUntilSettled([&] { return storage->store().Get("FileSavesV2/local-player").has_value(); },
                                     60 * 60 + 30));
    auto object = storage->store().Get("FileSavesV2/local-player");
    EXPECT_EQ(PlayerStateSerializer::AsPlayerState(object->bytes).googleId, "local-player");
    EXPECT_EQ(object->metadata.customMetadata.at("app_secret"), "start-up-secret");
}

// A second device of an account that has a cloud save: the start-up waits for the background
// sign-in's download and offers the choice, instead of deciding first and later uploading the new
// device's profile over the account's save.
TEST(SignInStartUp, ANewDeviceOfAnAccountWithACloudSaveIsOfferedTheChoice) {
    TempFolder folder;
    const auto data = folder.Path() / "data";
    const auto cache = folder.Path() / "cache";
    std::filesystem::create_directories(data);
    std::filesystem::create_directories(cache);
    auto storage = std::make_shared<platform::EmbeddedCloudStorage>(data / "cloud/storage");
    PlayerState saved;
    saved.googleId = "local-player";
    saved.coins = 9000;
    saved.playerLevel = 14;
    storage->store().Put("FileSavesV2/local-player", PlayerStateSerializer::Serialize(saved), {});
    quorvex::testing::RunningApp app(data, cache, [&](AppScopeConfiguration& device) {
        device.cloudStorage = storage;
        device.gamesService = std::make_shared<platform::StandInGamesService>();
    }, /*lockstepWorkers=*/true);  // the save's files move on workers: the same frames on a slow machine
    ASSERT_TRUE(app.RunUntilGameState("GameStateChooseFileSave", 60 * 30));
    EXPECT_EQ(app.gameStates.front(), "GameStateMetaOrResume");
}
