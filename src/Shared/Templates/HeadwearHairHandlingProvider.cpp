/*
 * Describes the rarity table and its entry type under their field names, and registers the
 * component that holds the table with the platform.
 */
#include "Shared/Templates/HeadwearHairHandlingProvider.h"

#include "platform/scene/Fields.h"

namespace quorvex {

void HairInfo::DescribeFields(platform::Fields<HairInfo>& fields) { fields.Add("isHairHidden", &HairInfo::isHairHidden); }

void HeadwearHairHandlingProvider::DescribeFields(platform::Fields<HeadwearHairHandlingProvider>& fields) {
    fields.Add("_hairInfos", &HeadwearHairHandlingProvider::_hairInfos);
}

PLATFORM_REGISTER_TYPE(HeadwearHairHandlingProvider)

}  // namespace quorvex
