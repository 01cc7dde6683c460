/*
 * Interface for a whole template: it is initialised, given its providers and data, and then
 * resolved, with failures handed back as a list.
 */
#pragma once

#include <vector>

#include "Shared/Templates/Contracts/ResolveError.h"
#include "Shared/Templates/Contracts/TemplateDataBag.h"

namespace quorvex {

class IInputBlockerProvider;
class IPublishButtonClickProvider;
class IRewardsProvider;
class ITemplateBindToFXAudioChannelProvider;
class ITemplateLocalizationProvider;
class ITemplatePriceProvider;
class ITemplateResourceProvider;
class ITemplateSellXEventProvider;
class ITemplateTimeProvider;
class StateBag;

class IDynamicTemplate {
public:
    virtual ~IDynamicTemplate() = default;

    virtual void Initialize() = 0;
    // The data bag is a non-const reference, so it must exist and may be written to. The audio
    // channel provider has no slot in TemplateProviders, which holds the other eight.
    virtual void Inject(ITemplateBindToFXAudioChannelProvider* bindToFXAudioChannelProvider,
                        ITemplateResourceProvider* resourceProvider, ITemplatePriceProvider* priceProvider,
                        ITemplateLocalizationProvider* localizationProvider, ITemplateTimeProvider* timeProvider,
                        IRewardsProvider* rewardsProvider, IPublishButtonClickProvider* publishButtonClickProvider,
                        IInputBlockerProvider* inputBlockerProvider, ITemplateSellXEventProvider* sellXEventProvider,
                        TemplateDataBag& dataBag, StateBag* stateBag) = 0;
    // Callers must look at the returned list, as it names the variable or component behind a
    // failure.
    virtual std::vector<ResolveError> Resolve() = 0;
};

}  // namespace quorvex
