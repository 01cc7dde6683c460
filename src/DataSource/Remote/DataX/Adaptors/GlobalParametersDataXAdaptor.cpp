#include "DataSource/Remote/DataX/Adaptors/GlobalParametersDataXAdaptor.h"

#include "platform/Exceptions.h"

#include "Constants/DataXNames.h"
#include "DataSource/Remote/DataX/Adaptors/DataXParameterReader.h"
#include "Models/DataX/ClientDataX.h"
#include "Utils/Logging/GameLogger.h"

namespace quorvex {

void GlobalParametersDataXAdaptor::OnConfigUpdated(const IClientData& configData) {
    const auto* document = dynamic_cast<const ClientDataX*>(&configData);
    if (!document || !document->Globals) throw platform::NullReferenceException();
    const auto& sheet = *document->Globals;
    if (sheet.find(DataXNames::IS_HAPTIC_FUNCTION_ENABLED) == sheet.end()) {
        _isFailed = true;
        GameLogger::LogWarning("[GlobalParametersDataXAdaptor] : Could not locate required keys in globals");
        return;
    }
    GameGlobalData data;
    data.isHapticFunctionEnabled = DataXParameterReader::Switch(sheet, DataXNames::IS_HAPTIC_FUNCTION_ENABLED);
    data.isCameraShakeFunctionEnabled = DataXParameterReader::Switch(sheet, "Is Camera Shake Function Enabled");
    data.isLuckyChestWheelAutomaticSwipeOn = DataXParameterReader::Switch(sheet, "Is Lucky Chest Wheel Automatic Swipe On");
    data.isPostProcessingEnabled = DataXParameterReader::Switch(sheet, "Is Post Processing Enabled");
    data.isDamageFlyTextEnabled = DataXParameterReader::Switch(sheet, "Is Damage Fly Text Enabled");
    data.shouldPullEconomyFromRemote = DataXParameterReader::Switch(sheet, "Should Pull Economy From Remote");
    data.adsEnabledAndroid = DataXParameterReader::Switch(sheet, "Android Ads Enabled");
    data.adsEnablediOS = DataXParameterReader::Switch(sheet, "iOS Ads Enabled");
    data.noAdTimeoutSeconds = DataXParameterReader::Float(sheet, "No Ad Timeout Seconds");
    data.isReviveFeatureEnabled = DataXParameterReader::Switch(sheet, "Is Revive Feature Enabled");
    data.reviveTokensRequired = DataXParameterReader::Integer(sheet, "Revive Tokens Required");
    data.silverCrateAdsPerDay = DataXParameterReader::Integer(sheet, DataXNames::SILVER_CRATE_ADS_PER_DAY);
    data.goldenCrateAdsPerDay = DataXParameterReader::Integer(sheet, "Golden Crate Ads Per Day");
    data.silverCrateReward = DataXParameterReader::Text(sheet, "Silver Crate Reward");
    data.goldenCrateReward = DataXParameterReader::Text(sheet, "Golden Crate Reward");
    data.caseOneReward = DataXParameterReader::Text(sheet, "Daily Case One Reward");
    data.caseTwoReward = DataXParameterReader::Text(sheet, "Daily Case Two Reward");
    data.caseTwoCost = DataXParameterReader::Text(sheet, "Daily Case Two Cost");
    data.caseThreeReward = DataXParameterReader::Text(sheet, "Daily Case Three Reward");
    data.caseThreeCost = DataXParameterReader::Text(sheet, "Daily Case Three Cost");
    data.caseFourReward = DataXParameterReader::Text(sheet, "Daily Case Four Reward");
    data.caseFourCost = DataXParameterReader::Text(sheet, "Daily Case Four Cost");
    data.caseFiveReward = DataXParameterReader::Text(sheet, "Daily Case Five Reward");
    data.caseFiveCost = DataXParameterReader::Text(sheet, "Daily Case Five Cost");
    data.caseSixReward = DataXParameterReader::Text(sheet, "Daily Case Six Reward");
    data.caseSixCost = DataXParameterReader::Text(sheet, "Daily Case Six Cost");
    _data = data;
    GameLogger::LogInformation("[GlobalParametersDataXAdaptor] : Updated data from DataX");
}

}  // namespace quorvex
