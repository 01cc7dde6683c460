/*
 * Keeps enemy base health and attack values per chapter and converts between the stored
 * dictionaries and the plain maps of BaseValuesData. SetData rebuilds the whole store and then
 * notifies; GetData looks one chapter up and copies it out.
 */
#include "DataSource/Remote/DataX/EnemyBaseValuesScriptableSource.h"

#include "DataSource/Remote/DataX/BuiltInRecordCodecs.h"

namespace quorvex {

namespace {

std::map<std::string, float> Copy(const platform::SerializableDictionary<std::string, float>& values) {
    std::map<std::string, float> copy;
    // Keys() and Values() run in parallel, so index i names one pair.
    for (size_t i = 0; i < values.Count(); ++i) copy[values.Keys()[i]] = values.Values()[i];
    return copy;
}

}  // namespace

BaseValuesData EnemyBaseValuesScriptableSource::GetData(const std::string& key) {
    EnemyBaseValuesChapterData chapter;
    if (!chapterValues || !chapterValues->TryGetValue(key, chapter)) return {};
    // Both maps are present here even when empty, so a chapter stored without health values reads
    // back with an empty map, not an absent one.
    return {Copy(chapter.healthValues), Copy(chapter.attackValues)};
}

void EnemyBaseValuesScriptableSource::SetData(const std::vector<std::pair<std::string, BaseValuesData>>* data) {
    chapterValues = EnemyBaseValuesDictionary{};
    if (data) {
        for (const auto& [chapterId, values] : *data) {
            EnemyBaseValuesChapterData chapter;
            if (values.BaseEnemyHealthValues) {
                for (const auto& [enemy, health] : *values.BaseEnemyHealthValues) chapter.healthValues.Set(enemy, health);
            }
            if (values.BaseEnemyAttackValues) {
                for (const auto& [enemy, attack] : *values.BaseEnemyAttackValues) chapter.attackValues.Set(enemy, attack);
            }
            chapterValues->Set(chapterId, std::move(chapter));
        }
    }
    // Raised after the loop so listeners see the full new set; a null data also gets here.
    _onDataChanged.Invoke(*this);
}

void EnemyBaseValuesScriptableSource::DescribeFields(platform::Fields<EnemyBaseValuesScriptableSource>& fields) {
    fields.Add("chapterValues", &EnemyBaseValuesScriptableSource::chapterValues);
}

PLATFORM_REGISTER_TYPE(EnemyBaseValuesScriptableSource)

}  // namespace quorvex
