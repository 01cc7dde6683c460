#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "Data/Purchases/SKUData.h"
#include "DataSource/Remote/DataX/Adaptors/DataAdaptorBase.h"

namespace quorvex {

// Serves the "SKU" rows by position. A new table is built aside and replaces the old one only when every row
// converted, so a failed push never leaves an empty or partial table behind.
class SKUDataDataXAdaptor final : public DataAdaptorBase<int32_t, SKUData> {
public:
    // A position outside the table raises IndexOutOfRangeException.
    SKUData GetData(const int32_t& key) override;
    int32_t GetDataCollectionLength() override { return static_cast<int32_t>(_data.size()); }
    std::string_view AdaptorName() const override { return "SKUDataDataXAdaptor"; }

protected:
    void OnConfigUpdated(const IClientData& configData) override;

private:
    std::vector<SKUData> _data;
};

}  // namespace quorvex
