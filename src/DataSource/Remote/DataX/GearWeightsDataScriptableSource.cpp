/*
 * Replaces the stored gear-drop weights as a whole and lists their dictionary as a field.
 */
#include "DataSource/Remote/DataX/GearWeightsDataScriptableSource.h"

#include "DataSource/Remote/DataX/BuiltInRecordCodecs.h"

namespace quorvex {

void GearWeightsDataScriptableSource::SetGearWeightsData(const GearWeightsDataDictionary& data) {
    // Clearing comes before the merge, so data must be a different object from _data.
    _data = {};
    _data.Merge(data);
}

void GearWeightsDataScriptableSource::DescribeFields(platform::Fields<GearWeightsDataScriptableSource>& fields) { fields.Add("_data", &GearWeightsDataScriptableSource::_data); }

PLATFORM_REGISTER_TYPE(GearWeightsDataScriptableSource)

}  // namespace quorvex
