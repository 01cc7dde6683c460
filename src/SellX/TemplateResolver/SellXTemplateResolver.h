/*
 * Declares the adapter between the template provider interfaces and the game's message handlers. A
 * caller fills Dependencies, builds the resolver and calls ResolveTemplate; the resolver then
 * hands itself to the template as six of its providers, and template code can call back into the
 * overrides. It keeps no state per template: the bags of a template live on that template's
 * object, so one resolver can serve several.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/messaging/IPublisher.h"
#include "platform/messaging/IRequestHandler.h"

#include "Contracts/IGearProxyService.h"
#include "Contracts/ISellXProxyService.h"
#include "Messages/App/Localization.h"
#include "Messages/Audio/Sound.h"
#include "Messages/Game/Time.h"
#include "Messages/Resource/Conversion.h"
#include "Messages/Resource/Formatting.h"
#include "Messages/Resource/Presentation.h"
#include "Messages/Store/Products.h"
#include "Messages/UI/Screens.h"
#include "Rewards/ResourceParser/IResourceParserSystem.h"
#include "SellX/TemplateResolver/ISellXTemplateResolver.h"
#include "Shared/Templates/Providers/IPublishButtonClickProvider.h"
#include "Shared/Templates/Providers/ITemplateBindToFXAudioChannelProvider.h"
#include "Shared/Templates/Providers/ITemplateLocalizationProvider.h"
#include "Shared/Templates/Providers/ITemplatePriceProvider.h"
#include "Shared/Templates/Providers/ITemplateResourceProvider.h"
#include "Shared/Templates/Providers/ITemplateTimeProvider.h"

namespace quorvex {

// A free offer is claimed, not bought: exactly these two skus, compared byte for byte.
bool IsFreeSku(const std::string& sku);

// The one set of game providers behind every live-ops template, and the start of its resolution.
class SellXTemplateResolver final : public ITemplateResourceProvider,
                                    public IPublishButtonClickProvider,
                                    public ITemplatePriceProvider,
                                    public ITemplateTimeProvider,
                                    public ITemplateLocalizationProvider,
                                    public ITemplateBindToFXAudioChannelProvider,
                                    public ISellXTemplateResolver {
public:
    // Construction checks none of these pointers; a null one shows up as an exception in the first
    // call that needs it.
    struct Dependencies {
        std::shared_ptr<IResourceParserSystem> resourceParserSystem;
        // Held for the templates' later needs; nothing here calls it.
        std::shared_ptr<ISellXProxyService> sellXProxyService;
        // Null here makes GetGearSprite give an empty sprite instead of throwing.
        std::shared_ptr<IGearProxyService> gearProxyService;
        std::shared_ptr<platform::IPublisher<ButtonClickedMessage>> buttonClickedPublisher;
        std::shared_ptr<platform::IRequestHandler<GetTimeRequest, GetTimeResponse>> timeHandler;
        std::shared_ptr<platform::IRequestHandler<BindAudioSourceRequest, BindAudioSourceResponse>> bindAudioSourceHandler;
        std::shared_ptr<platform::IRequestHandler<LocalizedStringRequest, LocalizedStringResponse>> localizationHandler;
        std::shared_ptr<platform::IRequestHandler<ResourceSquashConvertRequest, ResourceSquashConvertResponse>> squashConvertHandler;
        std::shared_ptr<platform::IRequestHandler<ResourceFormatRequest, ResourceFormatResponse>> formatHandler;
        std::shared_ptr<platform::IRequestHandler<ResourceGraphicRequest, ResourceGraphicResponse>> graphicHandler;
        std::shared_ptr<platform::IRequestHandler<StorePriceRequest, StorePriceResponse>> storePriceHandler;
    };

    // Takes the struct by value and moves it in, so the resolver shares ownership of the services
    // for its whole life.
    explicit SellXTemplateResolver(Dependencies dependencies);

    std::shared_ptr<IResourceGroup> ParseAndConvert(const std::string& resourceString) override;
    // Both arguments come by value because the coroutine may suspend and outlast the caller's
    // variables. It first waits for the gear loads under way, then asks for the sprite, and only
    // if that is empty turns to the presentation loader. A null item throws ArgumentNullException
    // even when there is no gear service.
    platform::Task<platform::ObjectRef<platform::Sprite>> GetGearSprite(std::shared_ptr<GearResourceItem> gearResourceItem,
                                                                       platform::CancellationToken cancellationToken) override;
    // Needs both the graphics and the formatting service; if either is missing the call throws and
    // no partial data comes back.
    ResourceViewData GetViewDataForResource(ResourceType resourceType, const std::string& resourceId, int64_t amount,
                                            TextFormatType textFormatType) override;
    std::string Format(ResourceType resourceType, int64_t value, TextFormatType textFormatType) override;

    // The button object is ignored; the click is told apart by its name alone.
    void PublishButtonClick(const std::string& buttonName, platform::GameObject* button) override;

    std::string GetLocalizedPriceString(const std::string& sku) override;
    // The quorvex:: qualifier reaches the free function; a bare call would find this member and
    // recurse without end.
    bool IsFreeSku(const std::string& sku) const { return quorvex::IsFreeSku(sku); }

    // Local clock time. GetTimeNowUtc asks the same handler for UTC, so values from the two must
    // not be compared directly.
    platform::DateTime GetTimeNow() override;
    platform::DateTime GetTimeNowUtc() override;

    std::string GetLocalized(const std::string& key) override;

    void BindToFXChannel(const std::vector<platform::AudioSource*>& sources) override;

    // viewData is copied and may go away after the call. eventStateBag is passed on as a pointer,
    // so it must stay alive as long as the template uses it.
    std::vector<ResolveError> ResolveTemplate(DynamicTemplate& dynamicTemplate, const TemplateDataBag* viewData, StateBag* eventStateBag,
                                              IInputBlockerProvider* inputBlockerProvider,
                                              ITemplateSellXEventProvider* sellXEventProvider) override;

private:
    Dependencies _d;
};

}  // namespace quorvex
