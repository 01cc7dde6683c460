/*
 * Takes per-chapter enemy health and attack values from a remote document and serves them by
 * chapter id. Each update checks the values, drops unplayable ones and replaces the whole table at
 * once. A document of the wrong type or without the section sets the failed flag and leaves the
 * previous table in place.
 */
#include "DataSource/Remote/DataX/Adaptors/BaseValuesDataXAdaptor.h"

#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include "platform/compat/Format.h"

#include "DataSource/Remote/DataX/Adaptors/DataXParameterReader.h"
#include "Data/DataX/ClientDataX.h"
#include "Utils/Logging/GameLogger.h"

namespace quorvex {

namespace {

// Enemies without health, with less than none or with more than a float can add up to: such a
// value is dropped, and the enemy takes its built-in value.
constexpr float kLargestBaseValue = 1'000'000.0f;

// Erases each value outside the range above 0 up to 1,000,000, reports it and adds the enemy's
// name to dropped. So 0, -5 and 1,000,001 go, while 1,000,000 stays. An absent column is left
// absent.
void DropUnplayable(const std::string& chapterId, const char* column, std::optional<std::map<std::string, float>>& values,
                    std::set<std::string>& dropped) {
    if (!values) return;
    for (auto it = values->begin(); it != values->end();) {
        const float value = it->second;
        if (std::isfinite(value) && value > 0.0f && value <= kLargestBaseValue) {
            ++it;
            continue;
        }
        DataXParameterReader::ReportFallback("BaseValues", chapterId + " " + column + " " + it->first,
                                             platform::ToInvariantString(value), "is no playable value");
        // The name is copied before the erase, which invalidates the iterator; erase then gives
        // the next entry, so the loop does not advance here.
        dropped.insert(it->first);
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
        // The document is read-only, so the checks work on a copy.
        BaseValuesData checked = values;
        // Both columns share this set, so a bad value in either one marks the enemy.
        std::set<std::string> dropped;
        DropUnplayable(chapterId, "BaseEnemyHealthValues", checked.BaseEnemyHealthValues, dropped);
        DropUnplayable(chapterId, "BaseEnemyAttackValues", checked.BaseEnemyAttackValues, dropped);
        // Half a pair would leave the other half at nothing: the enemy takes its built-in pair.
        for (const std::string& enemy : dropped) {
            // With health 120 and attack 0, the attack is already gone and this removes the 120
            // too. Erasing a name that is no longer there does nothing.
            if (checked.BaseEnemyHealthValues) checked.BaseEnemyHealthValues->erase(enemy);
            if (checked.BaseEnemyAttackValues) checked.BaseEnemyAttackValues->erase(enemy);
        }
        data.Set(chapterId, std::move(checked));
    }
    // Swapped in only after every chapter is checked, so readers never get a half-built table;
    // chapters absent from the new document disappear.
    _data = std::move(data);
    _isFailed = false;
    GameLogger::LogInformation("[BaseValuesDataXAdaptor] : Updated data from DataX");
}

}  // namespace quorvex
