/*
 * Looks up and changes the experience value of each glomite size, and finds the requirement of a
 * tier. Both switches cover the same four drop types and must be kept in step when a size is
 * added.
 */
#include "Level/Run/Collecting/GlomitesTiersConfiguration.h"

#include <algorithm>

#include "platform/scene/Fields.h"

namespace quorvex {

float GlomitesTiersConfiguration::GetGlomiteValue(BakedDropType type) const {
    switch (type) {
        case BakedDropType::SmallGlomite: return smallGlomiteValue;
        case BakedDropType::MediumGlomite: return mediumGlomiteValue;
        case BakedDropType::LargeGlomite: return largeGlomiteValue;
        case BakedDropType::ExtraLargeGlomite: return extraLargeGlomiteValue;
        default: return 0.0f;
    }
}

// A type that is no glomite is ignored, matching the 0 that GetGlomiteValue returns for it.
void GlomitesTiersConfiguration::SetGlomiteValue(BakedDropType type, float value) {
    switch (type) {
        case BakedDropType::SmallGlomite: smallGlomiteValue = value; break;
        case BakedDropType::MediumGlomite: mediumGlomiteValue = value; break;
        case BakedDropType::LargeGlomite: largeGlomiteValue = value; break;
        case BakedDropType::ExtraLargeGlomite: extraLargeGlomiteValue = value; break;
        default: break;
    }
}

float GlomitesTiersConfiguration::GetTierRequirement(int64_t tier) const {
    // The list must hold at least one entry, or the clamp range would be reversed. With three
    // entries, tier 7 reads index 2 and tier -1 reads index 0. The 64-bit tier lets a caller add a
    // look-ahead without overflow.
    const auto last = static_cast<int64_t>(tierRequirementDataList.size()) - 1;
    return tierRequirementDataList[static_cast<size_t>(std::clamp<int64_t>(tier, 0, last))];
}

void GlomitesTiersConfiguration::DescribeFields(platform::Fields<GlomitesTiersConfiguration>& fields) {
    fields.Add("smallGlomiteValue", &GlomitesTiersConfiguration::smallGlomiteValue)
        .Add("mediumGlomiteValue", &GlomitesTiersConfiguration::mediumGlomiteValue)
        .Add("largeGlomiteValue", &GlomitesTiersConfiguration::largeGlomiteValue)
        .Add("extraLargeGlomiteValue", &GlomitesTiersConfiguration::extraLargeGlomiteValue)
        .Add("multipleTierRequirement", &GlomitesTiersConfiguration::multipleTierRequirement)
        .Add("completionThreshold", &GlomitesTiersConfiguration::completionThreshold)
        .Add("tierRequirementDataList", &GlomitesTiersConfiguration::tierRequirementDataList);
}

PLATFORM_REGISTER_TYPE(GlomitesTiersConfiguration)

}  // namespace quorvex
