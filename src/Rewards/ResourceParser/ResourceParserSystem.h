#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "Data/Gear/AllGearsConfiguration.h"
#include "Data/Gear/GearData.h"
#include "Data/Gear/GearWeightsData.h"
#include "Data/RemoteX/RandomRewardDistributionData.h"
#include "DataSource/IDataCollectionSource.h"
#include "Resource/GearResourceItem.h"
#include "Rewards/ResourceParser/IResourceParserSystem.h"
#include "Utils/IRandomSource.h"

namespace quorvex {

// Parses with a fresh string parser per call, then draws the gear of weight tables and the
// amounts of random groups from the one random source it is given.
class ResourceParserSystem final : public IResourceParserSystem {
public:
    using GearDataSource = IDataCollectionSource<std::string, GearData>;
    using GearWeightsDataSource = IDataCollectionSource<std::string, GearWeightsData>;
    using RandomDistributionSource = IDataCollectionSource<std::string, RandomRewardDistributionData>;

    struct WeightedName {
        std::string_view name;
        float weight = 0;
    };

    struct WeightedGear {
        std::string assetId;
        std::string rarity;
        std::string element;
    };

    ResourceParserSystem(std::shared_ptr<GearDataSource> gearDataSource, std::shared_ptr<GearWeightsDataSource> gearWeightsDataSource,
                         std::shared_ptr<const AllGearsConfiguration> allGearsConfiguration,
                         std::shared_ptr<RandomDistributionSource> randomDistributionData, std::shared_ptr<IRandomSource> random);

    std::shared_ptr<IResourceGroup> Parse(const std::string& resourceString) override;
    std::string UnknownGearOf(const IResourceGroup& group) override;

    // An empty asset list raises ArgumentOutOfRangeException.
    WeightedGear GenerateWeightedGear(const GearWeightsData& weights);
    // Entries of weight 0 or less never win; when none has weight, the first entry.
    std::string GetWeightedRandom(std::span<const WeightedName> weights);
    // Without a weight key a uniform draw in [minRange, maxRange], halves to even; with one, a
    // bucket of that distribution as a share of maxRange, at least minRange.
    int64_t ConvertRandomRangesToAmount(int64_t minRange, int64_t maxRange, const std::string& weightKey);

private:
    std::shared_ptr<IResourceGroup> ProcessGearResource(const std::shared_ptr<IResourceGroup>& group);
    void ResolveWeightedGear(GearResourceItem& item);
    void ProcessRandomGroupResource(IResourceGroup& group);

    std::shared_ptr<GearDataSource> _gearDataSource;
    std::shared_ptr<GearWeightsDataSource> _gearWeightsDataSource;
    std::shared_ptr<const AllGearsConfiguration> _allGearsConfiguration;
    std::shared_ptr<RandomDistributionSource> _randomDistributionData;
    std::shared_ptr<IRandomSource> _random;
};

}  // namespace quorvex
