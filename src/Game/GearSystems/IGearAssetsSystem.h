#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/render/Sprite.h"
#include "platform/scene/ObjectRef.h"
#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include "Base/InsertionOrderedMap.h"
#include "Data/PlayerRecords/PlayerStateGearData.h"
#include "Data/PlayerRecords/PlayerStateGearDataHash.h"
#include "Shared/Templates/CharacterGearSetter.h"

namespace quorvex {

// The owned gear's asset bundles and reward pictures, and the gear objects of the character view
// and the level.
class IGearAssetsSystem {
public:
    // Keyed by whole records: a gear changed in the profile matches again only after
    // UpdateGearDictionaries.
    using RewardGearLoadedAssets =
        InsertionOrderedMap<PlayerStateGearData, platform::ObjectRef<platform::Sprite>, PlayerStateGearDataHash>;

    struct LoadedGearAsset {
        // None when the object has no pictures for the gear's element.
        std::optional<std::vector<platform::ObjectRef<platform::Sprite>>> sprites;
        platform::ObjectRef<CharacterGearSetter> setter;
        bool isHairDisabled = false;
    };

    virtual ~IGearAssetsSystem() = default;

    virtual const RewardGearLoadedAssets& GetOwnedRewardGearLoadedAssets() = 0;
    // Loads every missing owned bundle and reward picture behind the busy spinner.
    virtual platform::Task<> TryLoadOwnedRewardGearAssetsAsync(platform::CancellationToken token) = 0;
    virtual platform::Task<> LoadOwnedRewardGearBundles(platform::CancellationToken token) = 0;
    // One owned gear's object for the level (isGameGear) or the character view; fails when its
    // bundle cannot be had.
    virtual platform::Task<LoadedGearAsset> LoadGearAsset(std::string uniqueGearId, std::string gearType, bool isGameGear,
                                                          platform::CancellationToken token) = 0;
    // The picture of a gear that need not be owned, for merge previews.
    virtual platform::Task<platform::ObjectRef<platform::Sprite>> LoadGearSpriteForPreview(std::string gearAssetId,
                                                                                           std::string gearRarity,
                                                                                           std::string gearElementType,
                                                                                           std::string gearType,
                                                                                           platform::CancellationToken token) = 0;
    // Tracks the profile's gear; the starter weapon only while no chapter has been passed.
    virtual void PopulateOwnedGearAssets() = 0;
    // Rewrites both dictionaries with the profile's current records, dropping gear no longer owned.
    virtual void UpdateGearDictionaries() = 0;
    // Forgets the first tracked gear of that model; its picture stays until UpdateGearDictionaries.
    virtual void RemoveGearFromOwnedGearAssets(const std::string& gearAssetId) = 0;
    // Compares the counts of the two dictionaries only.
    virtual bool AreAllOwnedRewardGearAssetsLoaded() = 0;
};

}  // namespace quorvex
