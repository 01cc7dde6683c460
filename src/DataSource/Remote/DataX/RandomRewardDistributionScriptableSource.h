#pragma once

#include <cstdint>
#include <string>

#include "platform/core/SerializableDictionary.h"

#include "Data/RemoteX/RandomRewardDistributionData.h"
#include "DataSource/Remote/DataX/ScriptableDataSource.h"

namespace platform {
template <typename Owner>
class Fields;
}

namespace quorvex {

using RandomRewardDistributionDictionary = platform::SerializableDictionary<std::string, RandomRewardDistributionData>;

// The built-in reward distributions by name. A name that is not there reads the first entry.
class RandomRewardDistributionScriptableSource final : public ScriptableDataSource<std::string, RandomRewardDistributionData> {
public:
    RandomRewardDistributionDictionary _rewardDistributionData;

    // An empty dictionary raises InvalidOperationException: there is no first entry.
    RandomRewardDistributionData GetData(const std::string& key) override;
    // 1, whatever the number of entries.
    int32_t GetDataCollectionLength() override { return 1; }
    void SetData(const RandomRewardDistributionDictionary& data);

    static void DescribeFields(platform::Fields<RandomRewardDistributionScriptableSource>& fields);
};

}  // namespace quorvex
