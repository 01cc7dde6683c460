/*
 * Turns a resource group into rich text or into styled views, and a single resource type into its
 * picture. Invoke chooses the path by request type and presentation type; the text path walks the
 * items itself, while the view path first instantiates templates, fills in their values and then
 * applies one screen style to all of them. Amounts, ranges and allowances are worked out by the
 * handlers in the dependencies. The two paths differ on trouble: the text path throws for an item
 * kind or type it can't show, the view path skips an item without a usable template. A gear
 * picture may arrive after the views have been returned.
 */
#include "Rewards/ResourcePresenter/ResourcePresenterSystem.h"

#include <typeinfo>
#include <utility>

#include "Constants/ForgetContexts.h"
#include "Data/Gear/GearRarityType.h"
#include "Resource/AllowanceResourceItem.h"
#include "Resource/DynamicResourceItem.h"
#include "Resource/GearResourceItem.h"
#include "Rewards/ResourcePresenter/GearDuplicateResourceView.h"
#include "Rewards/ResourcePresenter/GearResourceView.h"
#include "Resource/SimpleResourceItem.h"
#include "Resource/TriggerResourceItem.h"
#include "Utils/GearItemHelper.h"
#include "Utils/Logging/GameLogger.h"
#include "Utils/TaskExtensions.h"
#include "platform/Exceptions.h"
#include "platform/compat/Format.h"
#include "platform/compat/Text.h"
#include "platform/scene/Object.h"

namespace quorvex {

namespace {

// The centre row changes its names on the way: CenterLeft becomes Left and CenterRight becomes
// Right. A value outside the enum is centred and does not throw.
platform::TextAlignment ToTextAlignment(ResourceTextAlignment alignment) {
    switch (alignment) {
        case ResourceTextAlignment::Top: return platform::TextAlignment::Top;
        case ResourceTextAlignment::TopLeft: return platform::TextAlignment::TopLeft;
        case ResourceTextAlignment::TopRight: return platform::TextAlignment::TopRight;
        case ResourceTextAlignment::CenterLeft: return platform::TextAlignment::Left;
        case ResourceTextAlignment::Center: return platform::TextAlignment::Center;
        case ResourceTextAlignment::CenterRight: return platform::TextAlignment::Right;
        case ResourceTextAlignment::Bottom: return platform::TextAlignment::Bottom;
        case ResourceTextAlignment::BottomLeft: return platform::TextAlignment::BottomLeft;
        case ResourceTextAlignment::BottomRight: return platform::TextAlignment::BottomRight;
    }
    return platform::TextAlignment::Center;
}

// typeid on a reference to a polymorphic object names its actual class, not the interface.
std::string ClassName(const IResourceItem& item) { return platform::ShortTypeName(typeid(item)); }

// A failed load leaves the placeholder picture; the presentation goes on without it.
platform::Task<> PresentGearQuietly(GearResourceView* view, platform::Task<platform::ObjectRef<platform::Sprite>> load) {
    // The task runs on after the caller has let go of it, so it holds the view itself for as long
    // as the load takes.
    auto keep = view->KeepAlive<GearResourceView>();
    try {
        co_await view->PresentGear(std::move(load));
    } catch (const platform::OperationCanceledException&) {
    } catch (const platform::Exception& error) {
        GameLogger::LogWarning("[ResourcePresenterSystem] The gear picture did not load: " + error.Message());
    }
}

}  // namespace

ResourcePresenterSystem::ResourcePresenterSystem(Dependencies dependencies) : _deps(std::move(dependencies)) {}

// Only one part of the response is filled: the string for inline, the view list for 2D. The other
// keeps its default.
ResourcePresentResponse ResourcePresenterSystem::Invoke(const ResourcePresentRequest& request) {
    ResourcePresentResponse response;
    switch (request.resourcePresentationType) {
        case ResourcePresentationType::Inline:
            response.resourceString = GetUIStringForResource(request.resourceGroup);
            return response;
        case ResourcePresentationType::TwoD:
            response.resourceViewObjects = PresentTwoD(request);
            return response;
    }
    throw platform::ArgumentOutOfRangeException(
        "", platform::Format("[ResourcePresenterSystem] Could not find resource of type {0}",
                             static_cast<int32_t>(request.resourcePresentationType)));
}

ResourceGraphicResponse ResourcePresenterSystem::Invoke(const ResourceGraphicRequest& request) {
    const auto& data = *_deps.resourcePresentationDataConfiguration;
    ResourceGraphicResponse response;
    // For duplicates the request's id is the rarity key that picks the sprite. For other types the
    // id is not looked at, and a type without a graphic entry throws out to the caller.
    if (request.resourceType == ResourceType::GearDuplicates) response.icon = data.GetDuplicateTypeSprite(request.resourceId);
    else response.icon = data.GetGraphicPresentationData(request.resourceType).sprite;
    return response;
}

// Case does not matter: "Epic" and "EPIC" both give 20. The numbers are positions in the sheet and
// don't follow the order of rarity, so they have to change together with the sheet.
int32_t ResourcePresenterSystem::InlineRaritySpriteIndex(const std::string& key) {
    const std::string rarity = platform::Text::ToLowerInvariant(key);
    if (rarity == "uncommon") return 19;
    if (rarity == "rare") return 18;
    if (rarity == "epic") return 20;
    if (rarity == "legendary") return 21;
    if (rarity == "mythical") return 22;
    return 15;
}

std::string ResourcePresenterSystem::Format(int64_t amount, ResourceType type, bool withPrefix, ResourceFormatType formatType) {
    return _deps.resourceFormattingHandler->Invoke(ResourceFormatRequest{amount, type, withPrefix, formatType}).formattedAmount;
}

// For each item it settles a type, an amount and an icon, then appends them. With a delimiter of
// ", " and two simple items whose amounts format as 5 and 7, the result is the first icon, " 5, ",
// the second icon and " 7". A null group gives an empty string.
std::string ResourcePresenterSystem::GetUIStringForResource(const std::shared_ptr<IResourceGroup>& group) {
    std::string text;
    int count = 0;
    if (!group) return text;
    const auto& data = *_deps.resourcePresentationDataConfiguration;
    for (const auto& item : group->Items()) {
        // Skipped items don't raise count, so they leave no stray delimiter behind.
        if (!item || item->IsHidden() || dynamic_cast<const TriggerResourceItem*>(item.get())) continue;
        ResourceType type = item->GetResourceType();
        int64_t amount = item->Amount();
        bool showAmount = true;
        std::string icon;
        // The empty branch is needed: a simple item is shown with the type and amount already
        // read, and without the branch it would fall through to the throw.
        if (dynamic_cast<const SimpleResourceItem*>(item.get())) {
        } else if (auto* dynamic = dynamic_cast<const DynamicResourceItem*>(item.get())) {
            // The new type steers both the icon lookup and the formatting below.
            type = ResourceType::Dynamic;
            showAmount = !dynamic->IsAmountHidden();
        } else if (dynamic_cast<const AllowanceResourceItem*>(item.get())) {
            // An allowance shows the amount it converts to now.
            amount = _deps.allowanceConvertHandler->Invoke(AllowanceConvertRequest{item, group}).amount;
        } else if (dynamic_cast<const GearResourceItem*>(item.get())) {
            // A gear piece shows as the icon of its rarity; a single piece has no count to show.
            icon = platform::Format("<sprite={0}>", InlineRaritySpriteIndex(item->Key()));
            showAmount = false;
        } else {
            throw platform::InvalidCastException("ResourcePresenterSystem unsupported type " + ClassName(*item));
        }
        // An icon still empty here means that the item is not gear. The lookup runs before the
        // duplicate test, so GearDuplicates needs an inline entry too, although its icon is then
        // taken from the rarity.
        if (icon.empty()) {
            const auto& inlineData = data.GetInlinePresentationData(type);
            icon = type == ResourceType::GearDuplicates
                       ? platform::Format("<sprite={0}>", InlineRaritySpriteIndex(item->Key()))
                       : inlineData.icon;
        }
        // Tests the items already written, so the delimiter stands between items and never in
        // front of the first.
        if (count > 0) text += data.GetDelimiter();
        text += icon;
        if (showAmount) text += " " + Format(amount, type, true, ResourceFormatType::Default);
        ++count;
    }
    return text;
}

std::vector<std::shared_ptr<IResourceView>> ResourcePresenterSystem::PresentTwoD(const ResourcePresentRequest& request) {
    // Fetched before anything is instantiated, so an unknown style throws without leaving views in
    // the scene.
    const ResourceStyleData& style = _deps.resourceStyleConfiguration->GetStyle(request.resourceViewStyle);
    auto views = InstantiateResources(request.resourceGroup, style.formattingType, request.withPrefix, request.parent.Get());
    for (const auto& view : views) {
        // Has to come before EnableText, which in ResourceView checks _hideAmount as it runs. A
        // view that already hides its amount keeps it hidden, even when the request allows text.
        view->SetHideAmount(!request.shouldEnableText || view->IsAmountHidden());
        view->SetFontSize(style.fontSize);
        view->EnableText(style.enableText);
        view->SetLayerOrder(style.layerOrder);
        view->EnableCanvasSorting(style.overrideCanvasSorting);
    }
    // Without the override each view keeps the size of its template.
    if (style.overrideSize) {
        for (const auto& view : views) view->SetSize(style.width, style.height);
    }
    // Particles are only switched off here. When the style allows them, the template's own setting
    // stands.
    if (!style.enableParticle) {
        for (const auto& view : views) view->EnableParticle(false);
    }
    for (const auto& view : views) {
        view->SetTextAlignment(ToTextAlignment(style.textAligment));
        view->SetTextMargin({style.textMargin.x, style.textMargin.y, style.textMargin.z, style.textMargin.w});
    }
    return views;
}

// Gives null both for a type without a 2D entry and for an entry without a template; only the
// first is logged. The caller then drops that one item and the rest of the group still appears.
ResourceView* ResourcePresenterSystem::CreateView(const IResourceItem& item, platform::Transform* parent) {
    const ResourceView* viewTemplate = nullptr;
    try {
        viewTemplate = _deps.resourcePresentationDataConfiguration->Get2DPresentationData(item.GetResourceType()).viewTemplate.Get();
    } catch (const platform::Exception& error) {
        GameLogger::LogWarning(platform::Format("Failed to load resource presentation data for resource type {0} + {1}",
                                                ToString(item.GetResourceType()), error.Message()));
        return nullptr;
    }
    if (!viewTemplate) return nullptr;
    return platform::Instantiate(viewTemplate, parent, false);
}

// Makes at most one view per item. Items without a view are left out, so a position in the result
// need not match the position in the group. Unlike the text path, this one does not filter hidden
// items.
std::vector<std::shared_ptr<IResourceView>> ResourcePresenterSystem::InstantiateResources(
    const std::shared_ptr<IResourceGroup>& group, ResourceFormatType formatType, bool withPrefix, platform::Transform* parent) {
    std::vector<std::shared_ptr<IResourceView>> views;
    if (!group) return views;
    for (const auto& item : group->Items()) {
        if (!item || dynamic_cast<const TriggerResourceItem*>(item.get())) continue;
        ResourceView* view = CreateView(*item, parent);
        if (!view) continue;
        const ResourceType type = item->GetResourceType();
        // The range text lasts only for kinds that no branch below gives a value, such as gear.
        if (item->MaxRange() > 0) {
            view->SetValue(_deps.resourceRangeFormattingHandler
                               ->Invoke(ResourceRangeFormatRequest{item->MinRange(), item->MaxRange(), type, formatType})
                               .formattedAmount);
        }
        // There is no throwing last branch as in the text path: other kinds keep the range text or
        // whatever the template shows.
        if (dynamic_cast<const SimpleResourceItem*>(item.get())) {
            view->SetValue(Format(item->Amount(), type, withPrefix, formatType));
            // The rarity is set only if the template really is a duplicate view and the item has a
            // key; otherwise the view stays as instantiated.
            auto* duplicates = dynamic_cast<GearDuplicateResourceView*>(view);
            if (type == ResourceType::GearDuplicates && duplicates && !item->Key().empty())
                duplicates->SetRarityType(std::string_view(item->Key()));
        } else if (dynamic_cast<const AllowanceResourceItem*>(item.get())) {
            if (item->MaxRange() > 0) {
                view->SetValue(_deps.allowanceRandomRangeHandler
                                   ->Invoke(AllowanceRandomRangeConvertRequest{item, group, item->MinRange(),
                                                                               item->MaxRange(), formatType})
                                   .range);
            } else {
                view->SetValue(std::to_string(_deps.allowanceConvertHandler->Invoke(AllowanceConvertRequest{item, group}).amount));
            }
        } else if (auto gear = std::dynamic_pointer_cast<GearResourceItem>(item)) {
            PresentGearItem(gear, *view);
        }
        views.push_back(view->KeepAlive<ResourceView>());
    }
    return views;
}

// Sets frame and badge first, then the picture, so a gear whose picture has to be loaded already
// shows its rarity and element. With a view of another class the lookups still run, but nothing is
// set.
void ResourcePresenterSystem::PresentGearItem(const std::shared_ptr<GearResourceItem>& item, ResourceView& view) {
    auto* gearView = dynamic_cast<GearResourceView*>(&view);
    const GearRarityType rarity = GearDuplicateResourceView::ParseRarity(item->Key());
    if (gearView) gearView->SetSpriteType(rarity);
    const ElementType element = GearItemHelper::FromStringToEnumGearElementType(item->ElementType);
    const GearData gearData = _deps.gearDataSource->GetData(item->AssetId);
    const bool isWeapon = GearItemHelper::IsWeapon(gearData.gearType);
    if (gearView) gearView->SetElementTypeImage(isWeapon, element);
    auto& proxy = *_deps.gearProxyService;
    // GetGearSprite hands out a callable, hence the second pair of brackets. A sprite that is
    // ready at once spares the load below.
    auto sprite = proxy.GetGearSprite()(item->AssetId, item->Key(), item->ElementType);
    if (!sprite.IsNull()) {
        if (gearView) gearView->SetRewardGear(sprite);
        return;
    }
    // The loader may be empty, so it is tested before it is called. With no loader, or no gear
    // view to receive the picture, no load starts.
    if (!gearView || !proxy.LoadGearAssetForPresentationOnly()) return;
    auto load = proxy.LoadGearAssetForPresentationOnly()(item, platform::CancellationToken::None());
    // Not awaited: the views go back to the caller while the load still runs. It was started
    // without a cancellation token, so the caller has no means to stop it.
    TaskExtensions::Forget(PresentGearQuietly(gearView, std::move(load)), ForgetContexts::ResourcePresenterSystem1);
}

}  // namespace quorvex
