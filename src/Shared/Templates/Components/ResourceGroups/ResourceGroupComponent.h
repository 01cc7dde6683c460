#pragma once

#include <memory>
#include <string>

#include "platform/tasks/Task.h"

#include "Data/Presentation/ResourceLocator.h"
#include "Data/ResourceKey.h"
#include "Data/Resources/IResourceGroup.h"
#include "Shared/Templates/Components/ResourceGroups/IResourceGroupComponent.h"
#include "Shared/Templates/Components/ResourceGroups/ResourceGroupItem.h"
#include "Shared/Templates/Components/ResourceGroups/ResourceGroupLayouts.h"
#include "Shared/Templates/Core/DynamicComponent.h"

namespace quorvex {

class GearResourceItem;

// Shows the visible items of a resource string in its slots, in the string's order, and hides
// the slots left over. A single-item and a several-items layout may stand side by side.
class ResourceGroupComponent : public DynamicComponent, public IResourceGroupComponent {
    QUORVEX_TEMPLATE_FIELDS(ResourceGroupComponent)

public:
    using TextFormatType = quorvex::TextFormatType;
    using ResourceFilter = quorvex::ResourceFilter;
    using ResourceGroupComponentType = quorvex::ResourceGroupComponentType;

    ResourceGroupComponent() = default;
    ResourceGroupComponent(const ResourceGroupComponent& other)
        : DynamicComponent(other), _resource(other._resource), _useAsLocator(other._useAsLocator) {}

    platform::GameObject* GetResourceGroupObject() const override { return gameObject(); }
    virtual void ResolveValue(ResourceProperty& resourceProperty);

    void SetValue(const std::string& resourceString);
    void SetValue(const std::shared_ptr<IResourceGroup>& resourceGroup);
    // The string shown last, or the Resource property's value when that is blank.
    std::string GetCurrentString() const;
    ResourceKeyMap<ResourceLocator> GetResourceLocators() const;

    ResourceGroupComponentSingle* resourceGroupComponentSingle() const { return _resourceGroupComponentSingle; }
    ResourceGroupComponentMultiple* resourceGroupComponentMultiple() const { return _resourceGroupComponentMultiple; }
    bool UseAsLocator() const { return _useAsLocator; }
    void SetUseAsLocator(bool value) { _useAsLocator = value; }

    static void DescribeFields(platform::Fields<ResourceGroupComponent>& fields);

    ResourceProperty _resource;
    bool _useAsLocator = true;

protected:
    void OnResolve() override;

private:
    void ClassifySlots();
    // Fills a gear slot once its sprite arrives; a slot handed out again meanwhile is left alone.
    static platform::Task<> PrepareGearSlot(std::shared_ptr<platform::Object> keepSlot, ResourceGroupItem* slot,
                                            uint64_t assignment, std::shared_ptr<GearResourceItem> item,
                                            ITemplateResourceProvider* provider);

    ResourceGroupComponentSingle* _resourceGroupComponentSingle = nullptr;
    ResourceGroupComponentMultiple* _resourceGroupComponentMultiple = nullptr;
    bool _wasRgcStateResolved = false;
    std::string _activeResourceString;
};

}  // namespace quorvex
