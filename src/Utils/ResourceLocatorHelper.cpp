#include "Utils/ResourceLocatorHelper.h"

namespace quorvex {

ResourceKeyMap<platform::Vector3> ResourceLocatorHelper::GetBaseResourceLocators(
    IResourceLocatorsController& locatorsController) {
    ResourceKeyMap<platform::Vector3> locators;
    locators[{ResourceType::Coins, {}}] = locatorsController.GetCoinsLocator()->position();
    locators[{ResourceType::Energy, {}}] = locatorsController.GetEnergyLocator()->position();
    locators[{ResourceType::Gems, {}}] = locatorsController.GetGemsLocator()->position();
    locators[{ResourceType::Gear, {}}] = locatorsController.GetCharacterButtonLocator()->position();
    locators[{ResourceType::Experience, {}}] = locatorsController.GetExperienceLocator()->position();
    return locators;
}

}  // namespace quorvex
