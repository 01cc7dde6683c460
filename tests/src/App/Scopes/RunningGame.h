#pragma once

// A running app over a data folder of its own, and the profile of a returning player whose
// tutorial is done, stored where the app reads it at its start.
#include <gtest/gtest.h>

#include <filesystem>

#include "DataSource/Serialization/PlayerStateSerializer.h"
#include "DataSource/Storage/PlayerStateStorage.h"
#include "platform/io/File.h"
#include "platform/io/FileWriter.h"
#include "support/TempFolder.h"

namespace quorvex::testing {

struct RunningGame : ::testing::Test {
    TempFolder folder;
    std::filesystem::path data = folder.Path() / "data";
    std::filesystem::path cache = folder.Path() / "cache";

    void SetUp() override {
        std::filesystem::create_directories(data);
        std::filesystem::create_directories(cache);
    }

    static PlayerState ReturningPlayer() {
        PlayerState state;
        state.userId = "player-7";
        state.isTutorialFeatureEnabled = false;
        state.hasPlayerChosenFileToSave = true;
        state.totalChaptersAttempts = 3;
        state.playerLevel = 4;
        state.currentLiveChapter = 1;
        PlayerStateGearData weapon;
        weapon.id = "weapon-1";
        weapon.gearAssetId = "bananagun";
        weapon.gearRarity = "common";
        weapon.gearType = "Weapon";
        weapon.gearElementType = "plant";
        weapon.gearLevel = 1;
        state.gearData.push_back(weapon);
        state.equippedWeaponId = weapon.id;
        return state;
    }
    // What the game saved lands first, so the test's own file is the one left.
    void StoreProfile(const PlayerState& state) const {
        platform::FileWriter::Shared().Flush();
        platform::File::WriteAllBytes(data / PlayerStateStorage::FILE_NAME, PlayerStateSerializer::Serialize(state));
    }
    PlayerState StoredProfile() const {
        platform::FileWriter::Shared().Flush();
        return PlayerStateSerializer::Deserialize(platform::File::ReadAllBytes(data / PlayerStateStorage::FILE_NAME));
    }
};

}  // namespace quorvex::testing
