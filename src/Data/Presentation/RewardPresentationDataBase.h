/*
 * Carries everything a reward presentation needs: the title, the HUD switches, the resources and
 * their completion handles. The base class stands for the presentation with a screen, and derived
 * classes add their own locators and report another animation type.
 */
#pragma once

#include <memory>
#include <string>

#include "Data/Presentation/ICompleteHandle.h"
#include "Data/Resources/IResourceGroup.h"
#include "Data/ResourceKey.h"
#include "Data/Presentation/ResourcePresentationAnimationType.h"
#include "Data/Presentation/ResourcePresentationType.h"
#include "Data/Presentation/ResourceStyle.h"

namespace quorvex {

// What a reward presentation shows, and the handle to complete when each resource has landed.
class RewardPresentationDataBase {
public:
    // Virtual, so that a derived presentation can be deleted through a base pointer.
    virtual ~RewardPresentationDataBase() = default;

    // Not pure: a plain base object is usable as it is, and a derived class that forgets to
    // override this is presented with a screen.
    virtual ResourcePresentationAnimationType GetPresentationAnimationType() const {
        return ResourcePresentationAnimationType::GenericWithScreen;
    }

    std::string titleText;
    bool isHudVisible = false;
    bool shouldHideResourceHud = false;
    // Null until assigned.
    std::shared_ptr<IResourceGroup> resourceGroup;
    // Keyed by resource type and item key together, so two items with the same pair share one
    // handle.
    ResourceKeyMap<std::shared_ptr<ICompleteHandle>> completeHandles;
    ResourcePresentationType resourcePresentationType{};
    ResourceStyle resourceStyle{};
};

}  // namespace quorvex
