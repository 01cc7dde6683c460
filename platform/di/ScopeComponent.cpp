#include "platform/di/ScopeComponent.h"

#include "platform/scene/GameObject.h"

namespace platform {

void ScopeComponent::SetParent(const ScopeComponent* parent) {
    if (!parent || parent->IsDestroyed()) throw ArgumentNullException("parent");
    if (!parent->IsBuilt()) throw InvalidOperationException("The parent scope is not built yet.");
    SetParentContainer(parent->container());
}

void ScopeComponent::SetParentContainer(std::shared_ptr<Container> parent) {
    if (_container) throw InvalidOperationException("The scope is built: its parent is fixed.");
    _parent = std::move(parent);
}

void ScopeComponent::Configure(ContainerBuilder&) {}

void ScopeComponent::Build() {
    ThrowIfDestroyed();
    if (_container) throw InvalidOperationException("The scope " + gameObject()->name + " is already built.");
    ContainerBuilder builder;
    Configure(builder);
    _container = Container::Build(std::move(builder), _parent, gameObject()->name);
    std::weak_ptr<Container> built = _container;
    AddTeardownAction([built] {
        if (auto container = built.lock()) container->Dispose();
    });
}

}  // namespace platform
