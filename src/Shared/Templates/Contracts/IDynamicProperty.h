/*
 * Type-independent view of a property: it tells the value's type and source, but gives no access
 * to the value.
 */
#pragma once

#include "Shared/Templates/Contracts/ComponentPropertyMode.h"
#include "Shared/Templates/Contracts/PropertyType.h"

namespace quorvex {

class IDynamicProperty {
public:
    virtual ~IDynamicProperty() = default;

    virtual PropertyType GetPropertyType() const = 0;
    virtual ComponentPropertyMode GetMode() const = 0;
};

}  // namespace quorvex
