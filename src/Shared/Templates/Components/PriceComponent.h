#pragma once

#include "platform/scene/ObjectRef.h"
#include "platform/text/TextLabel.h"

#include "Shared/Templates/Core/DynamicComponent.h"

namespace quorvex {

// Shows the display price of its product identifier.
class PriceComponent : public DynamicComponent {
    QUORVEX_TEMPLATE_FIELDS(PriceComponent)

public:
    static void DescribeFields(platform::Fields<PriceComponent>& fields);

    SKUProperty _sku;
    platform::ObjectRef<platform::TextLabel> _priceLabel;

protected:
    void OnResolve() override;
};

}  // namespace quorvex
