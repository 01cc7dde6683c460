#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/SerializableDictionary.h"

#include "Data/RemoteX/BaseValuesData.h"
#include "DataSource/Remote/DataX/Adaptors/DataAdaptorBase.h"

namespace quorvex {

// Serves the "BaseValues" section by chapter id. A document without it marks the adaptor failed
// until a later document brings it again.
class BaseValuesDataXAdaptor final : public DataAdaptorBase<std::string, BaseValuesData> {
public:
    // A chapter that is not there gives a record with both dictionaries absent.
    BaseValuesData GetData(const std::string& key) override;
    int32_t GetDataCollectionLength() override { return static_cast<int32_t>(_data.Count()); }
    std::string_view AdaptorName() const override { return "BaseValuesDataXAdaptor"; }

protected:
    void OnConfigUpdated(const IClientData& configData) override;

private:
    platform::SerializableDictionary<std::string, BaseValuesData> _data;
};

}  // namespace quorvex
