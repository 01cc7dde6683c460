/*
 * Lets a caller ask a property for its type and its mode without knowing the class that implements
 * it.
 */
#pragma once

#include "Shared/quorvex-templates-shared/Templates/Core/ComponentPropertyMode.h"
#include "Shared/quorvex-templates-shared/Templates/Core/PropertyType.h"

namespace quorvex {

class IDynamicProperty {
public:
    virtual ~IDynamicProperty() = default;

    virtual PropertyType GetPropertyType() const = 0;
    virtual ComponentPropertyMode GetMode() const = 0;
};

}  // namespace quorvex
