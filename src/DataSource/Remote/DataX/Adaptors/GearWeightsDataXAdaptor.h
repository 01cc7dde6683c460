#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/SerializableDictionary.h"

#include "Data/Gear/GearWeightsData.h"
#include "DataSource/Remote/DataX/Adaptors/DataAdaptorBase.h"

namespace quorvex {

// Serves the "GearWeightsData" rows by weights category. A new table is built aside and replaces the old one only when every row
// converted; a missing or repeated key fails the push.
class GearWeightsDataXAdaptor final : public DataAdaptorBase<std::string, GearWeightsData> {
public:
    // An absent key raises KeyNotFoundException.
    GearWeightsData GetData(const std::string& key) override { return _data.At(key); }
    bool Contains(const std::string& key) override { return _data.ContainsKey(key); }
    int32_t GetDataCollectionLength() override { return static_cast<int32_t>(_data.Count()); }
    std::string_view AdaptorName() const override { return "GearWeightsDataXAdaptor"; }

protected:
    void OnConfigUpdated(const IClientData& configData) override;

private:
    platform::SerializableDictionary<std::string, GearWeightsData> _data;
};

}  // namespace quorvex
