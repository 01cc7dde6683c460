/*
 * Declares the system that connects the player's gear records with asset bundles and sprites. Its
 * state is two dictionaries: one holds a bundle state for each tracked gear, the other the reward
 * sprites found so far, and loading is finished when their counts agree. Callers reach it through
 * the interface, through a request that grants gear, or through three handlers registered with the
 * gear proxy. After the profile's gear records change, UpdateGearDictionaries has to run so that
 * the keys match them again. Dispose withdraws the handlers and ends loads that are still waiting.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/assets/AssetBundle.h"
#include "platform/di/EntryPoints.h"
#include "platform/messaging/IRequestHandler.h"
#include "platform/tasks/CancellationToken.h"

#include "AssetManagement/AssetService.h"
#include "AssetManagement/IAssetBundleService.h"
#include "Base/InsertionOrderedMap.h"
#include "Contracts/IGearProxyService.h"
#include "Data/Gear/GearData.h"
#include "Data/Gear/OwnedGearAssetData.h"
#include "DataSource/IDataCollectionSource.h"
#include "Game/GameAnalyticsSystem/IGameAnalyticsSystem.h"
#include "Game/GearSystems/IGearAssetsSystem.h"
#include "Game/PlayerState/IPlayerStateSystem.h"
#include "Messages/Gear/GearAssets.h"
#include "UI/Busy/IBusySpinnerSystem.h"

namespace quorvex {

// Keeps the bundle and reward picture of every owned gear, loads gear objects for the character
// view and the level, and adds rewarded gear to the profile. Asset ids arrive with remote data and
// saves: only ids of letters, digits, "_" and "-" become bundle names or object paths.
class GearAssetsSystem final
    : public IGearAssetsSystem,
      public platform::IRequestHandler<GetGearAndAddToPlayerStateRequest, GetGearAndAddToPlayerStateResponse>,
      public platform::IDisposable,
      public std::enable_shared_from_this<GearAssetsSystem> {
public:
    using GearDataSource = IDataCollectionSource<std::string, GearData>;
    using OwnedRewardGearBundles = InsertionOrderedMap<OwnedGearAssetData, OwnedGearBundleState, OwnedGearAssetDataHash>;

    // The player state and the gear proxy are used right in the constructor, so neither may be
    // null. The object should be owned by a shared pointer: the loads lock a weak pointer to it to
    // stay alive across waits, and without such an owner that lock gives nothing.
    GearAssetsSystem(std::shared_ptr<IPlayerStateSystem> playerStateSystem, std::shared_ptr<IAssetBundleService> assetBundleService,
                     std::shared_ptr<GearDataSource> gearDataSource, std::shared_ptr<IGameAnalyticsSystem> gameAnalyticsSystem,
                     std::shared_ptr<IBusySpinnerSystem> busySpinnerSystem, std::shared_ptr<IGearProxyService> gearProxyService,
                     std::shared_ptr<IAssetService> assetService);
    ~GearAssetsSystem() override;
    GearAssetsSystem(const GearAssetsSystem&) = delete;
    GearAssetsSystem& operator=(const GearAssetsSystem&) = delete;

    // Hands out the live dictionary, not a copy. Loads add to it and UpdateGearDictionaries
    // replaces its contents, so do not keep iterators into it across a wait.
    const RewardGearLoadedAssets& GetOwnedRewardGearLoadedAssets() override { return _ownedRewardGearLoadedAssets; }
    platform::Task<> TryLoadOwnedRewardGearAssetsAsync(platform::CancellationToken token) override;
    platform::Task<> LoadOwnedRewardGearBundles(platform::CancellationToken token) override;
    platform::Task<LoadedGearAsset> LoadGearAsset(std::string uniqueGearId, std::string gearType, bool isGameGear,
                                                  platform::CancellationToken token) override;
    platform::Task<platform::ObjectRef<platform::Sprite>> LoadGearSpriteForPreview(std::string gearAssetId, std::string gearRarity,
                                                                                   std::string gearElementType, std::string gearType,
                                                                                   platform::CancellationToken token) override;
    // Only adds entries; gear that has left the profile is dropped by UpdateGearDictionaries.
    void PopulateOwnedGearAssets() override;
    void UpdateGearDictionaries() override;
    void RemoveGearFromOwnedGearAssets(const std::string& gearAssetId) override;
    // Compares nothing but the two counts: 5 tracked gears with 4 pictures give false, and two
    // empty dictionaries give true.
    bool AreAllOwnedRewardGearAssetsLoaded() override;

    GetGearAndAddToPlayerStateResponse Invoke(const GetGearAndAddToPlayerStateRequest& request) override;
    void Dispose() override;

    // The operations the proxy hands out.
    std::vector<platform::Task<>> GetNewGearLoadTasks(platform::CancellationToken token);
    platform::ObjectRef<platform::Sprite> GetRewardGearSprite(const std::string& generalAssetId, const std::string& gearRarity,
                                                              const std::string& elementType) const;
    platform::Task<platform::ObjectRef<platform::Sprite>> LoadRewardGearAssetForPresentationOnly(
        std::shared_ptr<GearResourceItem> gearResourceItem, platform::CancellationToken token);

    void GetGearAndAddToPlayerState(const GearResourceItem& gearResourceItem, int32_t gearLevel, const std::string& source,
                                    int32_t gearTier);
    // "Assets/Export/Gears/{folder of the slot}/{id}.prefab"; none, with an error log, for an id
    // that may not become a path.
    static std::optional<std::string> GetGearAssetPath(const std::string& generalAssetId, const std::string& gearType);

    // Read-only view of the tracked gear, in which an entry exists before its bundle has been
    // loaded.
    const OwnedRewardGearBundles& GetOwnedRewardGearBundles() const { return _ownedRewardGearBundles; }

private:
    // Brings one gear all the way to its picture, loading the bundle first if the flag says it is
    // not there yet.
    platform::Task<> LoadRewardGearComplete(OwnedGearAssetData key, bool isBundleLoaded, platform::CancellationToken token);
    // Loads through LoadBaseBundle and records the result in the gear's dictionary entry. The key
    // is passed by value because it must outlast the waits.
    platform::Task<platform::ObjectRef<platform::AssetBundle>> LoadGearBundle(OwnedGearAssetData key,
                                                                             platform::CancellationToken token);
    // Loads a bundle without touching the dictionaries. Refusal, failure and cancellation all come
    // back as an empty reference, so callers that must tell a cancellation apart check for it
    // themselves.
    platform::Task<platform::ObjectRef<platform::AssetBundle>> LoadBaseBundle(AssetBundleLocation location,
                                                                             platform::CancellationToken token);
    platform::Task<> TryLoadRewardGearAsset(platform::ObjectRef<platform::AssetBundle> bundle, OwnedGearAssetData key,
                                            platform::CancellationToken token);
    void Track(const PlayerStateGearData& gear);
    // After every wait: a cancelled caller or a disposed system ends the load.
    void ThrowIfEnded(const platform::CancellationToken& token) const;
    void RemoveFromProxy();

    std::shared_ptr<IPlayerStateSystem> _playerStateSystem;
    std::shared_ptr<IAssetBundleService> _assetBundleService;
    std::shared_ptr<GearDataSource> _gearDataSource;
    std::shared_ptr<IGameAnalyticsSystem> _gameAnalyticsSystem;
    std::shared_ptr<IBusySpinnerSystem> _busySpinnerSystem;
    std::shared_ptr<IGearProxyService> _gearProxyService;
    std::shared_ptr<IAssetService> _assetService;

    // Filled by TryLoadRewardGearAsset alone, and only with sprites that were found.
    RewardGearLoadedAssets _ownedRewardGearLoadedAssets;
    // Decides which gear counts as tracked: the loops that load pictures run over this dictionary
    // and not over the profile.
    OwnedRewardGearBundles _ownedRewardGearBundles;

    // Cancelled by Dispose and never renewed, so a load started afterwards ends at its first
    // check.
    platform::CancellationTokenSource _disposeCancellation;
    // The ids come from registering with the proxy; 0 stands for not registered, before the
    // constructor's registration and after the removal.
    IGearProxyService::NewGearLoadTasks::Id _newGearLoadTasksId = 0;
    IGearProxyService::GearSprite::Id _gearSpriteId = 0;
    IGearProxyService::GearAssetForPresentation::Id _presentationId = 0;
};

}  // namespace quorvex
