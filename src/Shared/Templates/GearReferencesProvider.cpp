#include "Shared/Templates/GearReferencesProvider.h"

#include "platform/scene/Fields.h"

namespace quorvex {

void SpritesList::DescribeFields(platform::Fields<SpritesList>& fields) { fields.Add("sprites", &SpritesList::sprites); }

void ElementRefData::DescribeFields(platform::Fields<ElementRefData>& fields) {
    fields.Add("elementReferences", &ElementRefData::elementReferences);
}

void GearRefData::DescribeFields(platform::Fields<GearRefData>& fields) { fields.Add("refData", &GearRefData::refData); }

// In content the dictionary keys are the numbers of the usage, rarity and element.
void GearReferencesProvider::DescribeFields(platform::Fields<GearReferencesProvider>& fields) {
    fields.Add("_elementReferences", &GearReferencesProvider::_elementReferences);
}

PLATFORM_REGISTER_TYPE(GearReferencesProvider)

}  // namespace quorvex
