/*
 * Replaces the stored gear records and names the field that holds them.
 */
#include "DataSource/Remote/DataX/GearDataScriptableSource.h"

#include "DataSource/Remote/DataX/BuiltInRecordCodecs.h"

namespace quorvex {

void GearDataScriptableSource::SetGearData(const GearDataDictionary& data) {
    // Emptied first so that old ids missing from data do not survive the merge.
    _data = {};
    _data.Merge(data);
}

void GearDataScriptableSource::DescribeFields(platform::Fields<GearDataScriptableSource>& fields) { fields.Add("_data", &GearDataScriptableSource::_data); }

PLATFORM_REGISTER_TYPE(GearDataScriptableSource)

}  // namespace quorvex
