#include "DataSource/Remote/DataX/Adaptors/GearDataXAdaptor.h"

#include "platform/Exceptions.h"

#include "Models/DataX/ClientDataX.h"
#include "Utils/Logging/GameLogger.h"

namespace quorvex {

GearData GearDataXAdaptor::GetDataByIndex(int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= _data.Count()) throw platform::IndexOutOfRangeException();
    return _data.Values()[static_cast<size_t>(index)];
}

void GearDataXAdaptor::OnConfigUpdated(const IClientData& configData) {
    const auto* document = dynamic_cast<const ClientDataX*>(&configData);
    // Without its section the adaptor keeps the table it had.
    if (!document || !document->GearData) throw platform::NullReferenceException();
    // A fresh table filled row by row: a bad row ends the update with the rows before it.
    _data = {};
    for (size_t i = 0; i < document->GearData->size(); ++i) {
        const GearInfo& row = RowAt((*document->GearData)[i], "GearData", i);
        if (row.GeneralId.empty()) throw platform::ArgumentNullException("key");
        if (_data.ContainsKey(row.GeneralId)) {
            throw platform::ArgumentException("An item with the same key has already been added. Key: " + row.GeneralId);
        }
        _data.Set(row.GeneralId, {row.GeneralId, row.GearType, row.TitleKeys, row.MythicalTitleKeys});
    }
    GameLogger::LogInformation("[GearDataXAdaptor] : Updated data from DataX");
}

}  // namespace quorvex
