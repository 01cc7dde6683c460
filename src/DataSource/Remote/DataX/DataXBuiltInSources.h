#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "DataSource/Remote/DataX/ChapterDataScriptableSource.h"
#include "DataSource/Remote/DataX/EnemyBaseValuesScriptableSource.h"
#include "DataSource/Remote/DataX/ExtraEnergyPopUpScriptableSource.h"
#include "DataSource/Remote/DataX/GearDataScriptableSource.h"
#include "DataSource/Remote/DataX/GearWeightsDataScriptableSource.h"
#include "DataSource/Remote/DataX/GlobalParametersScriptableSource.h"
#include "DataSource/Remote/DataX/LeaderboardScriptableSource.h"
#include "DataSource/Remote/DataX/RandomRewardDistributionScriptableSource.h"
#include "DataSource/Remote/DataX/RateUsScriptableSource.h"
#include "DataSource/Remote/DataX/SKUScriptableSource.h"
#include "DataSource/Remote/DataX/StoreScriptableSource.h"
#include "DataSource/Remote/DataX/DataXConfigSystem.h"

namespace quorvex {

// The built-in DataX values the game scope hands to the DataX config system: the eleven assets
// under "Resources/DataX/" of the content folder and the built-in DataX document beside them.
struct DataXBuiltInSources {
    static constexpr const char* FOLDER = "DataX/";
    static constexpr const char* GAME_CONFIGURATION_FILE = "Resources/DataX/GameConfiguration.json";

    std::string gameConfiguration;
    std::shared_ptr<GlobalParametersScriptableSource> globalData;
    std::shared_ptr<StoreScriptableSource> storeData;
    std::shared_ptr<SKUScriptableSource> skuData;
    std::shared_ptr<ExtraEnergyPopUpScriptableSource> extraEnergyPopUpData;
    std::shared_ptr<RateUsScriptableSource> rateUsData;
    std::shared_ptr<LeaderboardScriptableSource> leaderboardData;
    std::shared_ptr<ChapterDataScriptableSource> chapterData;
    std::shared_ptr<GearDataScriptableSource> gearData;
    std::shared_ptr<GearWeightsDataScriptableSource> gearWeightsData;
    std::shared_ptr<RandomRewardDistributionScriptableSource> randomRewardDistributionData;
    std::shared_ptr<EnemyBaseValuesScriptableSource> enemyBaseValuesSource;

    // From the current content folder; a missing asset, or a built-in document that is missing or
    // does not read as a DataX document, raises InvalidDataException naming the file.
    static DataXBuiltInSources Load();

    std::shared_ptr<DataXConfigSystem> CreateConfigSystem(std::shared_ptr<ITimingService> timingService,
                                                          std::shared_ptr<platform::IRemoteConfigService> remoteConfigService) const;
};

}  // namespace quorvex
