#pragma once

#include <string>

#include "Shared/Templates/Contracts/IDynamicProperty.h"
#include "Shared/Templates/Contracts/TemplateDataBag.h"

namespace quorvex {

class IComponentProperty : public IDynamicProperty {
public:
    // key: the component's object name, "." and the binding name.
    virtual void Resolve(const std::string& key, const TemplateDataBag& dataBag) = 0;
};

}  // namespace quorvex
