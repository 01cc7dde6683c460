#include "DataSource/Remote/DataX/Adaptors/StoreDataXAdaptor.h"

#include "platform/Exceptions.h"

#include "Models/DataX/ClientDataX.h"
#include "Utils/Logging/GameLogger.h"

namespace quorvex {

std::shared_ptr<StoreData> StoreDataXAdaptor::GetData(const int32_t& key) {
    if (key < 0 || static_cast<size_t>(key) >= _data.size()) throw platform::IndexOutOfRangeException();
    return _data[static_cast<size_t>(key)];
}

void StoreDataXAdaptor::OnConfigUpdated(const IClientData& configData) {
    const auto* document = dynamic_cast<const ClientDataX*>(&configData);
    if (!document || !document->Store) throw platform::NullReferenceException();
    std::vector<std::shared_ptr<StoreData>> data;
    data.reserve(document->Store->size());
    for (const auto& row : *document->Store) {
        auto entry = std::make_shared<StoreData>();
        entry->internalName = row.Internal_ID;
        entry->sku = row.SKU;
        entry->iosId = row.iOS_ID;
        entry->gplayId = row.GPlay_ID;
        entry->resourceString = row.ResourceString;
        entry->purchaseValue = row.PurchaseValue;
        data.push_back(std::move(entry));
    }
    _data = std::move(data);
}

}  // namespace quorvex
