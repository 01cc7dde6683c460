#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/tasks/CancellationToken.h"
#include "platform/tasks/Task.h"

#include "Data/AnyMap.h"
#include "Data/Assets/AssetLocation.h"
#include "Shared/Templates/Contracts/EventData.h"
#include "Shared/Templates/Contracts/ResolveError.h"
#include "Shared/Templates/Contracts/TemplateDataBag.h"

namespace platform {
class Transform;
}  // namespace platform

namespace quorvex {

class DynamicComponent;
class DynamicTemplate;
class IResourceHudScreen;
class IResourceLocatorsController;
class ITemplateSellXEventProvider;
class StateBag;

// Which frame a live-ops popup is shown in.
enum class SellXPopupStyle : int32_t { Default = 0, Calendar = 1, Quests = 2 };

// Live-ops templates shown as popups, one per asset id at a time: prepared hidden, brought on
// screen, watched for taps and taken away again.
class IPopupSystem {
public:
    virtual ~IPopupSystem() = default;

    // None when the asset id is not shown.
    virtual DynamicTemplate* GetTemplate(const std::string& assetId) = 0;
    // The next template component tapped; none when the wait is cancelled.
    virtual platform::Task<DynamicComponent*> GetComponentClick(platform::CancellationToken cancellationToken) = 0;
    // The template's resolution errors; a failed or cancelled load is one error from "PopupSystem".
    virtual platform::Task<std::vector<ResolveError>> ShowPopup(
        std::string assetId, SellXPopupStyle popupStyle, TemplateDataBag dataBag, std::string eventName, EventData eventData,
        StateBag* eventStateBag, StateBag* campaignStateBag, std::function<AnyMap()> getAnalyticsData,
        std::shared_ptr<IResourceHudScreen> resourceHudScreen, std::shared_ptr<IResourceLocatorsController> resourceLocators,
        ITemplateSellXEventProvider* sellXEventProvider, AssetLocation assetLocation, platform::Transform* parent,
        platform::CancellationToken cancellationToken) = 0;
    virtual platform::Task<> ActivatePopup(std::string assetId, bool animated, bool playOpenSfx, platform::CancellationToken cancellationToken) = 0;
    virtual platform::Task<> DestroyPopup(std::string assetId, bool animated, AssetLocation assetLocation,
                                          platform::CancellationToken cancellationToken) = 0;
    virtual void DestroyPopupImmediate(const std::string& assetId, const AssetLocation& assetLocation) = 0;
    // Binds or unbinds the tap callbacks of every component under the template.
    virtual void HandleTemplateBindings(bool bind, DynamicTemplate* dynamicTemplate) = 0;
};

// The location of a live-ops template: the SellX group, named by its template id.
inline AssetLocation CreateSellXAssetLocation(const std::string& templateId) {
    return AssetLocation{AssetLocationGroup::SellX, templateId, AssetType::SellXTemplate, {}};
}

}  // namespace quorvex
