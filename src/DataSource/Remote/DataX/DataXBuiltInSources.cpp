/*
 * Loads the built-in DataX values from the content folder and builds the config system on them.
 * Load first reads and test-parses the JSON document, then fetches the typed assets, and the first
 * failure ends it with an exception, so a returned struct has every source set. CreateConfigSystem
 * then passes the document text and the sources on together with the two services.
 */
#include "DataSource/Remote/DataX/DataXBuiltInSources.h"

#include "platform/Exceptions.h"
#include "platform/assets/ContentAssets.h"
#include "platform/io/File.h"

#include "Data/DataX/ClientDataX.h"

namespace quorvex {

namespace {

template <class T>
std::shared_ptr<T> LoadAsset(const char* name) {
    // For "StoreScriptableSource" this gives "Resources/DataX/StoreScriptableSource"; names are
    // passed without an extension.
    const std::string path = std::string("Resources/") + DataXBuiltInSources::FOLDER + name;
    // An asset of another type casts to null and so ends in the same exception as one that was not
    // found.
    auto asset = std::dynamic_pointer_cast<T>(platform::ContentAssets::Current().LoadObject(path));
    if (!asset) throw platform::InvalidDataException("The built-in DataX asset '" + path + "' is missing.");
    return asset;
}

// The built-in document is the last fallback, so a missing file and one that does not read as a
// DataX document (cut short, say) fail alike, naming the file.
std::string ReadGameConfiguration() {
    // This constant already holds the "Resources/DataX/" part, so it is joined straight to the
    // content root.
    const char* name = DataXBuiltInSources::GAME_CONFIGURATION_FILE;
    try {
        std::string text = platform::File::ReadAllText(platform::ContentAssets::Current().root() / name);
        (void)ClientDataX::FromJson(text);
        // The parsed document was needed just to prove that the text reads; the config system
        // takes the raw text.
        return text;
    } catch (...) {
        const auto failure = platform::ToException(std::current_exception());
        throw platform::InvalidDataException("The built-in DataX document '" + std::string(name) +
                                                 "' is missing or unreadable: " + failure->Message(),
                                             failure);
    }
}

}  // namespace

DataXBuiltInSources DataXBuiltInSources::Load() {
    DataXBuiltInSources sources;
    sources.gameConfiguration = ReadGameConfiguration();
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

// Being const, this copies the document text and the asset pointers, so a second call would build
// another system over the same source objects. Only the two services are moved.
std::shared_ptr<DataXConfigSystem> DataXBuiltInSources::CreateConfigSystem(
    std::shared_ptr<ITimingService> timingService, std::shared_ptr<platform::IRemoteConfigService> remoteConfigService) const {
    return std::make_shared<DataXConfigSystem>(gameConfiguration, globalData, storeData, skuData, std::move(timingService),
                                               extraEnergyPopUpData, rateUsData, leaderboardData, chapterData, gearData,
                                               gearWeightsData, randomRewardDistributionData, enemyBaseValuesSource,
                                               std::move(remoteConfigService));
}

}  // namespace quorvex
