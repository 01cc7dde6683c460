/*
 * Drives a tree of template components through one cycle: Initialize collects them, Inject hands
 * out providers and the data bag, and Resolve runs the variables and then the components,
 * gathering what they throw. Variables and components are given the same bag, so a default that a
 * variable adds is already there when the components look up their keys. UpdateData swaps in
 * another bag, which a later Resolve then reads. Initialize has to come before Inject and Resolve.
 */
#include "Shared/Templates/Core/DynamicTemplate.h"

#include "platform/Exceptions.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Fields.h"
#include "platform/scene/GameObject.h"

#include "Shared/Templates/IInputBlockerProvider.h"
#include "Shared/Templates/Providers/ITemplateBindToFXAudioChannelProvider.h"

namespace quorvex {

namespace {

constexpr const char* notInitialized = "Dynamic Template not initialized yet!";

// Call this only inside a catch block; elsewhere std::current_exception gives null.
std::shared_ptr<platform::Exception> CurrentError() { return platform::ToException(std::current_exception()); }

}  // namespace

void DynamicTemplate::Initialize() {
    // Emptied first, so a second Initialize collects the tree afresh instead of listing components
    // twice.
    _components.clear();
    for (IDynamicComponent* component : gameObject()->FindAllInChildren<IDynamicComponent>(true)) {
        // A component that is not a platform::Object gets an empty weak_ptr, which counts as
        // expired, so GetComponents leaves it out.
        auto* owner = dynamic_cast<platform::Object*>(component);
        _components.push_back({owner ? owner->weak_from_this() : std::weak_ptr<platform::Object>(), component});
    }
    _audioSources = gameObject()->FindAllInChildren<platform::AudioSource>(true);
    _isInitialized = true;
}

void DynamicTemplate::Inject(ITemplateBindToFXAudioChannelProvider* bindToFXAudioChannelProvider,
                             ITemplateResourceProvider* resourceProvider, ITemplatePriceProvider* priceProvider,
                             ITemplateLocalizationProvider* localizationProvider, ITemplateTimeProvider* timeProvider,
                             IRewardsProvider* rewardsProvider, IPublishButtonClickProvider* publishButtonClickProvider,
                             IInputBlockerProvider* inputBlockerProvider, ITemplateSellXEventProvider* sellXEventProvider,
                             TemplateDataBag& dataBag, StateBag* stateBag) {
    if (!_isInitialized) throw platform::InvalidOperationException(notInitialized);
    _bindToFXAudioChannelProvider = bindToFXAudioChannelProvider;
    // The resource provider is handed on to the components, not kept.
    _providers = {nullptr,         priceProvider,
                  localizationProvider, timeProvider,
                  rewardsProvider, publishButtonClickProvider,
                  inputBlockerProvider, sellXEventProvider};
    // Only the address is kept here, so the caller's bag must outlive its use by the template or
    // be replaced through UpdateData.
    _dataBag = &dataBag;
    _stateBag = stateBag;
    for (TemplateVariable& variable : _variables) variable.Inject(&dataBag);
    TemplateProviders forComponents = _providers;
    forComponents.resourceProvider = resourceProvider;
    for (IDynamicComponent* component : GetComponents()) {
        component->Inject(forComponents, &dataBag, stateBag);
        if (_bindToFXAudioChannelProvider) _bindToFXAudioChannelProvider->BindToFXChannel(_audioSources);
    }
}

std::vector<ResolveError> DynamicTemplate::Resolve() {
    std::vector<ResolveError> errors;
    if (!_isInitialized) throw platform::InvalidOperationException(notInitialized);
    for (TemplateVariable& variable : _variables) {
        try {
            variable.Resolve();
        } catch (...) {
            errors.push_back({variable.GetName(), CurrentError()});
        }
    }
    for (IDynamicComponent* component : GetComponents()) {
        try {
            component->Resolve();
        } catch (...) {
            // If GetId throws as well, the error is reported with an empty id. Once the inner
            // handler has ended, CurrentError again sees the exception from Resolve.
            std::string id;
            try {
                id = component->GetId();
            } catch (...) {
            }
            errors.push_back({std::move(id), CurrentError()});
        }
    }
    return errors;
}

void DynamicTemplate::UpdateData(TemplateDataBag& dataBag) {
    _dataBag = &dataBag;
    for (TemplateVariable& variable : _variables) variable.Inject(&dataBag);
    // Before Initialize this list is empty, so just the variables are rebound.
    for (IDynamicComponent* component : GetComponents()) component->UpdateData(&dataBag);
}

std::vector<IDynamicComponent*> DynamicTemplate::GetComponents() const {
    std::vector<IDynamicComponent*> alive;
    for (const CollectedComponent& entry : _components) {
        if (!entry.owner.expired()) alive.push_back(entry.component);
    }
    return alive;
}

bool DynamicTemplate::IsBlockingInput() const {
    // The provider is null until Inject supplies one, so asking earlier throws rather than
    // answering false.
    if (!_providers.inputBlockerProvider) throw platform::NullReferenceException();
    return _providers.inputBlockerProvider->IsBlockingInput();
}

void DynamicTemplate::DescribeFields(platform::Fields<DynamicTemplate>& fields) {
    fields.Add("_variables", &DynamicTemplate::_variables);
}

PLATFORM_REGISTER_TYPE(DynamicTemplate)

}  // namespace quorvex
