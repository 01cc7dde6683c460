#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/render/Sprite.h"

#include "Game/GearSystems/IGearAssetsSystem.h"
#include "Game/PlayerState/IPlayerStateSystem.h"

namespace fakes {

// The owned gear's pictures as the test sets them, as if their bundles had loaded; loads answer
// nothing at once. Given a profile, each UpdateGearDictionaries rebuilds the pictures from its
// gear (a new picture each). Dictionary updates and removed gear are recorded, and `loaded` is
// what AreAllOwnedRewardGearAssetsLoaded says.
class GearAssets final : public quorvex::IGearAssetsSystem {
public:
    GearAssets() = default;
    explicit GearAssets(std::shared_ptr<quorvex::IPlayerStateSystem> profile) : _profile(std::move(profile)) {}

    RewardGearLoadedAssets pictures;
    int dictionaryUpdates = 0;
    std::vector<std::string> removed;
    bool loaded = true;

    const RewardGearLoadedAssets& GetOwnedRewardGearLoadedAssets() override { return pictures; }
    platform::Task<> TryLoadOwnedRewardGearAssetsAsync(platform::CancellationToken) override {
        return platform::Task<>::Completed();
    }
    platform::Task<> LoadOwnedRewardGearBundles(platform::CancellationToken) override {
        return platform::Task<>::Completed();
    }
    platform::Task<LoadedGearAsset> LoadGearAsset(std::string, std::string, bool,
                                                  platform::CancellationToken) override {
        return platform::Task<LoadedGearAsset>::FromResult({});
    }
    platform::Task<platform::ObjectRef<platform::Sprite>> LoadGearSpriteForPreview(
        std::string, std::string, std::string, std::string, platform::CancellationToken) override {
        return platform::Task<platform::ObjectRef<platform::Sprite>>::FromResult({});
    }
    void PopulateOwnedGearAssets() override {}
    void UpdateGearDictionaries() override {
        ++dictionaryUpdates;
        if (!_profile) return;
        pictures = {};
        for (const auto& gear : _profile->GetGearData()) {
            _sprites.push_back(std::make_shared<platform::Sprite>());
            pictures.Set(gear, platform::ObjectRef<platform::Sprite>(_sprites.back()));
        }
    }
    void RemoveGearFromOwnedGearAssets(const std::string& gearAssetId) override { removed.push_back(gearAssetId); }
    bool AreAllOwnedRewardGearAssetsLoaded() override { return loaded; }

private:
    std::shared_ptr<quorvex::IPlayerStateSystem> _profile;
    std::vector<std::shared_ptr<platform::Sprite>> _sprites;
};

}  // namespace fakes
