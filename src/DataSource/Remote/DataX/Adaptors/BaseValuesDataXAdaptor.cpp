#include "DataSource/Remote/DataX/Adaptors/BaseValuesDataXAdaptor.h"

#include "Models/DataX/ClientDataX.h"
#include "Utils/Logging/GameLogger.h"

namespace quorvex {

BaseValuesData BaseValuesDataXAdaptor::GetData(const std::string& key) {
    BaseValuesData data;
    _data.TryGetValue(key, data);
    return data;
}

void BaseValuesDataXAdaptor::OnConfigUpdated(const IClientData& configData) {
    const auto* document = dynamic_cast<const ClientDataX*>(&configData);
    if (!document) {
        _isFailed = true;
        GameLogger::LogWarning("[BaseValuesDataXAdaptor] : configData is not ClientDataX");
        return;
    }
    if (!document->BaseValues) {
        _isFailed = true;
        GameLogger::LogWarning("[BaseValuesDataXAdaptor] : Could not locate BaseValues in remote config");
        return;
    }
    platform::SerializableDictionary<std::string, BaseValuesData> data;
    for (const auto& [chapterId, values] : *document->BaseValues) data.Set(chapterId, values);
    _data = std::move(data);
    _isFailed = false;
    GameLogger::LogInformation("[BaseValuesDataXAdaptor] : Updated data from DataX");
}

}  // namespace quorvex
