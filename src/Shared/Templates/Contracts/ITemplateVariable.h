/*
 * Interface for a named template variable; its bag pointer is non-const, so a variable can write
 * values, unlike a component, which only reads them.
 */
#pragma once

#include <string>

#include "Shared/Templates/Contracts/TemplateDataBag.h"
#include "Shared/Templates/Contracts/TemplateVariableMode.h"

namespace quorvex {

class ITemplateVariable {
public:
    virtual ~ITemplateVariable() = default;

    virtual void Inject(TemplateDataBag* dataBag) = 0;
    virtual void Resolve() = 0;
    virtual const std::string& GetName() const = 0;
    virtual TemplateVariableMode GetVariableMode() const = 0;
};

}  // namespace quorvex
