/*
 * Interface through which a component receives its providers and bags, can be given another data
 * bag later, and resolves its values.
 */
#pragma once

#include <string>

#include "Shared/Templates/Contracts/TemplateDataBag.h"
#include "Shared/Templates/Contracts/TemplateProviders.h"

namespace quorvex {

class StateBag;

class IDynamicComponent {
public:
    virtual ~IDynamicComponent() = default;

    virtual std::string GetId() const = 0;
    // The data bag is const here: components read it but cannot write to it.
    virtual void Inject(const TemplateProviders& providers, const TemplateDataBag* dataBag, StateBag* stateBag) = 0;
    virtual void UpdateData(const TemplateDataBag* dataBag) = 0;
    virtual void Resolve() = 0;
};

}  // namespace quorvex
