/*
 * Fills one record of game-wide settings from the "Globals" sheet of a pushed document. The update
 * first requires the section and the haptic key, then reads each setting against the built-in
 * record, so one bad cell does not cost the others. The finished record replaces the stored one in
 * a single step at the end.
 */
#include "DataSource/Remote/DataX/Adaptors/GlobalParametersDataXAdaptor.h"

#include "platform/Exceptions.h"

#include "Constants/DataXNames.h"
#include "DataSource/Remote/DataX/Adaptors/DataXParameterReader.h"
#include "Data/DataX/ClientDataX.h"
#include "Utils/Logging/GameLogger.h"

namespace quorvex {

void GlobalParametersDataXAdaptor::OnConfigUpdated(const IClientData& configData) {
    const auto* document = dynamic_cast<const ClientDataX*>(&configData);
    // Throwing leaves the base's PushData before it sets the received flag or notifies
    // subscribers, so a push without this section changes nothing here.
    if (!document || !document->Globals) throw platform::NullReferenceException();
    const auto& sheet = *document->Globals;
    // Only the key's presence counts here. A haptic value that is no switch passes this test and
    // falls back on its own below.
    if (sheet.find(DataXNames::IS_HAPTIC_FUNCTION_ENABLED) == sheet.end()) {
        _isFailed = true;
        GameLogger::LogWarning("[GlobalParametersDataXAdaptor] : Could not locate required keys in globals");
        return;
    }
    // Without a usable built-in source this is a default record, and its values become the
    // fallbacks.
    const GameGlobalData builtIn = BuiltInRecord(0);
    const DataXParameterReader read(sheet, "Globals");
    // Starts from the struct's own defaults, not from the built-in or the previous record. A new
    // field therefore needs its own read below to get either a pushed or a built-in value.
    GameGlobalData data;
    data.isHapticFunctionEnabled = read.Switch(DataXNames::IS_HAPTIC_FUNCTION_ENABLED, builtIn.isHapticFunctionEnabled);
    // Names must match the sheet exactly, including case and spaces, or the lookup reports them
    // missing.
    data.isCameraShakeFunctionEnabled = read.Switch("Is Camera Shake Function Enabled", builtIn.isCameraShakeFunctionEnabled);
    data.isLuckyChestWheelAutomaticSwipeOn = read.Switch("Is Lucky Chest Wheel Automatic Swipe On",
                                                  builtIn.isLuckyChestWheelAutomaticSwipeOn);
    data.isPostProcessingEnabled = read.Switch("Is Post Processing Enabled", builtIn.isPostProcessingEnabled);
    data.isDamageFlyTextEnabled = read.Switch("Is Damage Fly Text Enabled", builtIn.isDamageFlyTextEnabled);
    data.shouldPullEconomyFromRemote = read.Switch("Should Pull Economy From Remote", builtIn.shouldPullEconomyFromRemote);
    data.adsEnabledAndroid = read.Switch("Android Ads Enabled", builtIn.adsEnabledAndroid);
    data.adsEnablediOS = read.Switch("iOS Ads Enabled", builtIn.adsEnablediOS);
    // Both bounds are included: "0" and "600" are taken, while "-1" and "600.5" give the built-in
    // timeout.
    data.noAdTimeoutSeconds = read.Float("No Ad Timeout Seconds", builtIn.noAdTimeoutSeconds, 0.0f, 600.0f);
    data.isReviveFeatureEnabled = read.Switch("Is Revive Feature Enabled", builtIn.isReviveFeatureEnabled);
    // With no bounds given, Integer accepts 0 up to the largest int32_t, so "0" is valid and "-1"
    // falls back.
    data.reviveTokensRequired = read.Integer("Revive Tokens Required", builtIn.reviveTokensRequired);
    data.silverCrateAdsPerDay = read.Integer(DataXNames::SILVER_CRATE_ADS_PER_DAY, builtIn.silverCrateAdsPerDay);
    data.goldenCrateAdsPerDay = read.Integer("Golden Crate Ads Per Day", builtIn.goldenCrateAdsPerDay);
    data.silverCrateReward = read.ResourceText("Silver Crate Reward", builtIn.silverCrateReward);
    data.goldenCrateReward = read.ResourceText("Golden Crate Reward", builtIn.goldenCrateReward);
    data.caseOneReward = read.ResourceText("Daily Case One Reward", builtIn.caseOneReward);
    data.caseTwoReward = read.ResourceText("Daily Case Two Reward", builtIn.caseTwoReward);
    // Reward and cost fall back separately, so a bad cost can leave a pushed reward next to a
    // built-in cost.
    data.caseTwoCost = read.ResourceText("Daily Case Two Cost", builtIn.caseTwoCost);
    data.caseThreeReward = read.ResourceText("Daily Case Three Reward", builtIn.caseThreeReward);
    data.caseThreeCost = read.ResourceText("Daily Case Three Cost", builtIn.caseThreeCost);
    data.caseFourReward = read.ResourceText("Daily Case Four Reward", builtIn.caseFourReward);
    data.caseFourCost = read.ResourceText("Daily Case Four Cost", builtIn.caseFourCost);
    data.caseFiveReward = read.ResourceText("Daily Case Five Reward", builtIn.caseFiveReward);
    data.caseFiveCost = read.ResourceText("Daily Case Five Cost", builtIn.caseFiveCost);
    data.caseSixReward = read.ResourceText("Daily Case Six Reward", builtIn.caseSixReward);
    data.caseSixCost = read.ResourceText("Daily Case Six Cost", builtIn.caseSixCost);
    _data = data;
    GameLogger::LogInformation("[GlobalParametersDataXAdaptor] : Updated data from DataX");
}

}  // namespace quorvex
