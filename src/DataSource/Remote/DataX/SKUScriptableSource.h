#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Data/Purchases/SKUData.h"
#include "DataSource/Remote/DataX/ScriptableDataSource.h"

namespace platform {
template <typename Owner>
class Fields;
}

namespace quorvex {

// The built-in store products by position.
class SKUScriptableSource final : public ScriptableDataSource<int32_t, SKUData> {
public:
    std::vector<SKUData> _data;

    // A position outside the array raises IndexOutOfRangeException.
    SKUData GetData(const int32_t& key) override;
    int32_t GetDataCollectionLength() override { return static_cast<int32_t>(_data.size()); }
    void SetSkuData(std::vector<SKUData> data) { _data = std::move(data); }

    static void DescribeFields(platform::Fields<SKUScriptableSource>& fields);
};

}  // namespace quorvex
