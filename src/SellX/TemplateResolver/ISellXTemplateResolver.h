#pragma once

#include <vector>

#include "Shared/Templates/Contracts/ResolveError.h"
#include "Shared/Templates/Contracts/TemplateDataBag.h"

namespace quorvex {

class DynamicTemplate;
class IInputBlockerProvider;
class ITemplateSellXEventProvider;
class StateBag;

// Binds a live-ops template to the game's providers and resolves it.
class ISellXTemplateResolver {
public:
    virtual ~ISellXTemplateResolver() = default;

    // viewData and eventStateBag may be none; the template works on a copy of the data bag.
    virtual std::vector<ResolveError> ResolveTemplate(DynamicTemplate& dynamicTemplate, const TemplateDataBag* viewData,
                                                      StateBag* eventStateBag, IInputBlockerProvider* inputBlockerProvider,
                                                      ITemplateSellXEventProvider* sellXEventProvider) = 0;
};

}  // namespace quorvex
