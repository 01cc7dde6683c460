#pragma once

#include <cstdint>
#include <string_view>

#include "Data/RemoteX/RateUsData.h"
#include "DataSource/Remote/DataX/Adaptors/DataAdaptorBase.h"

namespace quorvex {

// The "RateUs" sheet as one record, whatever the key. A sheet without its first parameter marks
// the adaptor failed for good; any other missing or malformed parameter fails the push and keeps
// the previous record.
class RateUsDataXAdaptor final : public DataAdaptorBase<int32_t, RateUsData> {
public:
    RateUsData GetData(const int32_t&) override { return _data; }
    int32_t GetDataCollectionLength() override { return 1; }
    std::string_view AdaptorName() const override { return "RateUsDataXAdaptor"; }

protected:
    void OnConfigUpdated(const IClientData& configData) override;

private:
    RateUsData _data;
};

}  // namespace quorvex
