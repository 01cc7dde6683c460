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
    if (!document || !document->GearData) throw platform::NullReferenceException();
    platform::SerializableDictionary<std::string, GearData> data;
    for (const auto& row : *document->GearData) {
        if (row.GeneralId.empty()) throw platform::ArgumentNullException("key");
        if (data.ContainsKey(row.GeneralId)) {
            throw platform::ArgumentException("An item with the same key has already been added. Key: " + row.GeneralId);
        }
        data.Set(row.GeneralId, {row.GeneralId, row.GearType, row.TitleKeys, row.MythicalTitleKeys});
    }
    _data = std::move(data);
    GameLogger::LogInformation("[GearDataXAdaptor] : Updated data from DataX");
}

}  // namespace quorvex
