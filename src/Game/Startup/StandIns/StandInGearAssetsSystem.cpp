/*
 * Serves the gear-asset calls without loading anything: the load calls check their token and
 * complete at once, and the owned-gear calls log how many gear entries the profile holds.
 */
#include "Game/Startup/StandIns/StandInGearAssetsSystem.h"

#include "Utils/Logging/GameLogger.h"

namespace quorvex {

using platform::CancellationToken;
using platform::IObjectResolver;
using platform::Lifetime;
using platform::Task;

void StandInGearAssetsSystem::Register(platform::ContainerBuilder& builder) {
    builder.Register<StandInGearAssetsSystem>(Lifetime::Singleton, [](IObjectResolver& r) {
               return std::make_shared<StandInGearAssetsSystem>(r.Resolve<IStartupProfile>());
           })
        .As<IGearAssetsSystem>();
}

void StandInGearAssetsSystem::PopulateOwnedGearAssets() {
    GameLogger::LogInformation("[GearAssetsSystem] Owned gear: " + std::to_string(_profile->GetState().gearData.size()));
}

Task<> StandInGearAssetsSystem::LoadOwnedRewardGearBundles(CancellationToken token) {
    // This is not a coroutine, so a cancelled token throws out of the call itself and not through
    // the returned task.
    token.ThrowIfCancellationRequested();
    return Task<>::Completed();
}

Task<IGearAssetsSystem::LoadedGearAsset> StandInGearAssetsSystem::LoadGearAsset(std::string uniqueGearId, std::string gearType,
                                                                              bool, CancellationToken token) {
    token.ThrowIfCancellationRequested();
    GameLogger::LogInformation("[GearAssetsSystem] No bundle for " + gearType + " " + uniqueGearId);
    // The task succeeds with a default-constructed asset, so callers must cope with one that
    // carries nothing and cannot take success to mean that a bundle was found.
    return Task<LoadedGearAsset>::FromResult(LoadedGearAsset{});
}

void StandInGearAssetsSystem::RemoveGearFromOwnedGearAssets(const std::string& gearAssetId) {
    // Only this list changes. The profile's gearData is not touched, so the logged count does not
    // drop after a removal.
    _removed.push_back(gearAssetId);
    GameLogger::LogInformation("[GearAssetsSystem] Removed owned gear asset " + gearAssetId);
}

void StandInGearAssetsSystem::UpdateGearDictionaries() {
    GameLogger::LogInformation("[GearAssetsSystem] Owned gear: " + std::to_string(_profile->GetState().gearData.size()));
}

}  // namespace quorvex
