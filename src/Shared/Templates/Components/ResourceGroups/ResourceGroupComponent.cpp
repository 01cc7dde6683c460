/*
 * Turns a resource string into filled slots. OnResolve sorts the slots by layout once, then passes
 * the Resource property to SetValue, which has the provider parse the string, picks the layout by
 * the number of visible items and gives each item the first free slot that fits. Plain resources
 * are filled in on the spot, while gear goes through PrepareGearSlot, which waits for a sprite and
 * compares the slot's assignment number before it writes the result. GetResourceLocators reads
 * back from the slots which resource they hold and where they stand.
 */
#include "Shared/Templates/Components/ResourceGroups/ResourceGroupComponent.h"

#include <algorithm>
#include <vector>

#include "platform/assets/BuiltinAssets.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"

#include "Constants/TemplatesTexts.h"
#include "Resource/DynamicResourceItem.h"
#include "Resource/GearResourceItem.h"
#include "Resource/SimpleResourceItem.h"
#include "Shared/Templates/Contracts/TemplateConstants.h"
#include "Shared/Templates/GearSpritesConfiguration.h"
#include "Shared/Templates/Providers/ITemplateResourceProvider.h"
#include "Utils/RemoteGearHelper.h"
#include "Utils/StringExtension.h"
#include "Utils/TaskExtensions.h"

namespace quorvex {

namespace {

// A key that matches none of the six names gives null, and the slot's background is then enabled
// without a sprite.
platform::Sprite* RaritySprite(const GearSpritesConfiguration& sprites, const std::string& key) {
    if (key == TemplatesTexts::GEAR_ITEM_COMMON_NAME) return sprites.commonSprite.Get();
    if (key == TemplatesTexts::GEAR_ITEM_UNCOMMON_NAME) return sprites.uncommonSprite.Get();
    if (key == TemplatesTexts::GEAR_ITEM_RARE_NAME) return sprites.rareSprite.Get();
    if (key == TemplatesTexts::GEAR_ITEM_EPIC_NAME) return sprites.epicSprite.Get();
    if (key == TemplatesTexts::GEAR_ITEM_LEGENDARY_NAME) return sprites.legendarySprite.Get();
    if (key == TemplatesTexts::GEAR_ITEM_MYTHICAL_NAME) return sprites.mythicalSprite.Get();
    return nullptr;
}

platform::Sprite* ElementSprite(const GearSpritesConfiguration& sprites, const std::string& element) {
    if (element == TemplatesTexts::GEAR_PLANT_ELEMENT_TYPE) return sprites.plantSprite.Get();
    if (element == TemplatesTexts::GEAR_ACID_ELEMENT_TYPE) return sprites.acidSprite.Get();
    if (element == TemplatesTexts::GEAR_ELECTRICITY_ELEMENT_TYPE) return sprites.electricitySprite.Get();
    if (element == TemplatesTexts::GEAR_FIRE_ELEMENT_TYPE) return sprites.fireSprite.Get();
    return nullptr;
}

// The walk starts at the object itself, so a slot sitting on the layout's own object counts as
// under it. A null root gives false.
bool IsUnder(const platform::GameObject* object, const platform::GameObject* root) {
    for (const platform::GameObject* at = object; at; at = at->parent()) {
        if (at == root) return true;
    }
    return false;
}

}  // namespace

void ResourceGroupComponent::OnResolve() {
    // Classifying happens once per component. The copy constructor leaves out the flag and both
    // layout pointers, so a clone looks up its own children instead of pointing at those of its
    // source.
    if (!_wasRgcStateResolved) ClassifySlots();
    ResolveValue(_resource);
}

void ResourceGroupComponent::ClassifySlots() {
    const auto slots = FindAllInChildren<ResourceGroupItem>(true);
    for (ResourceGroupItem* slot : slots) {
        slot->SetContainer(this);
        // Slots outside both layouts stay at None, which SetValue accepts for one item as well as
        // for several.
        slot->RgcType = ResourceGroupComponentType::None;
    }
    _resourceGroupComponentSingle = FindInChildren<ResourceGroupComponentSingle>(true);
    _resourceGroupComponentMultiple = FindInChildren<ResourceGroupComponentMultiple>(true);
    for (ResourceGroupItem* slot : slots) {
        if (_resourceGroupComponentSingle && IsUnder(slot->gameObject(), _resourceGroupComponentSingle->gameObject())) {
            slot->RgcType = ResourceGroupComponentType::Single;
        }
    }
    // Runs after the pass for Single, so a slot that lies under both layouts ends up as Multiple.
    for (ResourceGroupItem* slot : slots) {
        if (_resourceGroupComponentMultiple && IsUnder(slot->gameObject(), _resourceGroupComponentMultiple->gameObject())) {
            slot->RgcType = ResourceGroupComponentType::Multiple;
        }
    }
    _wasRgcStateResolved = true;
}

void ResourceGroupComponent::ResolveValue(ResourceProperty& resourceProperty) { SetValue(resourceProperty.Get()); }

void ResourceGroupComponent::SetValue(const std::string& resourceString) {
    // Stored before parsing, so GetCurrentString returns this string even if parsing throws. The
    // overload that takes a ready group leaves the stored string as it was.
    _activeResourceString = resourceString;
    SetValue(Require(providers().resourceProvider).ParseAndConvert(resourceString));
}

// Works before OnResolve too: the slots then still have RgcType None and the layout pointers are
// null, so no layout is switched and slots are picked by filter alone.
void ResourceGroupComponent::SetValue(const std::shared_ptr<IResourceGroup>& resourceGroup) {
    // Thrown before a slot is touched, so the earlier display stays as it was.
    if (!resourceGroup) throw platform::NullReferenceException();
    const auto slots = FindAllInChildren<ResourceGroupItem>(true);
    // Raised on all slots, including those about to be hidden, so that a gear sprite still loading
    // for the previous value finds a different number and is dropped.
    for (ResourceGroupItem* slot : slots) slot->MarkReassigned();
    const ResourceItemList& items = resourceGroup->Items();
    const auto visible = std::count_if(items.begin(), items.end(), [](const auto& item) { return item && !item->IsHidden(); });
    // Null and hidden items don't count: one visible item beside two hidden ones still selects the
    // single layout. With no visible item the multiple layout is switched on, and the last loop
    // hides its slots.
    const bool single = visible == 1;
    if (_resourceGroupComponentSingle) _resourceGroupComponentSingle->gameObject()->SetActive(single);
    if (_resourceGroupComponentMultiple) _resourceGroupComponentMultiple->gameObject()->SetActive(!single);

    // Example with three unclassified slots filtered Coins, Extra, Extra and the items gear,
    // coins, gear: the first gear takes slot 1, the coins take slot 0, the second gear takes slot
    // 2, and free drops from 3 to 0.
    std::vector<bool> used(slots.size(), false);
    size_t free = slots.size();
    for (const auto& item : items) {
        if (free == 0) break;
        if (!item || item->IsHidden()) continue;
        const bool isCoins = item->GetResourceType() == ResourceType::Coins;
        ResourceGroupItem* slot = nullptr;
        for (size_t i = 0; i < slots.size() && !slot; ++i) {
            if (used[i]) continue;
            ResourceGroupItem* candidate = slots[i];
            // Set here as well, because a slot may not have been there when ClassifySlots ran, or
            // SetValue may have come first.
            candidate->SetContainer(this);
            // Coins go only into slots with the Coins filter, and other items only into slots with
            // a different one.
            if ((candidate->Filter() == ResourceFilter::Coins) != isCoins) continue;
            const auto type = candidate->RgcType;
            if (type == ResourceGroupComponentType::None || (type == ResourceGroupComponentType::Single && single) ||
                (type == ResourceGroupComponentType::Multiple && !single)) {
                slot = candidate;
                used[i] = true;
            }
        }
        // An item without a fitting slot is passed over and free stays as it is, so later items of
        // the other kind can still be placed.
        if (!slot) continue;
        std::string id;
        int64_t amount = 0;
        if (dynamic_cast<const SimpleResourceItem*>(item.get())) {
            id = item->Key();
            amount = item->Amount();
        } else if (dynamic_cast<const GearResourceItem*>(item.get())) {
            id = item->Key();
            amount = 1;
        }
        if (item->GetResourceType() == ResourceType::Gear) {
            auto gear = std::dynamic_pointer_cast<GearResourceItem>(item);
            // SetValue doesn't wait for the sprite. The assignment passed here was raised above,
            // so it matches until the next SetValue on this group.
            TaskExtensions::Forget(
                PrepareGearSlot(slot->KeepAlive(), slot, slot->assignment(), gear, providers().resourceProvider), "");
        } else {
            const ResourceViewData view = Require(providers().resourceProvider)
                                              .GetViewDataForResource(item->GetResourceType(), id, amount, slot->Format());
            slot->SetViewData(id, view.icon.Get(), view.iconTemplate.Get(), view.iconParentTemplate.Get(), view.text,
                              item->GetResourceType());
        }
        slot->gameObject()->SetActive(true);
        --free;
    }
    // This also covers the slots of the layout that isn't in use, since the type check above never
    // picks them.
    for (size_t i = 0; i < slots.size(); ++i) {
        if (!used[i]) slots[i]->gameObject()->SetActive(false);
    }
}

// Static and given all it needs as arguments, so it doesn't touch the group after the wait.
// keepSlot holds the slot's memory, which lets IsDestroyed be asked even after the slot has left
// the scene.
platform::Task<> ResourceGroupComponent::PrepareGearSlot(std::shared_ptr<platform::Object> keepSlot, ResourceGroupItem* slot,
                                                         uint64_t assignment, std::shared_ptr<GearResourceItem> item,
                                                         ITemplateResourceProvider* provider) {
    if (!item || !provider) throw platform::NullReferenceException();
    auto sprites = platform::BuiltinAssets::Load<GearSpritesConfiguration>("GearSpritesConfiguration");
    if (!sprites.Get()) throw platform::NullReferenceException();
    // The old icon is switched off and the rarity background set before the wait, so the slot
    // doesn't show the previous item's picture with the new item's background.
    slot->DisableIconImage();
    slot->SetGearBackground(RaritySprite(*sprites.Get(), item->Key()));
    // For items that count as weapons the badge isn't touched, so a slot meant for them alone can
    // do without _gearElementType. Other gear throws if it is missing.
    if (!RemoteGearHelper::IsWeapon(item->AssetId)) slot->SetGearElementType(ElementSprite(*sprites.Get(), item->ElementType));
    // The load can't be cancelled, so a late result has to be caught by the check that follows.
    platform::ObjectRef<platform::Sprite> sprite = co_await provider->GetGearSprite(item, platform::CancellationToken::None());
    // The slot may show another item by now, or be gone.
    if (slot->IsDestroyed() || slot->assignment() != assignment) co_return;
    // The id joins asset, key and element, so two pieces with the same asset but different
    // elements are separate resources in GetResourceLocators. SetViewData also switches the icon
    // image back on.
    slot->SetViewData(item->AssetId + item->Key() + item->ElementType, sprite.Get(), nullptr, nullptr, "", ResourceType::Gear);
    static_cast<void>(keepSlot);
}

std::string ResourceGroupComponent::GetCurrentString() const {
    if (StringExtension::IsBlank(_activeResourceString)) return _resource.Get();
    return _activeResourceString;
}

// Slots that have never been filled are skipped, including a gear slot still waiting for its first
// sprite. Slots with equal sibling indices, as can happen under different parents, keep the order
// in which they were found.
ResourceKeyMap<ResourceLocator> ResourceGroupComponent::GetResourceLocators() const {
    auto slots = FindAllInChildren<ResourceGroupItem>(true);
    std::stable_sort(slots.begin(), slots.end(), [](const ResourceGroupItem* a, const ResourceGroupItem* b) {
        return a->transform()->GetSiblingIndex() < b->transform()->GetSiblingIndex();
    });
    ResourceKeyMap<ResourceLocator> locators;
    uint16_t order = 0;
    for (const ResourceGroupItem* slot : slots) {
        if (!slot->IsInitialized()) continue;
        ResourceKey key{slot->GetResourceType(), slot->ResourceId()};
        // The first slot of a resource gives its position, but order also advances for repeats:
        // slots holding A, A, B give A order 0 and B order 2.
        if (locators.find(key) == locators.end()) locators.emplace(key, ResourceLocator{slot->transform()->position(), order});
        ++order;
    }
    return locators;
}

// Only _resource is offered to templates; _useAsLocator is listed in DescribeFields alone.
void ResourceGroupComponent::DescribeTemplateFields(TemplateFields<ResourceGroupComponent>& fields) {
    fields.Add(TemplateConstants::COMPONENT_FIELD_RESOURCEGROUP_RESOURCE, &ResourceGroupComponent::_resource)
        .Inherit<DynamicComponent>();
}

void ResourceGroupComponent::DescribeFields(platform::Fields<ResourceGroupComponent>& fields) {
    fields.Inherit<DynamicComponent>()
        .Add("_resource", &ResourceGroupComponent::_resource)
        .Add("_useAsLocator", &ResourceGroupComponent::_useAsLocator);
}

PLATFORM_REGISTER_TYPE(ResourceGroupComponent)

}  // namespace quorvex
