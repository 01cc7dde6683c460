/*
 * Takes one component from injected data to shown or hidden: Inject or UpdateData sets the bag
 * pointer, Resolve fills the bindable properties from that bag, and _isEnabled then decides
 * whether the object is active and OnResolve runs. Bag keys begin with the object's name, so
 * renaming the object changes which entries it reads.
 */
#include "Shared/Templates/Core/DynamicComponent.h"

#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"

#include "Shared/Templates/Contracts/TemplateConstants.h"
#include "Shared/Templates/IInputBlockerProvider.h"

namespace quorvex {

std::string DynamicComponent::GetId() const { return gameObject()->name; }

void DynamicComponent::Inject(const TemplateProviders& providers, const TemplateDataBag* dataBag, StateBag* stateBag) {
    _providers = providers;
    _dataBag = dataBag;
    _stateBag = stateBag;
}

void DynamicComponent::Resolve() {
    // Cleared first, so an exception from ResolveFields or OnResolve leaves the flag false even
    // after an earlier success.
    _wasResolved = false;
    ResolveFields();
    if (!_isEnabled.Get()) {
        gameObject()->SetActive(false);
        return;
    }
    gameObject()->SetActive(true);
    OnResolve();
    _wasResolved = true;
}

void DynamicComponent::ResolveFields() {
    static const TemplateDataBag noData;
    const TemplateDataBag& bag = _dataBag ? *_dataBag : noData;
    const std::string id = GetId();
    // This list is the cache's shared one, so a property's Resolve must not start another field
    // lookup while the loop runs.
    for (auto& [property, bindingName] : TemplatesFieldCache::GetFieldsForComponent(*this)) {
        property->Resolve(TemplateUtils::GetComponentAttributeKey(id, bindingName), bag);
    }
}

void DynamicComponent::DispatchClick() {
    if (_providers.inputBlockerProvider && _providers.inputBlockerProvider->IsBlockingInput()) return;
    onClick.Invoke(this);
}

std::string DynamicComponent::GetDataKey(const std::string& key) const {
    return TemplateUtils::GetComponentAttributeKey(GetId(), key);
}

void DynamicComponent::DescribeTemplateFields(TemplateFields<DynamicComponent>& fields) {
    fields.Add(TemplateConstants::COMPONENT_FIELD_ENABLED, &DynamicComponent::_isEnabled);
}

void DynamicComponent::DescribeFields(platform::Fields<DynamicComponent>& fields) {
    fields.Add("_isEnabled", &DynamicComponent::_isEnabled);
}

}  // namespace quorvex
