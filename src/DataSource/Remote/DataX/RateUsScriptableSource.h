/*
 * Keeps the rate-us flags, coin reward and skip cooldowns in public fields, each with its own
 * setter, and returns them as one record.
 */
#pragma once

#include <cstdint>
#include <string>

#include "Data/RemoteX/RateUsData.h"
#include "DataSource/Remote/DataX/ScriptableDataSource.h"

namespace platform {
template <typename Owner>
class Fields;
}

namespace quorvex {

// The built-in rate-us flow. One record, whatever the key.
class RateUsScriptableSource final : public ScriptableDataSource<int32_t, RateUsData> {
public:
    // Android and iOS are switched separately, and both start off.
    bool _isRateUsEnabledAndroid = false;
    bool _isRateUsEnabledIOS = false;
    int32_t _rateUsCoinRewardAllowance = 0;
    // Cooldowns are whole numbers passed on unconverted, so whoever sets them and whoever reads
    // them must agree on the unit.
    int32_t _cooldownAfterMainPopupIsSkipped = 0;
    int32_t _cooldownAfterPositiveRatingSkipped = 0;
    int32_t _cooldownAfterNegativeRatingSkipped = 0;

    RateUsData GetData(const int32_t& key) override;
    int32_t GetDataCollectionLength() override { return 1; }

    // Setters affect records built afterwards, not ones already returned.
    void SetIsRateUsEnabledAndroid(bool value) { _isRateUsEnabledAndroid = value; }
    void SetIsRateUsEnabledIOS(bool value) { _isRateUsEnabledIOS = value; }
    void SetRateUsCoinRewardAllowance(int32_t value) { _rateUsCoinRewardAllowance = value; }
    // Spelled CoolDown in the three setters but cooldown in the fields they write.
    void SetCoolDownAfterMainPopupIsSkipped(int32_t value) { _cooldownAfterMainPopupIsSkipped = value; }
    void SetCoolDownAfterPositiveRatingSkipped(int32_t value) { _cooldownAfterPositiveRatingSkipped = value; }
    void SetCoolDownAfterNegativeRatingSkipped(int32_t value) { _cooldownAfterNegativeRatingSkipped = value; }

    static void DescribeFields(platform::Fields<RateUsScriptableSource>& fields);
};

}  // namespace quorvex
