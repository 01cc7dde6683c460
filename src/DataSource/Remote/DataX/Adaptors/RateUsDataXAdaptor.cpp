/*
 * Turns the RateUs section of a pushed DataX document into one RateUsData record. OnConfigUpdated
 * checks for the section and its first parameter, reads the fields with the matching built-in
 * values at hand, and then replaces the stored record that GetData hands out.
 */
#include "DataSource/Remote/DataX/Adaptors/RateUsDataXAdaptor.h"

#include "platform/Exceptions.h"

#include "DataSource/Remote/DataX/Adaptors/DataXParameterReader.h"
#include "Data/DataX/ClientDataX.h"
#include "Utils/Logging/GameLogger.h"

namespace quorvex {

void RateUsDataXAdaptor::OnConfigUpdated(const IClientData& configData) {
    const auto* document = dynamic_cast<const ClientDataX*>(&configData);
    // The pointer form of dynamic_cast gives null for another IClientData type, so that case and a
    // document without the section raise the same exception.
    if (!document || !document->RateUs) throw platform::NullReferenceException();
    const auto& sheet = *document->RateUs;
    if (sheet.find("Is Rate Us Enabled Android") == sheet.end()) {
        _isFailed = true;
        GameLogger::LogWarning("[RateUsDataXAdaptor] : Could not locate required keys in rateUs");
        return;
    }
    const RateUsData builtIn = BuiltInRecord(0);
    const DataXParameterReader read(sheet, "RateUs");
    RateUsData data;
    data.isRateUsEnabledAndroid = read.Switch("Is Rate Us Enabled Android", builtIn.isRateUsEnabledAndroid);
    data.isRateUsEnabledIOS = read.Switch("Is Rate Us Enabled IOS", builtIn.isRateUsEnabledIOS);
    data.rateUsCoinRewardAllowance = read.Integer("Rate Us Coin Reward Allowance", builtIn.rateUsCoinRewardAllowance);
    data.cooldownAfterMainPopupIsSkipped = read.Integer("Cooldown After Main Popup Is Skipped", builtIn.cooldownAfterMainPopupIsSkipped);
    data.cooldownAfterPositiveRatingSkipped =
        read.Integer("Cooldown After Positive Popup Is Skipped", builtIn.cooldownAfterPositiveRatingSkipped);
    data.cooldownAfterNegativeRatingSkipped =
        read.Integer("Cooldown After Negative Popup is Skipped", builtIn.cooldownAfterNegativeRatingSkipped);
    // Assigned after the last read, so an exception from any read leaves the earlier record whole.
    _data = data;
    GameLogger::LogInformation("[RateUsDataXAdaptor] : Updated data from DataX");
}

}  // namespace quorvex
