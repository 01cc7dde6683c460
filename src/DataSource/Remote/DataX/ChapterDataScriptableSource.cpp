/*
 * Hands out built-in chapter entries by checked position and describes the "_data" field for the
 * platform's registered type.
 */
#include "DataSource/Remote/DataX/ChapterDataScriptableSource.h"

#include "platform/Exceptions.h"

#include "DataSource/Remote/DataX/BuiltInRecordCodecs.h"

namespace quorvex {

ChapterData ChapterDataScriptableSource::GetData(const int32_t& key) {
    // With three entries, keys 0 to 2 pass; -1 and 3 throw.
    if (key < 0 || static_cast<size_t>(key) >= _data.size()) throw platform::IndexOutOfRangeException();
    return _data[static_cast<size_t>(key)];
}

void ChapterDataScriptableSource::DescribeFields(platform::Fields<ChapterDataScriptableSource>& fields) { fields.Add("_data", &ChapterDataScriptableSource::_data); }

PLATFORM_REGISTER_TYPE(ChapterDataScriptableSource)

}  // namespace quorvex
