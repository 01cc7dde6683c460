#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"

#include "Shared/Templates/Components/ResourceGroups/IResourceGroupComponent.h"

namespace quorvex {

// Marks the root of the layout shown for exactly one visible item.
class ResourceGroupComponentSingle : public platform::Component, public IResourceGroupComponent {
public:
    platform::GameObject* GetResourceGroupObject() const override { return gameObject(); }
};

// Marks the root of the layout shown for any other number of visible items.
class ResourceGroupComponentMultiple : public platform::Component, public IResourceGroupComponent {
public:
    platform::GameObject* GetResourceGroupObject() const override { return gameObject(); }
};

}  // namespace quorvex
