/*
 * Gives callers the scene object of a resource group without naming its component class.
 */
#pragma once

namespace platform {
class GameObject;
}  // namespace platform

namespace quorvex {

class IResourceGroupComponent {
public:
    virtual ~IResourceGroupComponent() = default;

    virtual platform::GameObject* GetResourceGroupObject() const = 0;
};

}  // namespace quorvex
