#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "Data/RemoteX/StoreData.h"
#include "DataSource/Remote/DataX/Adaptors/DataAdaptorBase.h"

namespace quorvex {

// Serves the "Store" rows by position; every reader of one position gets the same shared entry. A new table is built aside and replaces the old one only when every row
// converted, so a failed push never leaves an empty or partial table behind.
class StoreDataXAdaptor final : public DataAdaptorBase<int32_t, std::shared_ptr<StoreData>> {
public:
    // A position outside the table raises IndexOutOfRangeException.
    std::shared_ptr<StoreData> GetData(const int32_t& key) override;
    int32_t GetDataCollectionLength() override { return static_cast<int32_t>(_data.size()); }
    std::string_view AdaptorName() const override { return "StoreDataXAdaptor"; }

protected:
    void OnConfigUpdated(const IClientData& configData) override;

private:
    std::vector<std::shared_ptr<StoreData>> _data;
};

}  // namespace quorvex
