/*
 * Fills a RateUsData record from the rate-us settings and lists those settings by name. The six
 * values are copied as they are, whatever the key and whatever the flags say.
 */
#include "DataSource/Remote/DataX/RateUsScriptableSource.h"

#include "platform/scene/Fields.h"

namespace quorvex {

RateUsData RateUsScriptableSource::GetData(const int32_t&) {
    RateUsData data;
    // Both platform flags go into the record, so the choice between Android and iOS falls to the
    // reader.
    data.isRateUsEnabledAndroid = _isRateUsEnabledAndroid;
    data.isRateUsEnabledIOS = _isRateUsEnabledIOS;
    data.rateUsCoinRewardAllowance = _rateUsCoinRewardAllowance;
    // Three separate cooldowns, so skipping the main popup can carry a different wait from
    // skipping after a rating.
    data.cooldownAfterMainPopupIsSkipped = _cooldownAfterMainPopupIsSkipped;
    data.cooldownAfterPositiveRatingSkipped = _cooldownAfterPositiveRatingSkipped;
    data.cooldownAfterNegativeRatingSkipped = _cooldownAfterNegativeRatingSkipped;
    return data;
}

void RateUsScriptableSource::DescribeFields(platform::Fields<RateUsScriptableSource>& fields) {
    // A setting left out here still reaches GetData's record but is missing from the described
    // fields.
    fields.Add("_isRateUsEnabledAndroid", &RateUsScriptableSource::_isRateUsEnabledAndroid)
        .Add("_isRateUsEnabledIOS", &RateUsScriptableSource::_isRateUsEnabledIOS)
        .Add("_rateUsCoinRewardAllowance", &RateUsScriptableSource::_rateUsCoinRewardAllowance)
        .Add("_cooldownAfterMainPopupIsSkipped", &RateUsScriptableSource::_cooldownAfterMainPopupIsSkipped)
        .Add("_cooldownAfterPositiveRatingSkipped", &RateUsScriptableSource::_cooldownAfterPositiveRatingSkipped)
        .Add("_cooldownAfterNegativeRatingSkipped", &RateUsScriptableSource::_cooldownAfterNegativeRatingSkipped);
}

PLATFORM_REGISTER_TYPE(RateUsScriptableSource)

}  // namespace quorvex
