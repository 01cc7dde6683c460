/*
 * Takes a snapshot of where the resource displays stand, keyed by resource type. The map holds
 * copied positions, so it does not follow a locator that moves later. One unusable locator ends
 * the call with an exception, and no partial map is returned.
 */
#include "Utils/ResourceLocatorHelper.h"

#include "platform/Exceptions.h"
#include "platform/scene/Transform.h"

namespace quorvex {

namespace {

platform::Vector3 PositionOf(const platform::Transform* locator) {
    // Must come first, since the destroyed check is itself called through the pointer.
    if (!locator) throw platform::NullReferenceException();
    locator->ThrowIfDestroyed();
    return locator->position();
}

}  // namespace

ResourceKeyMap<platform::Vector3> ResourceLocatorHelper::GetBaseResourceLocators(
    const IResourceLocatorsController& locatorsController) {
    ResourceKeyMap<platform::Vector3> locators;
    locators[{ResourceType::Coins, {}}] = PositionOf(locatorsController.GetCoinsLocator());
    locators[{ResourceType::Energy, {}}] = PositionOf(locatorsController.GetEnergyLocator());
    locators[{ResourceType::Gems, {}}] = PositionOf(locatorsController.GetGemsLocator());
    locators[{ResourceType::Gear, {}}] = PositionOf(locatorsController.GetCharacterButtonLocator());
    locators[{ResourceType::Experience, {}}] = PositionOf(locatorsController.GetExperienceLocator());
    return locators;
}

}  // namespace quorvex
