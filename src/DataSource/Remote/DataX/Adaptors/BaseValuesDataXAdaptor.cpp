#include "DataSource/Remote/DataX/Adaptors/BaseValuesDataXAdaptor.h"

#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <utility>

#include "platform/compat/Format.h"

#include "DataSource/Remote/DataX/Adaptors/DataXParameterReader.h"
#include "Models/DataX/ClientDataX.h"
#include "Utils/Logging/GameLogger.h"

namespace quorvex {

namespace {

// Enemies without health, with less than none or with more than a float can add up to: such a
// value is dropped, and the enemy takes its built-in value.
constexpr float kLargestBaseValue = 1'000'000.0f;

void DropUnplayable(const std::string& chapterId, const char* column, std::optional<std::map<std::string, float>>& values) {
    if (!values) return;
    for (auto it = values->begin(); it != values->end();) {
        const float value = it->second;
        if (std::isfinite(value) && value > 0.0f && value <= kLargestBaseValue) {
            ++it;
            continue;
        }
        DataXParameterReader::ReportFallback("BaseValues", chapterId + " " + column + " " + it->first,
                                             platform::ToInvariantString(value), "is no playable value");
        it = values->erase(it);
    }
}

}  // namespace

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
    for (const auto& [chapterId, values] : *document->BaseValues) {
        BaseValuesData checked = values;
        DropUnplayable(chapterId, "BaseEnemyHealthValues", checked.BaseEnemyHealthValues);
        DropUnplayable(chapterId, "BaseEnemyAttackValues", checked.BaseEnemyAttackValues);
        data.Set(chapterId, std::move(checked));
    }
    _data = std::move(data);
    _isFailed = false;
    GameLogger::LogInformation("[BaseValuesDataXAdaptor] : Updated data from DataX");
}

}  // namespace quorvex
