#pragma once

#include <memory>
#include <typeinfo>
#include <vector>

#include "platform/scene/Component.h"

#include "Shared/Templates/Contracts/IDynamicComponent.h"
#include "Shared/Templates/Contracts/IDynamicTemplate.h"
#include "Shared/Templates/Contracts/TemplateProviders.h"
#include "Shared/Templates/Core/TemplateVariable.h"

namespace platform {
class AudioSource;
}  // namespace platform

namespace quorvex {

// The root of a data-bound piece of interface: its variables and every template component below
// it, resolved against one bag. Resolution never aborts: each failing variable or component
// becomes a ResolveError and the rest still resolves.
class DynamicTemplate : public platform::Component, public IDynamicTemplate {
public:
    DynamicTemplate() = default;
    DynamicTemplate(const DynamicTemplate& other) : Component(other), _variables(other._variables) {}

    // Collects the components and audio sources below the root, inactive ones included.
    void Initialize() override;
    // Throws InvalidOperationException before Initialize.
    void Inject(ITemplateBindToFXAudioChannelProvider* bindToFXAudioChannelProvider,
                ITemplateResourceProvider* resourceProvider, ITemplatePriceProvider* priceProvider,
                ITemplateLocalizationProvider* localizationProvider, ITemplateTimeProvider* timeProvider,
                IRewardsProvider* rewardsProvider, IPublishButtonClickProvider* publishButtonClickProvider,
                IInputBlockerProvider* inputBlockerProvider, ITemplateSellXEventProvider* sellXEventProvider,
                TemplateDataBag& dataBag, StateBag* stateBag) override;
    // Variable errors first, then component errors. Throws InvalidOperationException before
    // Initialize.
    std::vector<ResolveError> Resolve() override;
    // Rebinds every variable and component; resolves nothing.
    void UpdateData(TemplateDataBag& dataBag);

    std::vector<TemplateVariable>& GetVariables() { return _variables; }
    // Templates declare no custom field type.
    const std::type_info* GetCustomFieldsType() const { return nullptr; }
    // The collected components still alive.
    std::vector<IDynamicComponent*> GetComponents() const;
    bool IsBlockingInput() const;
    bool IsInitialized() const { return _isInitialized; }

    static void DescribeFields(platform::Fields<DynamicTemplate>& fields);

    std::vector<TemplateVariable> _variables;

private:
    // Rows may be destroyed after collection: the owner is watched, not kept.
    struct CollectedComponent {
        std::weak_ptr<platform::Object> owner;
        IDynamicComponent* component;
    };

    std::vector<CollectedComponent> _components;
    std::vector<platform::AudioSource*> _audioSources;
    ITemplateBindToFXAudioChannelProvider* _bindToFXAudioChannelProvider = nullptr;
    TemplateProviders _providers;
    TemplateDataBag* _dataBag = nullptr;
    StateBag* _stateBag = nullptr;
    bool _isInitialized = false;
};

}  // namespace quorvex
