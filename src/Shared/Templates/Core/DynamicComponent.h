#pragma once

#include <string>

#include "platform/core/Event.h"
#include "platform/scene/Component.h"

#include "Shared/Templates/Contracts/IDynamicComponent.h"
#include "Shared/Templates/Core/ComponentProperty.h"
#include "Shared/Templates/Core/TemplatesFieldCache.h"

namespace quorvex {

// In a component class's declaration: its bindable properties and the cache entry that lists them.
#define QUORVEX_TEMPLATE_FIELDS(C)                                                        \
public:                                                                                   \
    static void DescribeTemplateFields(::quorvex::TemplateFields<C>& fields);             \
    const ::quorvex::TemplateFieldList& GetTemplateFieldInfo() const override {           \
        return ::quorvex::TemplatesFieldCache::GetFieldInfoForType<C>();                  \
    }

// The base of every template component: resolves its bindable properties against the data bag
// under "object name.binding name", then shows or hides its object by "Enabled".
class DynamicComponent : public platform::Component, public IDynamicComponent {
public:
    DynamicComponent() = default;
    DynamicComponent(const DynamicComponent& other) : Component(other), _isEnabled(other._isEnabled) {}

    std::string GetId() const override;
    void Inject(const TemplateProviders& providers, const TemplateDataBag* dataBag, StateBag* stateBag) override;
    void UpdateData(const TemplateDataBag* dataBag) override { _dataBag = dataBag; }
    // A property failure ends it with that failure and leaves the object's activation alone. A
    // disabled component ends hidden and unresolved without running OnResolve.
    void Resolve() override;

    // Raises onClick unless input is blocked.
    void DispatchClick();
    std::string GetDataKey(const std::string& key) const;

    bool wasResolved() const { return _wasResolved; }
    platform::Event<DynamicComponent*> onClick;

    virtual const TemplateFieldList& GetTemplateFieldInfo() const {
        return TemplatesFieldCache::GetFieldInfoForType<DynamicComponent>();
    }
    static void DescribeTemplateFields(TemplateFields<DynamicComponent>& fields);
    static void DescribeFields(platform::Fields<DynamicComponent>& fields);

    BooleanProperty _isEnabled{true};

protected:
    virtual void OnResolve() {}
    virtual void ResolveFields();

    const TemplateProviders& providers() const { return _providers; }
    // A provider the component needs and was not given fails its resolution.
    template <typename P>
    static P& Require(P* provider) {
        if (!provider) throw platform::NullReferenceException();
        return *provider;
    }
    template <typename T>
    static T& Require(const platform::ObjectRef<T>& reference) {
        T* object = reference.Get();
        if (!object) throw platform::NullReferenceException();
        return *object;
    }
    const TemplateDataBag* dataBag() const { return _dataBag; }
    StateBag* stateBag() const { return _stateBag; }

    TemplateProviders _providers;

private:
    const TemplateDataBag* _dataBag = nullptr;
    StateBag* _stateBag = nullptr;
    bool _wasResolved = false;
};

}  // namespace quorvex
