#pragma once

namespace quorvex {

class IInputBlockerProvider;
class IPublishButtonClickProvider;
class IRewardsProvider;
class ITemplateLocalizationProvider;
class ITemplatePriceProvider;
class ITemplateResourceProvider;
class ITemplateSellXEventProvider;
class ITemplateTimeProvider;

// What a template component is given from the game, in injection order. The caller owns every
// provider; the rewards provider may be absent.
struct TemplateProviders {
    ITemplateResourceProvider* resourceProvider = nullptr;
    ITemplatePriceProvider* priceProvider = nullptr;
    ITemplateLocalizationProvider* localizationProvider = nullptr;
    ITemplateTimeProvider* timeProvider = nullptr;
    IRewardsProvider* rewardsProvider = nullptr;
    IPublishButtonClickProvider* publishButtonClickProvider = nullptr;
    IInputBlockerProvider* inputBlockerProvider = nullptr;
    ITemplateSellXEventProvider* sellXEventProvider = nullptr;
};

}  // namespace quorvex
