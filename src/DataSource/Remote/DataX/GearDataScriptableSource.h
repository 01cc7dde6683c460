/*
 * Serves gear records from a dictionary keyed by gear id, with a Contains check for callers that
 * can't be sure of the id.
 */
#pragma once

#include <cstdint>
#include <string>

#include "platform/core/SerializableDictionary.h"

#include "Data/Gear/GearData.h"
#include "DataSource/Remote/DataX/ScriptableDataSource.h"

namespace platform {
template <typename Owner>
class Fields;
}

namespace quorvex {

using GearDataDictionary = platform::SerializableDictionary<std::string, GearData>;

// The built-in gear records by gear id.
class GearDataScriptableSource final : public ScriptableDataSource<std::string, GearData> {
public:
    GearDataDictionary _data;

    // An absent key raises KeyNotFoundException "Key {0} not found.".
    GearData GetData(const std::string& key) override { return _data.At(key); }
    // Ask this before GetData when the id may be absent, to avoid the exception.
    bool Contains(const std::string& key) override { return _data.ContainsKey(key); }
    // The dictionary's count is cast to the int32_t that the interface returns.
    int32_t GetDataCollectionLength() override { return static_cast<int32_t>(_data.Count()); }
    void SetGearData(const GearDataDictionary& data);

    static void DescribeFields(platform::Fields<GearDataScriptableSource>& fields);
};

}  // namespace quorvex
