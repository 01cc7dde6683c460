#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/SerializableDictionary.h"

#include "Data/Gear/GearData.h"
#include "DataSource/Remote/DataX/Adaptors/DataAdaptorBase.h"

namespace quorvex {

// Serves the "GearData" rows by gear id. A row without its id, type or titles, or one repeating an
// earlier id, is logged and skipped; a gear the app ships keeps its built-in row.
class GearDataXAdaptor final : public DataAdaptorBase<std::string, GearData> {
public:
    // An absent key raises KeyNotFoundException.
    GearData GetData(const std::string& key) override { return _data.At(key); }
    bool Contains(const std::string& key) override { return _data.ContainsKey(key); }
    int32_t GetDataCollectionLength() override { return static_cast<int32_t>(_data.Count()); }
    // The entry at that position in insertion order.
    GearData GetDataByIndex(int32_t index);
    std::string_view AdaptorName() const override { return "GearDataXAdaptor"; }

protected:
    void OnConfigUpdated(const IClientData& configData) override;

private:
    platform::SerializableDictionary<std::string, GearData> _data;
};

}  // namespace quorvex
