/*
 * Looks gear-drop weights up by category in one dictionary; GetData throws on an unknown category,
 * while Contains answers without throwing.
 */
#pragma once

#include <cstdint>
#include <string>

#include "platform/core/SerializableDictionary.h"

#include "Data/Gear/GearWeightsData.h"
#include "DataSource/Remote/DataX/ScriptableDataSource.h"

namespace platform {
// Declared only, since the header needs no more than a reference to it.
template <typename Owner>
class Fields;
}

namespace quorvex {

using GearWeightsDataDictionary = platform::SerializableDictionary<std::string, GearWeightsData>;

// The built-in gear-drop weights by weights category.
class GearWeightsDataScriptableSource final : public ScriptableDataSource<std::string, GearWeightsData> {
public:
    // Starts empty, so until it is filled each GetData call throws and the length is 0.
    GearWeightsDataDictionary _data;

    // An absent key raises KeyNotFoundException "Key {0} not found.".
    GearWeightsData GetData(const std::string& key) override { return _data.At(key); }
    bool Contains(const std::string& key) override { return _data.ContainsKey(key); }
    int32_t GetDataCollectionLength() override { return static_cast<int32_t>(_data.Count()); }
    void SetGearWeightsData(const GearWeightsDataDictionary& data);

    static void DescribeFields(platform::Fields<GearWeightsDataScriptableSource>& fields);
};

}  // namespace quorvex
