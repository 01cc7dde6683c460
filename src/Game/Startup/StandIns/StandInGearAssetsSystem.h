/*
 * Declares a gear-asset service that works from the profile alone and holds no asset data, only
 * the ids it was told to remove.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/di/ContainerBuilder.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include "Game/GearSystems/IGearAssetsSystem.h"
#include "Game/Player/IStartupProfile.h"

namespace quorvex {

class StandInGearAssetsSystem final : public IGearAssetsSystem {
public:
    static void Register(platform::ContainerBuilder& builder);

    explicit StandInGearAssetsSystem(std::shared_ptr<IStartupProfile> profile) : _profile(std::move(profile)) {}
    void PopulateOwnedGearAssets() override;
    // Already complete when it returns, so awaiting it costs no loading time.
    platform::Task<> LoadOwnedRewardGearBundles(platform::CancellationToken token) override;
    // No gear bundles on this device: every asset loads without sprites.
    platform::Task<LoadedGearAsset> LoadGearAsset(std::string uniqueGearId, std::string gearType, bool isGameGear,
                                                  platform::CancellationToken token) override;
    void RemoveGearFromOwnedGearAssets(const std::string& gearAssetId) override;
    void UpdateGearDictionaries() override;
    const std::vector<std::string>& removedAssets() const { return _removed; }

private:
    // Shared with the container and read anew for each logged count.
    std::shared_ptr<IStartupProfile> _profile;
    // One entry per removal call, in call order and with repeats kept; the other methods neither
    // consult nor clear it.
    std::vector<std::string> _removed;
};

}  // namespace quorvex
