#include "DataSource/Remote/DataX/Adaptors/SKUDataDataXAdaptor.h"

#include "platform/Exceptions.h"

#include "Models/DataX/ClientDataX.h"
#include "Utils/Logging/GameLogger.h"

namespace quorvex {

SKUData SKUDataDataXAdaptor::GetData(const int32_t& key) {
    if (key < 0 || static_cast<size_t>(key) >= _data.size()) throw platform::IndexOutOfRangeException();
    return _data[static_cast<size_t>(key)];
}

void SKUDataDataXAdaptor::OnConfigUpdated(const IClientData& configData) {
    const auto* document = dynamic_cast<const ClientDataX*>(&configData);
    if (!document || !document->SKU) throw platform::NullReferenceException();
    std::vector<SKUData> data;
    data.reserve(document->SKU->size());
    for (const auto& row : *document->SKU) {
        data.push_back({row.Sku, row.AppleSKU, row.GoogleSKU, row.UsdPrice});
    }
    _data = std::move(data);
    GameLogger::LogInformation("[SKUDataDataXAdaptor] : Updated data from DataX");
}

}  // namespace quorvex
