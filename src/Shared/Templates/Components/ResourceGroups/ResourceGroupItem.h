/*
 * Holds what a slot is set up with and what it currently shows. The group chooses a slot by Filter
 * and RgcType, raises its assignment number, and fills it through SetViewData, after which
 * ResourceId, GetResourceType and IsInitialized describe the content. The setup fields are
 * registered in DescribeFields and survive copying, while the display state belongs to one
 * instance.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/math/Vector3.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/ObjectRef.h"
#include "platform/text/TextLabel.h"
#include "platform/ui/Image.h"

#include "Data/ResourceType.h"
#include "Shared/Templates/Contracts/ResourceGroupTypes.h"

namespace quorvex {

// A forward declaration is enough for the pointer and avoids a circular include, as the group's
// header includes this one.
class ResourceGroupComponent;

// One slot of a resource group: an icon, amount labels, and for gear a rarity background and an
// element badge.
class ResourceGroupItem : public platform::Component {
public:
    ResourceGroupItem() = default;
    // Copies the setup only. A copied slot starts uninitialized, without a container and with
    // assignment 0, and it doesn't take over the references to cloned icons, which both slots
    // would otherwise try to destroy.
    ResourceGroupItem(const ResourceGroupItem& other)
        : Component(other),
          _filter(other._filter),
          _format(other._format),
          _icon(other._icon),
          _background(other._background),
          _gearElementType(other._gearElementType),
          _valueLabels(other._valueLabels) {}

    ResourceFilter Filter() const { return _filter; }
    TextFormatType Format() const { return _format; }
    const std::string& ResourceId() const { return _resourceId; }
    bool IsInitialized() const { return _isInitialized; }
    platform::GameObject* InstantiatedIconParent() const { return _instantiatedIconParent.Get(); }
    ResourceGroupComponent* Container() const { return _container; }
    void SetContainer(ResourceGroupComponent* container) { _container = container; }
    ResourceType GetResourceType() const { return _resourceType; }
    bool hidesAmount() const { return _hideAmount; }

    // An empty text hides the amount labels from then on.
    void SetViewData(const std::string& resourceId, platform::Sprite* iconSprite, const platform::GameObject* iconTemplate,
                     const platform::GameObject* iconParentTemplate, const std::string& valueText, ResourceType resourceType);
    void UpdateText(const std::string& text);
    void EnableText(bool shouldEnable, platform::TextLabel* label);
    void DisableIconImage();
    void SetGearBackground(platform::Sprite* sprite);
    void SetGearElementType(platform::Sprite* sprite);
    void ReplaceResourceIconWithObject(platform::GameObject* iconObject, const platform::GameObject* iconTemplate,
                                       const platform::GameObject* iconParentTemplate);

    // Raised each time the group hands the slot out, so work started for an earlier item can tell
    // the slot has moved on.
    uint64_t assignment() const { return _assignment; }
    // Example: a gear load starts at assignment 4, the next SetValue raises it to 5, and the
    // finished load sees that 5 differs from 4 and leaves the slot alone.
    void MarkReassigned() { ++_assignment; }

    static void DescribeFields(platform::Fields<ResourceGroupItem>& fields);

    // Worked out by ClassifySlots from the slot's place in the hierarchy, so it is neither
    // registered as a field nor copied.
    ResourceGroupComponentType RgcType = ResourceGroupComponentType::None;
    // The group only asks whether this is Coins; with any other value the slot takes everything
    // except coins.
    ResourceFilter _filter = ResourceFilter::Extra;
    TextFormatType _format = TextFormatType::Default;
    platform::ObjectRef<platform::Image> _icon;
    platform::ObjectRef<platform::Image> _background;
    platform::ObjectRef<platform::Image> _gearElementType;
    std::vector<platform::ObjectRef<platform::TextLabel>> _valueLabels;

protected:
    void OnCreate() override;

private:
    ResourceType _resourceType = ResourceType::Coins;
    std::string _resourceId;
    // Tells real content from the defaults above, which would otherwise read as coins with an
    // empty id.
    bool _isInitialized = false;
    bool _hideAmount = false;
    // The clones made by ReplaceResourceIconWithObject, kept so that the next SetViewData can
    // destroy them.
    platform::ObjectRef<platform::GameObject> _instantiatedIconObject;
    platform::ObjectRef<platform::GameObject> _instantiatedIconParent;
    // Plain back pointer to the group, which sets it; the slot doesn't own it.
    ResourceGroupComponent* _container = nullptr;
    platform::Vector3 _cachedResourceScale{1.0f, 1.0f, 1.0f};
    uint64_t _assignment = 0;
};

}  // namespace quorvex
