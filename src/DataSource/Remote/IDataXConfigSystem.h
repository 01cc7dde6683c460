#pragma once

#include <memory>
#include <string>
#include <utility>

#include "platform/Exceptions.h"

#include "Data/Purchases/SKUData.h"
#include "Data/RemoteX/ChapterData.h"
#include "Data/ConfigData.h"
#include "Data/Gear/GearData.h"
#include "Data/Gear/GearWeightsData.h"
#include "Data/RemoteX/BaseValuesData.h"
#include "Data/RemoteX/ExtraEnergyPopUpData.h"
#include "Data/RemoteX/GameGlobalData.h"
#include "Data/RemoteX/LeaderboardData.h"
#include "Data/RemoteX/RandomRewardDistributionData.h"
#include "Data/RemoteX/RateUsData.h"
#include "Data/RemoteX/StoreData.h"
#include "DataSource/IDataCollectionSource.h"
#include "DataSource/IDataSource.h"
#include "DataSource/Remote/IConfigSystem.h"
#include "DataSource/Remote/IConfigSystemBuiltIn.h"

namespace quorvex {

// The one place the game reads its eleven kinds of DataX configuration from, and the one the
// RemoteX system tells which document to use. Every kind is always available to its readers:
// its reads fall back from the remote adaptor to the built-in values.
class IDataXConfigSystem : public IConfigSystem, public IConfigSystemBuiltIn {
public:
    // Success, and the failure to report when there was one.
    using ApplyResult = std::pair<bool, std::shared_ptr<const platform::Exception>>;

    virtual ApplyResult UseLiveConfiguration(const ConfigData& config) = 0;
    virtual ApplyResult UseCachedConfiguration(const ConfigData& config) = 0;

    virtual std::shared_ptr<IDataSource<GameGlobalData>> GlobalDataSource() = 0;
    virtual std::shared_ptr<IDataSource<ExtraEnergyPopUpData>> ExtraEnergyPopUpDataSource() = 0;
    virtual std::shared_ptr<IDataSource<RateUsData>> RateUsDataSource() = 0;
    virtual std::shared_ptr<IDataSource<SKUData>> SKUDataSource() = 0;
    virtual std::shared_ptr<IDataSource<std::shared_ptr<StoreData>>> StoreDataSource() = 0;
    virtual std::shared_ptr<IDataSource<ChapterData>> ChapterDataSource() = 0;
    virtual std::shared_ptr<IDataCollectionSource<std::string, GearData>> GearDataSource() = 0;
    virtual std::shared_ptr<IDataCollectionSource<std::string, GearWeightsData>> GearWeightsDataSource() = 0;
    virtual std::shared_ptr<IDataCollectionSource<std::string, RandomRewardDistributionData>> RandomRewardDistributionDataSource() = 0;
    virtual std::shared_ptr<IDataCollectionSource<std::string, BaseValuesData>> BaseValuesDataSource() = 0;
    virtual std::shared_ptr<IDataSource<LeaderboardData>> LeaderboardDataSource() = 0;
};

}  // namespace quorvex
