#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/SerializableDictionary.h"

#include "Data/RemoteX/BaseValuesData.h"
#include "DataSource/Remote/DataX/EnemyBaseValuesChapterData.h"
#include "DataSource/Remote/DataX/ScriptableDataSource.h"

namespace platform {
template <typename Owner>
class Fields;
}

namespace quorvex {

using EnemyBaseValuesDictionary = platform::SerializableDictionary<std::string, EnemyBaseValuesChapterData>;

// The built-in enemy base values by chapter id. Readers get copies of the chapter's dictionaries
// and may change them freely.
class EnemyBaseValuesScriptableSource final : public ScriptableDataSource<std::string, BaseValuesData> {
public:
    // None until content or SetData creates it.
    std::optional<EnemyBaseValuesDictionary> chapterValues;

    // A chapter that is not there gives a record with both dictionaries absent.
    BaseValuesData GetData(const std::string& key) override;
    int32_t GetDataCollectionLength() override { return chapterValues ? static_cast<int32_t>(chapterValues->Count()) : 0; }
    // Replaces every chapter with copies of the given ones (none leaves it empty) and notifies.
    void SetData(const std::vector<std::pair<std::string, BaseValuesData>>* data);

    static void DescribeFields(platform::Fields<EnemyBaseValuesScriptableSource>& fields);
};

}  // namespace quorvex
