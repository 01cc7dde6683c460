#include "DataSource/Remote/DataX/Adaptors/SKUDataDataXAdaptor.h"

#include "platform/Exceptions.h"

#include "Data/DataX/ClientDataX.h"
#include "Utils/Logging/GameLogger.h"

namespace quorvex {

SKUData SKUDataDataXAdaptor::GetData(const int32_t& key) {
    if (key < 0 || static_cast<size_t>(key) >= _data.size()) throw platform::IndexOutOfRangeException();
    return _data[static_cast<size_t>(key)];
}

void SKUDataDataXAdaptor::OnConfigUpdated(const IClientData& configData) {
    const auto* document = dynamic_cast<const ClientDataX*>(&configData);
    // Without its section the adaptor keeps the table it had.
    if (!document || !document->SKU) throw platform::NullReferenceException();
    // A fresh table filled row by row: a bad row ends the update with the rows before it.
    _data.clear();
    _data.reserve(document->SKU->size());
    for (size_t i = 0; i < document->SKU->size(); ++i) {
        const SKUInfo& row = RowAt((*document->SKU)[i], "SKU", i);
        _data.push_back({row.Sku, row.AppleSKU, row.GoogleSKU, row.UsdPrice});
    }
    GameLogger::LogInformation("[SKUDataDataXAdaptor] : Updated data from DataX");
}

}  // namespace quorvex
