#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/SerializableDictionary.h"

#include "Data/RemoteX/RandomRewardDistributionData.h"
#include "DataSource/Remote/DataX/Adaptors/DataAdaptorBase.h"

namespace quorvex {

// Serves the "RandomDistribution" rows by weight name; a name that is not there reads the first
// entry. A document without the section fails the push like the other row sheets, so an adaptor
// that never received a table stays unavailable and reads come from the built-in source.
class RandomRewardDistributionDCXAdaptor final : public DataAdaptorBase<std::string, RandomRewardDistributionData> {
public:
    // An empty table, or a read before the first update, raises InvalidOperationException.
    RandomRewardDistributionData GetData(const std::string& key) override;
    int32_t GetDataCollectionLength() override { return static_cast<int32_t>(_data.Count()); }
    std::string_view AdaptorName() const override { return "RandomRewardDistributionDCXAdaptor"; }

protected:
    void OnConfigUpdated(const IClientData& configData) override;

private:
    platform::SerializableDictionary<std::string, RandomRewardDistributionData> _data;
};

}  // namespace quorvex
