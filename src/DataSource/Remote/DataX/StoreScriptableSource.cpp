/*
 * Hands out built-in store entries by zero-based position; the list holds shared pointers, so a
 * read copies the pointer, not the entry.
 */
#include "DataSource/Remote/DataX/StoreScriptableSource.h"

#include "platform/Exceptions.h"

#include "DataSource/Remote/DataX/BuiltInRecordCodecs.h"

namespace quorvex {

std::shared_ptr<StoreData> StoreScriptableSource::GetData(const int32_t& key) {
    // An empty list refuses even key 0.
    if (key < 0 || static_cast<size_t>(key) >= _data.size()) throw platform::IndexOutOfRangeException();
    return _data[static_cast<size_t>(key)];
}

void StoreScriptableSource::DescribeFields(platform::Fields<StoreScriptableSource>& fields) { fields.Add("_data", &StoreScriptableSource::_data); }

PLATFORM_REGISTER_TYPE(StoreScriptableSource)

}  // namespace quorvex
