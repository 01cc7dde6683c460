/*
 * Hands out built-in store products by zero-based position from one list, which is also the
 * asset's single described field.
 */
#include "DataSource/Remote/DataX/SKUScriptableSource.h"

#include "platform/Exceptions.h"

#include "DataSource/Remote/DataX/BuiltInRecordCodecs.h"

namespace quorvex {

SKUData SKUScriptableSource::GetData(const int32_t& key) {
    // With three products, keys 0 to 2 pass, while -1 and 3 raise.
    if (key < 0 || static_cast<size_t>(key) >= _data.size()) throw platform::IndexOutOfRangeException();
    return _data[static_cast<size_t>(key)];
}

void SKUScriptableSource::DescribeFields(platform::Fields<SKUScriptableSource>& fields) { fields.Add("_data", &SKUScriptableSource::_data); }

PLATFORM_REGISTER_TYPE(SKUScriptableSource)

}  // namespace quorvex
