#pragma once

#include "Utils/IResourceLocatorsController.h"
#include "Data/ResourceKey.h"
#include "platform/math/Vector3.h"

namespace quorvex {

class ResourceLocatorHelper {
public:
    // The world positions, read now, of the heads-up display targets of coins, energy, gems, gear
    // (the character button) and experience, each under the absent key. Remnant has none. A
    // missing locator throws NullReferenceException, a destroyed one MissingReferenceException.
    static ResourceKeyMap<platform::Vector3> GetBaseResourceLocators(const IResourceLocatorsController& locatorsController);
};

}  // namespace quorvex
