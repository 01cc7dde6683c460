#include "DataSource/Remote/DataX/Adaptors/StoreDataXAdaptor.h"

#include "platform/Exceptions.h"

#include "Data/DataX/ClientDataX.h"
#include "Utils/Logging/GameLogger.h"

namespace quorvex {

std::shared_ptr<StoreData> StoreDataXAdaptor::GetData(const int32_t& key) {
    if (key < 0 || static_cast<size_t>(key) >= _data.size()) throw platform::IndexOutOfRangeException();
    return _data[static_cast<size_t>(key)];
}

void StoreDataXAdaptor::OnConfigUpdated(const IClientData& configData) {
    const auto* document = dynamic_cast<const ClientDataX*>(&configData);
    // Without its section the adaptor keeps the table it had.
    if (!document || !document->Store) throw platform::NullReferenceException();
    // A fresh table filled row by row: a bad row ends the update with the rows before it.
    _data.clear();
    _data.reserve(document->Store->size());
    for (size_t i = 0; i < document->Store->size(); ++i) {
        const StoreInfo& row = RowAt((*document->Store)[i], "Store", i);
        auto entry = std::make_shared<StoreData>();
        entry->internalName = row.Internal_ID;
        entry->sku = row.SKU;
        entry->iosId = row.iOS_ID;
        entry->gplayId = row.GPlay_ID;
        entry->resourceString = row.ResourceString;
        entry->purchaseValue = row.PurchaseValue;
        _data.push_back(std::move(entry));
    }
}

}  // namespace quorvex
