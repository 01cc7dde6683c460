/*
 * Collects the game's configuration from the platform's content, one text file and a set of typed
 * assets, and builds a config system from it. Load has to come first, because CreateConfigSystem
 * just passes on what the object holds. An asset that can't be loaded as its expected type ends
 * Load with an exception, so a set lacking one is not returned.
 */
#include "Game/Configs/Core/DataXConfig/DataXBuiltInSources.h"

#include "platform/Exceptions.h"
#include "platform/assets/ContentAssets.h"
#include "platform/io/File.h"

namespace quorvex {

namespace {

template <class T>
std::shared_ptr<T> LoadAsset(const char* name) {
    // No separator is added between FOLDER and the name, so FOLDER has to end with its own.
    const std::string path = std::string("Resources/") + DataXBuiltInSources::FOLDER + name;
    // The cast gives null both for no object and for an object of another class, so the exception
    // below covers both cases.
    auto asset = std::dynamic_pointer_cast<T>(platform::ContentAssets::Current().LoadObject(path));
    if (!asset) throw platform::InvalidDataException("The built-in DataX asset '" + path + "' is missing.");
    return asset;
}

}  // namespace

DataXBuiltInSources DataXBuiltInSources::Load() {
    DataXBuiltInSources sources;
    // This file is read as plain text straight from the content root, without the Resources prefix
    // and the type check that the assets get.
    sources.gameConfiguration =
        platform::File::ReadAllText(platform::ContentAssets::Current().root() / GAME_CONFIGURATION_FILE);
    sources.globalData = LoadAsset<GlobalParametersScriptableSource>("GlobalParametersScriptableSource");
    sources.storeData = LoadAsset<StoreScriptableSource>("StoreScriptableSource");
    sources.skuData = LoadAsset<SKUScriptableSource>("SKUScriptableSource");
    sources.extraEnergyPopUpData = LoadAsset<ExtraEnergyPopUpScriptableSource>("ExtraEnergyPopUpScriptableSource");
    sources.rateUsData = LoadAsset<RateUsScriptableSource>("RateUsScriptableSource");
    sources.leaderboardData = LoadAsset<LeaderboardScriptableSource>("LeaderboardScriptableSource");
    sources.chapterData = LoadAsset<ChapterDataScriptableSource>("ChapterDataScriptableSource");
    sources.gearData = LoadAsset<GearDataScriptableSource>("GearDataScriptableSource");
    sources.gearWeightsData = LoadAsset<GearWeightsDataScriptableSource>("GearWeightsDataScriptableSource");
    sources.randomRewardDistributionData =
        LoadAsset<RandomRewardDistributionScriptableSource>("RandomRewardDistributionScriptableSource");
    sources.enemyBaseValuesSource = LoadAsset<EnemyBaseValuesScriptableSource>("EnemyBaseValuesScriptableSource");
    return sources;
}

// Being const, this hands over the sources without moving from them, so a second call can build
// another system from the same set. Only the two services, taken by value, are moved.
std::shared_ptr<DataXConfigSystem> DataXBuiltInSources::CreateConfigSystem(
    std::shared_ptr<ITimingService> timingService, std::shared_ptr<platform::IRemoteConfigService> remoteConfigService) const {
    return std::make_shared<DataXConfigSystem>(gameConfiguration, globalData, storeData, skuData, std::move(timingService),
                                               extraEnergyPopUpData, rateUsData, leaderboardData, chapterData, gearData,
                                               gearWeightsData, randomRewardDistributionData, enemyBaseValuesSource,
                                               std::move(remoteConfigService));
}

}  // namespace quorvex
