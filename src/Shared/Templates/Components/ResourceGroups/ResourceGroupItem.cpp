/*
 * Draws one resource in a slot. SetViewData is the main entry: it clears an earlier cloned icon,
 * shows either a sprite or a clone of a template, and then updates the amount labels. For gear,
 * the group first calls DisableIconImage and the background and badge setters, and calls
 * SetViewData once the sprite has arrived. The icon image and the cloned icon take turns, so
 * showing one means switching off or destroying the other.
 */
#include "Shared/Templates/Components/ResourceGroups/ResourceGroupItem.h"

#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"

namespace quorvex {

void ResourceGroupItem::OnCreate() { _cachedResourceScale = transform()->localScale(); }

void ResourceGroupItem::SetViewData(const std::string& resourceId, platform::Sprite* iconSprite,
                                    const platform::GameObject* iconTemplate, const platform::GameObject* iconParentTemplate,
                                    const std::string& valueText, ResourceType resourceType) {
    gameObject()->SetActive(true);
    _resourceId = resourceId;
    _resourceType = resourceType;
    // Clones from an earlier item must go before a new icon is shown, or both would be visible.
    // The parent clone exists only if a parent template was given, hence its own check.
    if (_instantiatedIconObject.Get() && (iconSprite || iconTemplate)) {
        platform::Object::Destroy(_instantiatedIconObject.Get());
        if (platform::GameObject* parent = _instantiatedIconParent.Get()) platform::Object::Destroy(parent);
        _instantiatedIconObject = nullptr;
        _instantiatedIconParent = nullptr;
    }
    platform::Image* icon = _icon.Get();
    // Needed for templates too, since the clone is placed under the icon's object.
    if (!icon) throw platform::NullReferenceException();
    if (iconTemplate) {
        ReplaceResourceIconWithObject(icon->gameObject(), iconTemplate, iconParentTemplate);
    } else {
        icon->sprite = iconSprite;
        // Undoes DisableIconImage, or the disabling done when a template stood in for the sprite.
        icon->SetEnabled(true);
    }
    if (valueText.empty()) _hideAmount = true;
    UpdateText(valueText);
    // Set last, so a slot whose first fill throws is still skipped by GetResourceLocators.
    _isInitialized = true;
}

// With a parent template the nesting is icon object, cloned parent, cloned icon; without one the
// cloned icon sits directly under the icon object.
void ResourceGroupItem::ReplaceResourceIconWithObject(platform::GameObject* iconObject, const platform::GameObject* iconTemplate,
                                                      const platform::GameObject* iconParentTemplate) {
    platform::GameObject* parent = iconObject;
    if (iconParentTemplate) {
        platform::GameObject* clonedParent = platform::Instantiate(iconParentTemplate, iconObject->transform(), false);
        _instantiatedIconParent = clonedParent;
        parent = clonedParent;
    }
    platform::GameObject* icon = platform::Instantiate(iconTemplate, parent->transform(), false);
    icon->transform()->SetSiblingIndex(parent->transform()->GetSiblingIndex());
    _instantiatedIconObject = icon;
    // Only the image is disabled, not its object: the clone is a child of that object and would
    // disappear with it.
    if (auto* image = iconObject->GetComponent<platform::Image>()) image->SetEnabled(false);
}

// Once _hideAmount is set, the text is ignored and the labels are switched off. Empty references
// in the list are skipped.
void ResourceGroupItem::UpdateText(const std::string& text) {
    for (const auto& reference : _valueLabels) {
        platform::TextLabel* label = reference.Get();
        if (!label) continue;
        if (_hideAmount) {
            label->gameObject()->SetActive(false);
        } else {
            label->SetText(text);
        }
    }
}

void ResourceGroupItem::EnableText(bool shouldEnable, platform::TextLabel* label) {
    if (label) label->gameObject()->SetActive(shouldEnable);
}

void ResourceGroupItem::DisableIconImage() {
    if (platform::Image* icon = _icon.Get()) icon->SetEnabled(false);
}

// Throws if no background is assigned, whereas DisableIconImage quietly accepts a missing icon.
void ResourceGroupItem::SetGearBackground(platform::Sprite* sprite) {
    platform::Image* background = _background.Get();
    if (!background) throw platform::NullReferenceException();
    background->SetEnabled(true);
    background->sprite = sprite;
}

void ResourceGroupItem::SetGearElementType(platform::Sprite* sprite) {
    platform::Image* badge = _gearElementType.Get();
    if (!badge) throw platform::NullReferenceException();
    badge->gameObject()->SetActive(true);
    badge->sprite = sprite;
}

void ResourceGroupItem::DescribeFields(platform::Fields<ResourceGroupItem>& fields) {
    using C = ResourceGroupItem;
    fields.Add("_filter", &C::_filter)
        .Add("_format", &C::_format)
        .Add("_icon", &C::_icon)
        .Add("_background", &C::_background)
        .Add("_gearElementType", &C::_gearElementType)
        .Add("_valueLabels", &C::_valueLabels);
}

PLATFORM_REGISTER_TYPE(ResourceGroupItem)

}  // namespace quorvex
