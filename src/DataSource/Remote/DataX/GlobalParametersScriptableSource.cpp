/*
 * Copies the global switches, ad limits, and crate and daily-shop texts into one GameGlobalData
 * record on request. Both GetData overloads end in the same field-by-field copy, which reads the
 * current members and caches nothing. DescribeFields lists the same members by name, so the copy
 * and the list have to be extended together when a setting is added.
 */
#include "DataSource/Remote/DataX/GlobalParametersScriptableSource.h"

#include "platform/scene/Fields.h"

namespace quorvex {

// Nothing is chosen by the key, so GetData(0) and GetData(5) give equal records while the fields
// stay unchanged.
GameGlobalData GlobalParametersScriptableSource::GetData(const int32_t&) {
    // A fresh local record: the caller can alter the result without touching this source.
    GameGlobalData data;
    data.isHapticFunctionEnabled = _isHapticFunctionEnabled;
    data.isCameraShakeFunctionEnabled = _isCameraShakeFunctionEnabled;
    data.isLuckyChestWheelAutomaticSwipeOn = _isLuckyChestWheelAutomaticSwipeOn;
    data.isPostProcessingEnabled = _isPostProcessingEnabled;
    data.isDamageFlyTextEnabled = _isDamageFlyTextEnabled;
    // Passed on as a plain flag; this source returns its own values whether it is true or false.
    data.shouldPullEconomyFromRemote = _shouldPullEconomyFromRemote;
    // Both platform flags are copied; nothing here picks one for the running platform.
    data.adsEnabledAndroid = _adsEnabledAndroid;
    data.adsEnablediOS = _adsEnablediOS;
    data.noAdTimeoutSeconds = _noAdTimeoutSeconds;
    data.silverCrateAdsPerDay = _silverCrateAdsPerDay;
    data.goldenCrateAdsPerDay = _goldenCrateAdsPerDay;
    data.isReviveFeatureEnabled = _isReviveFeatureEnabled;
    data.reviveTokensRequired = _reviveTokensRequired;
    data.silverCrateReward = _silverCrateReward;
    data.goldenCrateReward = _goldenCrateReward;
    // Case one has a reward but no cost, unlike cases two to six, so the case lines come to eleven
    // and not twelve.
    data.caseOneReward = _caseOneReward;
    data.caseTwoReward = _caseTwoReward;
    data.caseTwoCost = _caseTwoCost;
    data.caseThreeReward = _caseThreeReward;
    data.caseThreeCost = _caseThreeCost;
    data.caseFourReward = _caseFourReward;
    data.caseFourCost = _caseFourCost;
    data.caseFiveReward = _caseFiveReward;
    data.caseFiveCost = _caseFiveCost;
    data.caseSixReward = _caseSixReward;
    data.caseSixCost = _caseSixCost;
    return data;
}

// The 0 is only a filler for the ignored key; going through the keyed overload keeps one copy
// list.
GameGlobalData GlobalParametersScriptableSource::GetData() { return GetData(0); }

void GlobalParametersScriptableSource::DescribeFields(platform::Fields<GlobalParametersScriptableSource>& fields) {
    // Each name is a string that the compiler does not match against the member pointer beside it,
    // so check both when renaming a field.
    fields.Add("_isHapticFunctionEnabled", &GlobalParametersScriptableSource::_isHapticFunctionEnabled)
        .Add("_isCameraShakeFunctionEnabled", &GlobalParametersScriptableSource::_isCameraShakeFunctionEnabled)
        .Add("_isLuckyChestWheelAutomaticSwipeOn", &GlobalParametersScriptableSource::_isLuckyChestWheelAutomaticSwipeOn)
        .Add("_isPostProcessingEnabled", &GlobalParametersScriptableSource::_isPostProcessingEnabled)
        .Add("_isDamageFlyTextEnabled", &GlobalParametersScriptableSource::_isDamageFlyTextEnabled)
        .Add("_shouldPullEconomyFromRemote", &GlobalParametersScriptableSource::_shouldPullEconomyFromRemote)
        .Add("_adsEnabledAndroid", &GlobalParametersScriptableSource::_adsEnabledAndroid)
        .Add("_adsEnablediOS", &GlobalParametersScriptableSource::_adsEnablediOS)
        .Add("_noAdTimeoutSeconds", &GlobalParametersScriptableSource::_noAdTimeoutSeconds)
        .Add("_silverCrateAdsPerDay", &GlobalParametersScriptableSource::_silverCrateAdsPerDay)
        .Add("_goldenCrateAdsPerDay", &GlobalParametersScriptableSource::_goldenCrateAdsPerDay)
        .Add("_isReviveFeatureEnabled", &GlobalParametersScriptableSource::_isReviveFeatureEnabled)
        .Add("_reviveTokensRequired", &GlobalParametersScriptableSource::_reviveTokensRequired)
        .Add("_silverCrateReward", &GlobalParametersScriptableSource::_silverCrateReward)
        .Add("_goldenCrateReward", &GlobalParametersScriptableSource::_goldenCrateReward)
        .Add("_caseOneReward", &GlobalParametersScriptableSource::_caseOneReward)
        .Add("_caseTwoReward", &GlobalParametersScriptableSource::_caseTwoReward)
        .Add("_caseTwoCost", &GlobalParametersScriptableSource::_caseTwoCost)
        .Add("_caseThreeReward", &GlobalParametersScriptableSource::_caseThreeReward)
        .Add("_caseThreeCost", &GlobalParametersScriptableSource::_caseThreeCost)
        .Add("_caseFourReward", &GlobalParametersScriptableSource::_caseFourReward)
        .Add("_caseFourCost", &GlobalParametersScriptableSource::_caseFourCost)
        .Add("_caseFiveReward", &GlobalParametersScriptableSource::_caseFiveReward)
        .Add("_caseFiveCost", &GlobalParametersScriptableSource::_caseFiveCost)
        .Add("_caseSixReward", &GlobalParametersScriptableSource::_caseSixReward)
        .Add("_caseSixCost", &GlobalParametersScriptableSource::_caseSixCost);
}

// Kept in the .cpp so the macro expands once, however many files include the header.
PLATFORM_REGISTER_TYPE(GlobalParametersScriptableSource)

}  // namespace quorvex
