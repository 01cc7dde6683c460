#include "DataSource/Remote/DataX/Adaptors/GearWeightsDataXAdaptor.h"

#include "platform/Exceptions.h"

#include "Models/DataX/ClientDataX.h"
#include "Utils/Logging/GameLogger.h"

namespace quorvex {

void GearWeightsDataXAdaptor::OnConfigUpdated(const IClientData& configData) {
    const auto* document = dynamic_cast<const ClientDataX*>(&configData);
    // Without its section the adaptor keeps the table it had.
    if (!document || !document->GearWeightsData) throw platform::NullReferenceException();
    // A fresh table filled row by row: a bad row ends the update with the rows before it.
    _data = {};
    for (size_t i = 0; i < document->GearWeightsData->size(); ++i) {
        const GearWeights& row = RowAt((*document->GearWeightsData)[i], "GearWeightsData", i);
        if (row.CategoryName.empty()) throw platform::ArgumentNullException("key");
        if (_data.ContainsKey(row.CategoryName)) {
            throw platform::ArgumentException("An item with the same key has already been added. Key: " + row.CategoryName);
        }
        _data.Set(row.CategoryName, {row.rarities, row.elementTypes});
    }
    GameLogger::LogInformation("[GearWeightsDataXAdaptor] : Updated data from DataX");
}

}  // namespace quorvex
