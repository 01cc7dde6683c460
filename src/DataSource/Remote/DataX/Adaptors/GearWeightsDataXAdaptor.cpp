#include "DataSource/Remote/DataX/Adaptors/GearWeightsDataXAdaptor.h"

#include "platform/Exceptions.h"

#include "Models/DataX/ClientDataX.h"
#include "Utils/Logging/GameLogger.h"

namespace quorvex {

void GearWeightsDataXAdaptor::OnConfigUpdated(const IClientData& configData) {
    const auto* document = dynamic_cast<const ClientDataX*>(&configData);
    if (!document || !document->GearWeightsData) throw platform::NullReferenceException();
    platform::SerializableDictionary<std::string, GearWeightsData> data;
    for (const auto& row : *document->GearWeightsData) {
        if (row.CategoryName.empty()) throw platform::ArgumentNullException("key");
        if (data.ContainsKey(row.CategoryName)) {
            throw platform::ArgumentException("An item with the same key has already been added. Key: " + row.CategoryName);
        }
        data.Set(row.CategoryName, {row.rarities, row.elementTypes});
    }
    _data = std::move(data);
    GameLogger::LogInformation("[GearWeightsDataXAdaptor] : Updated data from DataX");
}

}  // namespace quorvex
