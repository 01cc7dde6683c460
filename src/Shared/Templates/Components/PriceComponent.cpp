/*
 * Looks up the localized price of a product identifier and writes it to a label when the component
 * resolves.
 */
#include "Shared/Templates/Components/PriceComponent.h"

#include "platform/scene/Fields.h"

#include "Shared/Templates/Contracts/TemplateConstants.h"
#include "Shared/Templates/Providers/ITemplatePriceProvider.h"

namespace quorvex {

void PriceComponent::OnResolve() {
    platform::TextLabel& label = Require(_priceLabel);
    // The identifier is read at each resolution and the provider's text is shown unchanged, so a
    // price that changes later appears at the next resolution.
    label.SetText(Require(providers().priceProvider).GetLocalizedPriceString(_sku.Get()));
}

void PriceComponent::DescribeTemplateFields(TemplateFields<PriceComponent>& fields) {
    fields.Add(TemplateConstants::COMPONENT_FIELD_PRICE_SKU, &PriceComponent::_sku).Inherit<DynamicComponent>();
}

void PriceComponent::DescribeFields(platform::Fields<PriceComponent>& fields) {
    fields.Inherit<DynamicComponent>().Add("_sku", &PriceComponent::_sku).Add("_priceLabel", &PriceComponent::_priceLabel);
}

PLATFORM_REGISTER_TYPE(PriceComponent)

}  // namespace quorvex
