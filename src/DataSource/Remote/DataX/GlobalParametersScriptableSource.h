/*
 * Stores the global feature switches, ad limits, revive settings and shop texts as public fields,
 * with a setter for each, and returns them as one record. Callers fill the fields and then call
 * GetData; a record taken earlier does not follow later changes. The keyed and the keyless GetData
 * give the same result.
 */
#pragma once

#include <cstdint>
#include <string>

#include "Data/RemoteX/GameGlobalData.h"
#include "DataSource/Remote/DataX/ScriptableDataSource.h"

namespace platform {
// A forward declaration suffices for the reference parameter of DescribeFields.
template <typename Owner>
class Fields;
}

namespace quorvex {

// The built-in global switches, crate and daily-shop texts. One record, whatever the key.
class GlobalParametersScriptableSource final : public ScriptableDataSource<int32_t, GameGlobalData> {
public:
    // Switches start off, so a feature stays disabled in the record until its flag is set.
    bool _isHapticFunctionEnabled = false;
    bool _isCameraShakeFunctionEnabled = false;
    bool _isLuckyChestWheelAutomaticSwipeOn = false;
    bool _isPostProcessingEnabled = false;
    bool _isDamageFlyTextEnabled = false;
    bool _shouldPullEconomyFromRemote = false;
    // One flag per platform, so ads can be on for one and off for the other.
    bool _adsEnabledAndroid = false;
    bool _adsEnablediOS = false;
    // A float, unlike the whole-number limits next to it, so a fraction such as 2.5 seconds is
    // kept.
    float _noAdTimeoutSeconds = 0;
    int32_t _silverCrateAdsPerDay = 0;
    int32_t _goldenCrateAdsPerDay = 0;
    bool _isReviveFeatureEnabled = false;
    int32_t _reviveTokensRequired = 0;
    // Rewards and costs are held as text and passed on unparsed, so a malformed string is not
    // noticed here.
    std::string _silverCrateReward;
    std::string _goldenCrateReward;
    std::string _caseOneReward;
    std::string _caseTwoReward;
    std::string _caseTwoCost;
    std::string _caseThreeReward;
    std::string _caseThreeCost;
    std::string _caseFourReward;
    std::string _caseFourCost;
    std::string _caseFiveReward;
    std::string _caseFiveCost;
    std::string _caseSixReward;
    std::string _caseSixCost;

    GameGlobalData GetData(const int32_t& key) override;
    // Shorthand for code that holds this concrete type and has no key to give.
    GameGlobalData GetData();
    int32_t GetDataCollectionLength() override { return 1; }

    void SetIsHapticFunctionEnabled(bool value) { _isHapticFunctionEnabled = value; }
    void SetIsCameraShakeFunctionEnabled(bool value) { _isCameraShakeFunctionEnabled = value; }
    void SetIsLuckyChestWheelAutomaticSwipeOn(bool value) { _isLuckyChestWheelAutomaticSwipeOn = value; }
    void SetIsPostProcessingEnabled(bool value) { _isPostProcessingEnabled = value; }
    void SetIsDamageFlyTextEnabled(bool value) { _isDamageFlyTextEnabled = value; }
    void SetShouldPullEconomyFromRemote(bool value) { _shouldPullEconomyFromRemote = value; }
    // This setter and the next put the platform first in their names, while the fields they write
    // put it last.
    void SetAndroidAdsEnabled(bool value) { _adsEnabledAndroid = value; }
    void SetIOSAdsEnabled(bool value) { _adsEnablediOS = value; }
    // No range check is made: zero and negative timeouts are stored as given.
    void SetNoAdsTimeoutSeconds(float value) { _noAdTimeoutSeconds = value; }
    void SetSilverCrateAdsPerDay(int32_t value) { _silverCrateAdsPerDay = value; }
    void SetGoldenCrateAdsPerDay(int32_t value) { _goldenCrateAdsPerDay = value; }
    void SetIsReviveFeatureEnabled(bool value) { _isReviveFeatureEnabled = value; }
    void SetReviveTokensRequired(int32_t value) { _reviveTokensRequired = value; }
    void SetSilverCrateReward(const std::string& value) { _silverCrateReward = value; }
    void SetGoldenCrateReward(const std::string& value) { _goldenCrateReward = value; }
    // The Daily in these setter names is absent from the fields: SetDailyCaseTwoCost writes
    // _caseTwoCost.
    void SetDailyCaseOneReward(const std::string& value) { _caseOneReward = value; }
    void SetDailyCaseTwoReward(const std::string& value) { _caseTwoReward = value; }
    void SetDailyCaseTwoCost(const std::string& value) { _caseTwoCost = value; }
    void SetDailyCaseThreeReward(const std::string& value) { _caseThreeReward = value; }
    void SetDailyCaseThreeCost(const std::string& value) { _caseThreeCost = value; }
    void SetDailyCaseFourReward(const std::string& value) { _caseFourReward = value; }
    void SetDailyCaseFourCost(const std::string& value) { _caseFourCost = value; }
    void SetDailyCaseFiveReward(const std::string& value) { _caseFiveReward = value; }
    void SetDailyCaseFiveCost(const std::string& value) { _caseFiveCost = value; }
    void SetDailyCaseSixReward(const std::string& value) { _caseSixReward = value; }
    void SetDailyCaseSixCost(const std::string& value) { _caseSixCost = value; }

    static void DescribeFields(platform::Fields<GlobalParametersScriptableSource>& fields);
};

}  // namespace quorvex
