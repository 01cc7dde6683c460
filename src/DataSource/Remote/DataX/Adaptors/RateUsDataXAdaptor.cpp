#include "DataSource/Remote/DataX/Adaptors/RateUsDataXAdaptor.h"

#include "platform/Exceptions.h"

#include "DataSource/Remote/DataX/Adaptors/DataXParameterReader.h"
#include "Models/DataX/ClientDataX.h"
#include "Utils/Logging/GameLogger.h"

namespace quorvex {

void RateUsDataXAdaptor::OnConfigUpdated(const IClientData& configData) {
    const auto* document = dynamic_cast<const ClientDataX*>(&configData);
    if (!document || !document->RateUs) throw platform::NullReferenceException();
    const auto& sheet = *document->RateUs;
    if (sheet.find("Is Rate Us Enabled Android") == sheet.end()) {
        _isFailed = true;
        GameLogger::LogWarning("[RateUsDataXAdaptor] : Could not locate required keys in rateUs");
        return;
    }
    RateUsData data;
    data.isRateUsEnabledAndroid = DataXParameterReader::Switch(sheet, "Is Rate Us Enabled Android");
    data.isRateUsEnabledIOS = DataXParameterReader::Switch(sheet, "Is Rate Us Enabled IOS");
    data.rateUsCoinRewardAllowance = DataXParameterReader::Integer(sheet, "Rate Us Coin Reward Allowance");
    data.cooldownAfterMainPopupIsSkipped = DataXParameterReader::Integer(sheet, "Cooldown After Main Popup Is Skipped");
    data.cooldownAfterPositiveRatingSkipped = DataXParameterReader::Integer(sheet, "Cooldown After Positive Popup Is Skipped");
    data.cooldownAfterNegativeRatingSkipped = DataXParameterReader::Integer(sheet, "Cooldown After Negative Popup is Skipped");
    _data = data;
    GameLogger::LogInformation("[RateUsDataXAdaptor] : Updated data from DataX");
}

}  // namespace quorvex
