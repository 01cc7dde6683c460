/*
 * Keeps one nested sprite table as a described component field and gives readers const access to
 * it without copying.
 */
#pragma once

#include "platform/core/SerializableDictionary.h"
#include "platform/scene/Component.h"

#include "Shared/Templates/GearRefData.h"
#include "Shared/Templates/GearUsageType.h"

namespace quorvex {

// The designer-set gear pictures: by use, rarity and element.
class GearReferencesProvider : public platform::Component {
public:
    static void DescribeFields(platform::Fields<GearReferencesProvider>& fields);

    // Returns the member itself, so the reference must not be used after the component is
    // destroyed.
    const platform::SerializableDictionary<GearUsageType, GearRefData>& GearReferences() const { return _elementReferences; }

    platform::SerializableDictionary<GearUsageType, GearRefData> _elementReferences;
};

}  // namespace quorvex
