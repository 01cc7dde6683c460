/*
 * Finds a reward distribution by name, falls back to the first stored one, and throws when nothing
 * is stored. SetData swaps the whole dictionary, which also decides the fallback.
 */
#include "DataSource/Remote/DataX/RandomRewardDistributionScriptableSource.h"

#include "platform/Exceptions.h"

#include "DataSource/Remote/DataX/BuiltInRecordCodecs.h"

namespace quorvex {

RandomRewardDistributionData RandomRewardDistributionScriptableSource::GetData(const std::string& key) {
    RandomRewardDistributionData data;
    if (_rewardDistributionData.TryGetValue(key, data)) return data;
    // Checked before front(), which is undefined on an empty sequence.
    if (_rewardDistributionData.Count() == 0) throw platform::InvalidOperationException("Sequence contains no elements");
    // First in the dictionary's Values() order: a misspelt name gives this entry and no error.
    return _rewardDistributionData.Values().front();
}

void RandomRewardDistributionScriptableSource::SetData(const RandomRewardDistributionDictionary& data) {
    _rewardDistributionData = {};
    _rewardDistributionData.Merge(data);
}

void RandomRewardDistributionScriptableSource::DescribeFields(platform::Fields<RandomRewardDistributionScriptableSource>& fields) {
    fields.Add("_rewardDistributionData", &RandomRewardDistributionScriptableSource::_rewardDistributionData);
}

PLATFORM_REGISTER_TYPE(RandomRewardDistributionScriptableSource)

}  // namespace quorvex
