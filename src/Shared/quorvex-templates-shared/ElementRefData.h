#pragma once

#include "platform/core/SerializableDictionary.h"
#include "Data/Gear/ElementType.h"
#include "Shared/quorvex-templates-shared/SpritesList.h"

namespace quorvex {

// The sprites of one rarity of gear, by element.
struct ElementRefData {
    platform::SerializableDictionary<ElementType, SpritesList> elementReferences;
};

}  // namespace quorvex
