/*
 * Describes one reward presentation as data: what to show, how the HUD behaves and which handles
 * to complete. Code holding a base reference asks GetPresentationAnimationType which kind it has,
 * and derived classes answer by overriding it.
 */
#pragma once

#include <memory>
#include <string>

#include "src/Contracts/ICompleteHandle.h"
#include "src/Contracts/IResourceGroup.h"
#include "src/Data/ResourceKey.h"
#include "src/Data/ResourcePresentationAnimationType.h"
#include "src/Data/ResourcePresentationType.h"
#include "src/Data/ResourceStyle.h"

namespace quorvex {

// What a reward presentation shows, and the handle to complete when each resource has landed.
class RewardPresentationDataBase {
public:
    // Lets an owner delete a derived object through a pointer to this class.
    virtual ~RewardPresentationDataBase() = default;

    // The answer for objects that do not override it, the base class itself included.
    virtual ResourcePresentationAnimationType GetPresentationAnimationType() const {
        return ResourcePresentationAnimationType::GenericWithScreen;
    }

    std::string titleText;
    bool isHudVisible = false;
    bool shouldHideResourceHud = false;
    // Shared ownership: the group lives as long as any holder keeps it, and changes made to it are
    // seen by all of them.
    std::shared_ptr<IResourceGroup> resourceGroup;
    // An absent item key is the empty text, so such a resource is looked up by its type and "".
    ResourceKeyMap<std::shared_ptr<ICompleteHandle>> completeHandles;
    ResourcePresentationType resourcePresentationType{};
    ResourceStyle resourceStyle{};
};

}  // namespace quorvex
