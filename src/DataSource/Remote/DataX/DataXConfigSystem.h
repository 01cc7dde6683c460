/*
 * Declares the config system that gives game code one stable source object per config kind while
 * the data behind it changes. Callers hand in cached or live documents or go back to the built-in
 * values, and readers hold the views returned by the source accessors. A kind has three linked
 * parts here: a selector, an adaptor in _adaptors and a view over the selector. Adding a kind
 * means extending all three, along with the constructor and an accessor.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Subscription.h"
#include "platform/di/EntryPoints.h"
#include "platform/kits/remoteconfig/IRemoteConfigService.h"

#include "Data/ConfigSource.h"
#include "DataSource/DataSourceSelector.h"
#include "DataSource/Remote/DataX/Adaptors/IDataAdaptor.h"
#include "DataSource/Remote/DataX/ConfigKindSource.h"
#include "DataSource/Remote/IDataXConfigSystem.h"
#include "Profiling/ITimingService.h"

namespace quorvex {

// Stacks each kind's DataX adaptor above its built-in source and pushes every cached or live
// document to all eleven adaptors, one adaptor's failure never stopping the others. The built-in
// document is kept, not pushed: the built-in values readers see are the built-in sources'.
// Main thread only.
class DataXConfigSystem final : public IDataXConfigSystem, public platform::IDisposable {
public:
    // Sources read by integer position; KeyedSource below is for kinds read by a string key.
    template <class TVal>
    using Source = std::shared_ptr<IDataSource<TVal>>;
    template <class TVal>
    using KeyedSource = std::shared_ptr<IDataCollectionSource<std::string, TVal>>;

    // Takes one built-in source per kind, and these become the bottom layer of the selectors. The
    // remote-config service may be left null, at the price of the Read methods throwing.
    DataXConfigSystem(std::string gameConfiguration, Source<GameGlobalData> globalData, Source<std::shared_ptr<StoreData>> storeData,
                      Source<SKUData> skuData, std::shared_ptr<ITimingService> timingService,
                      Source<ExtraEnergyPopUpData> extraEnergyPopUpData, Source<RateUsData> rateUsData,
                      Source<LeaderboardData> leaderboardData, Source<ChapterData> chapterData, KeyedSource<GearData> gearData,
                      KeyedSource<GearWeightsData> gearWeightsData,
                      KeyedSource<RandomRewardDistributionData> randomRewardDistributionData,
                      KeyedSource<BaseValuesData> enemyBaseValuesSource,
                      std::shared_ptr<platform::IRemoteConfigService> remoteConfigService = nullptr);
    ~DataXConfigSystem() override;

    // The first result value tells whether the document was read, not whether every adaptor took
    // it; adaptor failures are logged.
    ApplyResult UseLiveConfiguration(const ConfigData& config) override;
    ApplyResult UseCachedConfiguration(const ConfigData& config) override;
    void UseBuiltInConfiguration() override;

    // The accessors return views made once in the constructor, so a reader may keep the pointer
    // across configuration changes.
    Source<GameGlobalData> GlobalDataSource() override { return _globalDataView; }
    Source<ExtraEnergyPopUpData> ExtraEnergyPopUpDataSource() override { return _extraEnergyPopUpDataView; }
    Source<RateUsData> RateUsDataSource() override { return _rateUsDataView; }
    Source<SKUData> SKUDataSource() override { return _skuDataView; }
    Source<std::shared_ptr<StoreData>> StoreDataSource() override { return _storeDataView; }
    Source<ChapterData> ChapterDataSource() override { return _chapterDataView; }
    KeyedSource<GearData> GearDataSource() override { return _gearDataView; }
    KeyedSource<GearWeightsData> GearWeightsDataSource() override { return _gearWeightsDataView; }
    KeyedSource<RandomRewardDistributionData> RandomRewardDistributionDataSource() override { return _randomRewardDistributionDataView; }
    KeyedSource<BaseValuesData> BaseValuesDataSource() override { return _baseValuesDataView; }
    Source<LeaderboardData> LeaderboardDataSource() override { return _leaderboardDataView; }

    void Dispose() override;

    // Returns a reference to the member itself, so its content changes with the next push or
    // reset; copy it to keep a snapshot.
    const ConfigData& activeConfigData() const { return _activeConfigData; }
    // Origin reported by the last fetch, Baked until one completes. Applying a configuration does
    // not change it.
    ConfigSource configSource() const { return _configSource; }

protected:
    bool ReadBool(const std::string& key) override;
    int32_t ReadInt(const std::string& key) override;
    int64_t ReadLong(const std::string& key) override;
    float ReadFloat(const std::string& key) override;
    std::string ReadString(const std::string& key) override;
    void ReportUnsupported(const std::string& key) override;

private:
    template <class TKey, class TVal>
    using Selector = std::shared_ptr<DataSourceSelector<TKey, TVal>>;

    // Common path of the live and cached calls; errorPrefix opens the log line when the document
    // does not parse.
    ApplyResult UseConfiguration(const ConfigData& config, const char* errorPrefix);
    void PushAdaptorsData(const ConfigData& config);
    void SetupBakedData(std::string text);
    void InitializeRemoteXAdaptors();
    template <class TKey, class TVal, class TAdaptor>
    void AddAdaptor(const Selector<TKey, TVal>& selector);
    void OnRemoteXFetch(const platform::FetchCompletedArgs& args);
    // Throws InvalidOperationException when there is no service, so the reference is always valid
    // on return.
    platform::IRemoteConfigService& Service(const std::string& key);

    std::shared_ptr<ITimingService> _timingService;
    Selector<int32_t, GameGlobalData> _globalData;
    Selector<int32_t, std::shared_ptr<StoreData>> _storeData;
    Selector<int32_t, SKUData> _skuData;
    Selector<int32_t, ExtraEnergyPopUpData> _extraEnergyPopUpData;
    Selector<int32_t, RateUsData> _rateUsData;
    Selector<int32_t, LeaderboardData> _leaderboardData;
    Selector<int32_t, ChapterData> _chapterData;
    Selector<std::string, GearData> _gearData;
    Selector<std::string, GearWeightsData> _gearWeightsData;
    Selector<std::string, RandomRewardDistributionData> _randomRewardDistributionData;
    Selector<std::string, BaseValuesData> _baseValuesData;
    // The same adaptor objects that the selectors read from, held without their key and value
    // types so that one loop can push to them all.
    std::vector<std::shared_ptr<IDataAdaptor>> _adaptors;
    ConfigData _activeConfigData;
    ConfigSource _configSource = ConfigSource::Baked;
    // Written once during construction and then just copied from, to make the built-in text active
    // again.
    ConfigData _builtinDataRaw;

    std::shared_ptr<platform::IRemoteConfigService> _remoteConfigService;
    // Its handler points back to this object. Declared after the service, it is also destroyed
    // before this object's hold on the service is released.
    platform::Subscription _fetchSubscription;

    // Views over the selectors above. They are filled last in the constructor, since each one
    // wraps a finished selector.
    Source<GameGlobalData> _globalDataView;
    Source<std::shared_ptr<StoreData>> _storeDataView;
    Source<SKUData> _skuDataView;
    Source<ExtraEnergyPopUpData> _extraEnergyPopUpDataView;
    Source<RateUsData> _rateUsDataView;
    Source<LeaderboardData> _leaderboardDataView;
    Source<ChapterData> _chapterDataView;
    KeyedSource<GearData> _gearDataView;
    KeyedSource<GearWeightsData> _gearWeightsDataView;
    KeyedSource<RandomRewardDistributionData> _randomRewardDistributionDataView;
    KeyedSource<BaseValuesData> _baseValuesDataView;
};

}  // namespace quorvex
