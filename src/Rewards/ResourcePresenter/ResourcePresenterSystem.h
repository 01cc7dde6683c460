#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Contracts/IGearProxyService.h"
#include "Data/Gear/GearData.h"
#include "DataSource/IDataCollectionSource.h"
#include "Messages/Resource/Conversion.h"
#include "Messages/Resource/Formatting.h"
#include "Messages/Resource/Presentation.h"
#include "Rewards/ResourcePresenter/IResourcePresenterSystem.h"
#include "Rewards/ResourcePresenter/ResourcePresentationDataConfiguration.h"
#include "Rewards/ResourcePresenter/ResourcePresentationStyleConfiguration.h"
#include "platform/messaging/IRequestHandler.h"

namespace quorvex {

// Shows a resource group as one line of rich text with inline icons, or as a row of resource
// views made from the templates of each type and styled for the kind of screen. Keeps no state.
class ResourcePresenterSystem final
    : public IResourcePresenterSystem,
      public platform::IRequestHandler<ResourcePresentRequest, ResourcePresentResponse>,
      public platform::IRequestHandler<ResourceGraphicRequest, ResourceGraphicResponse> {
public:
    using FormatHandler = platform::IRequestHandler<ResourceFormatRequest, ResourceFormatResponse>;
    using RangeFormatHandler = platform::IRequestHandler<ResourceRangeFormatRequest, ResourceRangeFormatResponse>;
    using AllowanceConvertHandler = platform::IRequestHandler<AllowanceConvertRequest, AllowanceConvertResponse>;
    using AllowanceRangeHandler =
        platform::IRequestHandler<AllowanceRandomRangeConvertRequest, AllowanceRandomRangeConvertResponse>;
    using GearDataSource = IDataCollectionSource<std::string, GearData>;

    struct Dependencies {
        std::shared_ptr<const ResourcePresentationStyleConfiguration> resourceStyleConfiguration;
        std::shared_ptr<const ResourcePresentationDataConfiguration> resourcePresentationDataConfiguration;
        std::shared_ptr<FormatHandler> resourceFormattingHandler;
        std::shared_ptr<RangeFormatHandler> resourceRangeFormattingHandler;
        std::shared_ptr<AllowanceConvertHandler> allowanceConvertHandler;
        std::shared_ptr<AllowanceRangeHandler> allowanceRandomRangeHandler;
        std::shared_ptr<IGearProxyService> gearProxyService;
        std::shared_ptr<GearDataSource> gearDataSource;
    };

    explicit ResourcePresenterSystem(Dependencies dependencies);

    // Throws ArgumentOutOfRangeException for an unknown presentation type.
    ResourcePresentResponse Invoke(const ResourcePresentRequest& request) override;
    ResourceGraphicResponse Invoke(const ResourceGraphicRequest& request) override;

    // The sprite index of a rarity key in the inline sprite sheet; any other key gives the common one.
    static int32_t InlineRaritySpriteIndex(const std::string& key);

private:
    std::string GetUIStringForResource(const std::shared_ptr<IResourceGroup>& group);
    std::vector<std::shared_ptr<IResourceView>> PresentTwoD(const ResourcePresentRequest& request);
    std::vector<std::shared_ptr<IResourceView>> InstantiateResources(const std::shared_ptr<IResourceGroup>& group,
                                                                     ResourceFormatType formatType, bool withPrefix,
                                                                     platform::Transform* parent);
    ResourceView* CreateView(const IResourceItem& item, platform::Transform* parent);
    void PresentGearItem(const std::shared_ptr<GearResourceItem>& item, ResourceView& view);
    std::string Format(int64_t amount, ResourceType type, bool withPrefix, ResourceFormatType formatType);

    Dependencies _deps;
};

}  // namespace quorvex
