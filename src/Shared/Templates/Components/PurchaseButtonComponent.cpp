/*
 * Resolves a button's product, resource and caption strings from template data and binds its
 * clicks. The resolved strings are kept in members that the getters read, so they change on
 * resolution, or at once for an overridden resource.
 */
#include "Shared/Templates/Components/PurchaseButtonComponent.h"

#include "platform/scene/Fields.h"

#include "Shared/Templates/Components/ButtonComponent.h"
#include "Shared/Templates/Contracts/TemplateConstants.h"

namespace quorvex {

void PurchaseButtonComponent::OnResolve() {
    _activeSku = _sku.Get();
    // Without this check the next resolution would replace the overriding string with the bag's.
    if (!_isResourceOverrideActive) _resourceString = _resource.Get();
    _claimTitleText = _claimText.Get();
    // Runs on every resolution; _isClickBound is a member so that the binding state lasts between
    // them.
    BindTemplateButtons(*this, _buttons, _isClickBound);
}

void PurchaseButtonComponent::OverrideResourceString(const std::string& resourceString) {
    _resourceString = resourceString;
    // Nothing in this class clears the flag again. An empty string counts as an override too.
    _isResourceOverrideActive = true;
}

void PurchaseButtonComponent::EnableRedPip() { EnableTemplateRedPip(_redPipDirector); }
void PurchaseButtonComponent::DisableRedPip() { DisableTemplateRedPip(_redPipDirector); }

void PurchaseButtonComponent::DescribeTemplateFields(TemplateFields<PurchaseButtonComponent>& fields) {
    using C = PurchaseButtonComponent;
    fields.Add(TemplateConstants::COMPONENT_FIELD_PURCHASEBUTTON_SKU, &C::_sku)
        .Add(TemplateConstants::COMPONENT_FIELD_PURCHASEBUTTON_RESOURCE, &C::_resource)
        .Add(TemplateConstants::COMPONENT_FIELD_PURCHASEBUTTON_CLAIMTEXT, &C::_claimText)
        .Inherit<DynamicComponent>();
}

void PurchaseButtonComponent::DescribeFields(platform::Fields<PurchaseButtonComponent>& fields) {
    using C = PurchaseButtonComponent;
    fields.Inherit<DynamicComponent>()
        .Add("_sku", &C::_sku)
        .Add("_resource", &C::_resource)
        .Add("_claimText", &C::_claimText)
        .Add("_buttons", &C::_buttons)
        .Add("_redPipDirector", &C::_redPipDirector);
}

PLATFORM_REGISTER_TYPE(PurchaseButtonComponent)

}  // namespace quorvex
