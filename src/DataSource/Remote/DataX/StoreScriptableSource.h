#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Data/RemoteX/StoreData.h"
#include "DataSource/Remote/DataX/ScriptableDataSource.h"

namespace platform {
template <typename Owner>
class Fields;
}

namespace quorvex {

// The built-in store entries by position; every reader of one position gets the same shared entry.
class StoreScriptableSource final : public ScriptableDataSource<int32_t, std::shared_ptr<StoreData>> {
public:
    std::vector<std::shared_ptr<StoreData>> _data;

    // A position outside the array raises IndexOutOfRangeException.
    std::shared_ptr<StoreData> GetData(const int32_t& key) override;
    int32_t GetDataCollectionLength() override { return static_cast<int32_t>(_data.size()); }
    void SetStoreData(std::vector<std::shared_ptr<StoreData>> data) { _data = std::move(data); }

    static void DescribeFields(platform::Fields<StoreScriptableSource>& fields);
};

}  // namespace quorvex
