#pragma once

#include "platform/core/SerializableDictionary.h"

#include "Data/Gear/ElementType.h"
#include "Shared/Templates/SpritesList.h"

namespace platform {
template <typename Owner>
class Fields;
}  // namespace platform

namespace quorvex {

// The sprites of one rarity of gear, by element.
struct ElementRefData {
    platform::SerializableDictionary<ElementType, SpritesList> elementReferences;

    static void DescribeFields(platform::Fields<ElementRefData>& fields);
};

}  // namespace quorvex
