/*
 * Describes both forms of the boss arena's bounds to the platform: the two corners and the
 * regrouped lines.
 */
#include "Data/Enemies/BossBorderData.h"

#include "platform/scene/Fields.h"

namespace quorvex {

void BorderCornerData::DescribeFields(platform::Fields<BorderCornerData>& fields) {
    fields.Add("xTopLeft", &BorderCornerData::xTopLeft)
        .Add("yTopLeft", &BorderCornerData::yTopLeft)
        .Add("xBottomRight", &BorderCornerData::xBottomRight)
        .Add("yBottomRight", &BorderCornerData::yBottomRight);
}

// FromCorners fills this struct by position, so the member order in the header matters: corners x
// -5, y 8 and x 5, y -8 become 8, -8, -5, 5. Reordering the members without it would swap the
// axes.
void BossBorderData::DescribeFields(platform::Fields<BossBorderData>& fields) {
    fields.Add("yTopLeft", &BossBorderData::yTopLeft)
        .Add("yBottomRight", &BossBorderData::yBottomRight)
        .Add("xTopLeft", &BossBorderData::xTopLeft)
        .Add("xBottomRight", &BossBorderData::xBottomRight);
}

}  // namespace quorvex
